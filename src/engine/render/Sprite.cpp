#include "engine/render/Sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/content/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Gl.h"

namespace Engine {

namespace {

constexpr float SmallestRaster = 16;
constexpr float LargestRaster = 2048;
constexpr float StepsPerDoubling = 4;
/// Bilinear filtering starts to shimmer when a texture is shrunk further than this.
constexpr float MostShrinking = 1.6f;
/// A texture a little smaller than it shows looks the same, and spares a sprite shown a shade above one of its steps.
constexpr float LeastEnlarging = 0.97f;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool IsSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

std::string HeadOf(const std::filesystem::path& file) {
    std::string head(2048, '\0');
    std::ifstream stream(file, std::ios::binary);
    head.resize(stream.read(head.data(), std::ssize(head)).gcount());
    return head;
}

/// The numbers in an attribute of an SVG's root element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::string key = std::string(name) + '=';
    std::size_t at = svg.find(key);
    while (at != svg.npos && !std::isspace(static_cast<unsigned char>(svg[at - 1]))) at = svg.find(key, at + 1);
    if (at == svg.npos) return {};

    std::vector<float> numbers;
    const char* end = svg.data() + svg.size();
    // Each number follows one character: the opening quote, a space or a comma.
    for (const char* cursor = svg.data() + at + key.size(); cursor < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(cursor + 1, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        if (next == end || (*next != ' ' && *next != ',')) break;
        cursor = next;
    }
    return numbers;
}

Vec2 SvgSize(std::string_view svg) {
    const auto width = RootAttribute(svg, "width");
    const auto height = RootAttribute(svg, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const auto box = RootAttribute(svg, "viewBox");
    return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

Vec2 PngSize(std::string_view png) {
    if (png.size() < 24 || png.substr(12, 4) != "IHDR") return Vec2(0);
    const auto number = [png](std::size_t at) {
        std::uint32_t value = 0;
        for (const char byte : png.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    };
    return {number(16), number(20)};
}

Picture Premultiplied(SDL_Surface& surface) {
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Picture picture{{rgba->w, rgba->h}, std::vector<std::uint8_t>(std::size_t{4} * rgba->w * rgba->h)};
    std::uint8_t* out = picture.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, in += 4) {
            for (int channel = 0; channel < 3; ++channel) *out++ = (in[channel] * in[3] + 127) / 255;
            *out++ = in[3];
        }
    }
    return picture;
}

Picture Halved(const Picture& picture) {
    Picture half{picture.size / 2};
    const std::size_t row = std::size_t{4} * picture.size.x;
    for (std::size_t y = 0; std::cmp_less(y, half.size.y); ++y) {
        for (std::size_t x = 0; std::cmp_less(x, half.size.x); ++x) {
            const std::uint8_t* in = &picture.pixels[2 * y * row + 8 * x];
            for (int channel = 0; channel < 4; ++channel, ++in) {
                half.pixels.push_back((in[0] + in[4] + in[row] + in[row + 4] + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

StillSprite::StillSprite() {
    if (Runtime::Exists()) Use<PictureBudget>().unmade.push_back(this);
}

StillSprite::~StillSprite() {
    if (auto* budget = Runtime::Find<PictureBudget>()) std::erase(budget->unmade, this);
}

glm::ivec2 StillSprite::RasterSizeFor(Vec2 pixels) const {
    const float longest = std::max(size.x, size.y);
    const float wanted = std::max({pixels.x / size.x, pixels.y / size.y, SmallestRaster / longest});
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * StepsPerDoubling - 0.05f) / StepsPerDoubling);
    return glm::max(glm::round(size * std::min(stepped, LargestRaster / longest)), 1.f);
}

const Gl::Texture& StillSprite::TextureFor(Vec2 pixels) {
    const glm::ivec2 wanted = RasterSizeFor(pixels);
    const float most = static_cast<float>(wanted.x + wanted.y) * MostShrinking;
    const float least = std::min(static_cast<float>(wanted.x + wanted.y),
                                 (size.x + size.y) * std::max(pixels.x / size.x, pixels.y / size.y) * LeastEnlarging);
    const Gl::Texture* nearest = nullptr;
    float nearestGap = 0;
    for (const auto& [made, texture] : textures) {
        const auto extent = static_cast<float>(made.x + made.y);
        if (extent >= least && extent <= most) return *texture;
        const float gap = std::abs(std::log(extent / static_cast<float>(wanted.x + wanted.y)));
        if (!nearest || gap < nearestGap) nearest = texture.get(), nearestGap = gap;
    }
    auto* budget = Runtime::Find<PictureBudget>();
    if (!budget) return Make(wanted);
    budget->isQuiet = false;
    // The frame that opens a screen has the screen to make, and shows no worse for a picture that comes a frame late.
    // A wait broken off by frames that didn't show the sprite begins again, for what shows it now is new. A single
    // frame between doesn't count: under a shade, close-ups and the world are drawn every other frame.
    if (waitingLast < budget->frame - 2) waitingSince = budget->frame;
    waitingLast = budget->frame;
    const bool isLate = waitingSince < budget->frame || !budget->spreads;
    // The window's first frame has nothing before it to keep showing, so it waits for its pictures rather than come
    // up blank.
    if (budget->frame == 1 || (isLate && budget->MayMake(PictureBudget::FrameShareMs))) return Make(wanted);
    return nearest ? *nearest : budget->Clear();
}

const Gl::Texture& StillSprite::Make(glm::ivec2 pixels) {
    const auto start = std::chrono::steady_clock::now();
    waitingLast = -1;
    const Gl::SavedState saved;
    const Gl::Texture& made = *textures.emplace_back(pixels, std::make_unique<Gl::Texture>(Rasterize(pixels))).second;
    if (auto* budget = Runtime::Find<PictureBudget>()) {
        if (textures.size() == 1) std::erase(budget->unmade, this);
        budget->spentMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return made;
}

PictureBudget::PictureBudget() = default;
PictureBudget::~PictureBudget() = default;

void PictureBudget::BeginFrame() {
    ++frame;
    quietFrames = isQuiet ? quietFrames + 1 : 0;
    spentMs = 0;
    isQuiet = true;
}

void PictureBudget::WarmUp(float pixelsPerUnit) {
    if (!spreads || isAhead || !isQuiet || quietFrames < QuietFramesFirst) return;
    while (MayMake(QuietShareMs) && !unmade.empty()) {
        StillSprite* sprite = unmade.back();
        unmade.pop_back();
        // Should it fail, its first showing tries again, and reports it.
        Log::Guarded("Making a picture ahead",
                     [&] { sprite->Make(sprite->RasterSizeFor(sprite->Size() * pixelsPerUnit)); });
    }
    // Loading may bring more until the player takes over.
    isAhead = unmade.empty() && Use<Input>().HasBeenUsed();
}

const Gl::Texture& PictureBudget::Clear() {
    if (!clear) {
        const Gl::SavedState saved;
        clear = std::make_unique<Gl::Texture>(Picture{{1, 1}, std::vector<std::uint8_t>(4, 0)});
    }
    return *clear;
}

FileSprite::FileSprite(std::filesystem::path path) : file(std::move(path)) {
    const std::string head = HeadOf(file);
    size = IsSvg(file) ? SvgSize(head) : PngSize(head);
    if (!(size.x > 0 && size.y > 0)) throw ContentError(fmt::format("{}: the picture has no size", file.string()));

    const auto edges = IsSvg(file) ? RootAttribute(head, "data-border") : std::vector<float>();
    if (edges.size() == 1) {
        border = {edges[0], edges[0], edges[0], edges[0]};
    } else if (edges.size() == 4) {
        border = {edges[0], edges[1], edges[2], edges[3]};
    } else if (!edges.empty()) {
        throw ContentError(fmt::format("{}: data-border takes one number or four", file.string()));
    }
}

Picture FileSprite::Rasterize(glm::ivec2 pixels) {
    SurfacePtr surface(nullptr, SDL_FreeSurface);
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        surface.reset(IsSvg(file) ? IMG_LoadSizedSVG_RW(source, pixels.x, pixels.y) : IMG_LoadPNG_RW(source));
        SDL_RWclose(source);
    }
    if (!surface) throw ContentError(fmt::format("{}: {}", file.string(), IMG_GetError()));

    Picture picture = Premultiplied(*surface);
    while (glm::all(glm::greaterThanEqual(picture.size, glm::max(pixels, 1) * 2))) picture = Halved(picture);
    return picture;
}

} // namespace Engine
