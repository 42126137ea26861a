#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace Engine {

/// A surface with a current OpenGL ES 3.0 context. Its framebuffer is plain RGBA8: no depth and no multisampling.
/// Make it before the runtime, so that it outlives everything that holds a GL object.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws, with one line that a player can act on, if there is no display or no GL.
    Window(Kind kind, glm::ivec2 size, const std::string& title = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Reads "540x960".
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
    /// Makes the window smaller, keeping its proportions, if the desktop has no room for it.
    void ShrinkToDesktop();

    glm::ivec2 PixelSize() const;
    /// Pixels for each of the desktop's own units; above 1 on a high-DPI display.
    float PixelDensity() const;
    int RefreshRate() const;

    void SetIcon(const std::filesystem::path& svg);
    void Present();
    /// Returns once all that was asked of GL has been drawn.
    void Finish();
    /// Writes what has been drawn but not yet presented. Throws `FileError`.
    void SavePng(const std::filesystem::path& file) const;

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace Engine
