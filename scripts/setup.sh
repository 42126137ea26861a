# shellcheck shell=bash
# What `play` and `test` share: the Debian 12 packages that the game is made with, installing them, and building.

# shellcheck disable=SC2034
game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev fonts-lato fonts-vollkorn fonts-dejavu-core
    libglm-dev librecast-dev nlohmann-json3-dev libfmt-dev libcli11-dev
    libcurl4-openssl-dev libssl-dev ca-certificates
    libgtest-dev libgmock-dev libcpp-httplib-dev
)
# shellcheck disable=SC2034
test_packages=(clang-format)
# shellcheck disable=SC2034
tidy_packages=(clang-tidy-16)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that you have what these packages hold: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root: run 'apt-get install ${missing[*]}' as root, then this again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || echo "Some package lists could not be updated; trying with the rest." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --parallel "$(nproc)" --target "${2:-all}"
}
