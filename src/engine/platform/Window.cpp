/*
 * Opens an SDL window with an OpenGL ES context and offers what a game loop needs from it: sizes
 * in pixels, the refresh rate, buffer swaps and a PNG of the picture. The constructor goes through
 * driver hints, video start, GL attributes, window and context in that order, since later steps
 * depend on what earlier ones set. Close undoes it, both from the destructor and from a
 * constructor that fails halfway.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "engine/platform/Files.h"

namespace Engine {

namespace {

/// The GL driver never frees its globals, so once it is unloaded the leak checker takes them for our leaks.
void KeepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    const auto pin = [](dl_phdr_info* library, std::size_t, void*) {
        // RTLD_NOLOAD loads nothing new; the call only marks a library already in memory as not to
        // be unloaded.
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
#endif
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int SmallestSide = 160;
constexpr int LargestSide = 8192;

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run on unseen. Wayland's library
/// prints a complaint of its own where there is no runtime folder. SDL_VIDEODRIVER still overrides this choice.
const char* VisibleDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11";
}

void RequestContext() {
    // SDL reads these when it creates the window, so they must be set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

Window::Window(Kind kind, glm::ivec2 size, const std::string& title) {
    // The destructor does not run for a constructor that throws, so this closes what was opened.
    // The message is built first, because the SDL calls in Close may replace the error text.
    const auto fail = [this](std::string_view problem) {
        const std::string message = fmt::format("{} ({})", problem, SDL_GetError());
        Close();
        throw std::runtime_error(message);
    };

    if (kind == Kind::Offscreen) {
        // Override priority beats an SDL_VIDEODRIVER in the environment; the plain hint below
        // gives way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
    }
    // On the desktop SDL turns SIGINT and SIGTERM into the same event as closing the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    // Without this a touch would also arrive as mouse events and press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");

    RequestContext();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // If the window failed, the context stays null, so the next check covers both.
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) fail("OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(kind == Kind::Desktop ? 1 : 0);
}

Window::~Window() {
    Close();
}

void Window::Close() {
    KeepDriverLoaded();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Other subsystems, such as audio, may still be running; SDL as a whole stops only when none
    // is left.
    if (!SDL_WasInit(0)) SDL_Quit();
}

std::optional<glm::ivec2> Window::ParseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        // Zero stands for refused. Empty text and a number too large for int both leave the value
        // at 0, trailing characters fail the test for a whole number, and "100" falls below the
        // smallest side.
        int value = 0;
        const bool whole = std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end();
        return whole && value >= SmallestSide && value <= LargestSide ? value : 0;
    };
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const glm::ivec2 size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    return size.x && size.y ? std::optional(size) : std::nullopt;
}

void Window::ShrinkToDesktop() {
    constexpr float RoomForTitleBar = 0.94f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The tighter side decides. A 1080 by 1920 window on a usable 1920 by 1000 gets the smaller of
    // 1.78 and 0.49, so it shrinks to about 528 by 940.
    const float scale = std::min(float(desktop.w) / size.x, desktop.h * RoomForTitleBar / size.y);
    if (scale >= 1) return;
    SDL_SetWindowSize(window, int(size.x * scale), int(size.y * scale));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    return width > 0 ? float(PixelSize().x) / width : 1;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    // SDL gives 0 when the rate is unknown; 60 stands in, so callers can divide by the result.
    const bool known =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0;
    return known ? mode.refresh_rate : 60;
}

void Window::SetIcon(const std::filesystem::path& svg) {
    SDL_RWops* source = SDL_RWFromFile(svg.c_str(), "rb");
    if (!source) return;
    const Surface icon(IMG_LoadSizedSVG_RW(source, 128, 128), SDL_FreeSurface);
    SDL_RWclose(source);
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::Finish() {
    glFinish();
}

void Window::SavePng(const std::filesystem::path& file) const {
    const glm::ivec2 size = PixelSize();
    std::vector<std::uint8_t> bottomUp(std::size_t(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    for (int y = 0; picture && y < size.y; ++y) {
        // GL's first row is the bottom one: in a picture 960 high, y 0 copies row 959. Three of
        // every four bytes are kept, which drops alpha, and the pitch allows for padding at the
        // end of a row.
        const std::uint8_t* from = &bottomUp[std::size_t(size.y - 1 - y) * size.x * 4];
        std::uint8_t* to = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < size.x; ++x) std::copy_n(from + x * 4, 3, to + x * 3);
    }
    // A surface that could not be made skips the loop and ends in the same error.
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw FileError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace Engine
