#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/Colour.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

/// Owners of GL objects. Making one needs a current context, so make them only while a frame is being drawn.
namespace Engine::Gl {

/// A GL name that is deleted with its owner.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    unsigned Name() const { return name; }

protected:
    Object() = default;
    ~Object() = default;

    unsigned name = 0;
};

/// A pair of shaders. The version line and the default precisions are put in front of each.
class Program final : public Object {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void Use() const;
    // These set uniforms of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Colour value) const;
    void Set(const char* uniform, const Mat4& value) const;
};

/// A linearly filtered image, clamped at its edges. Its first row lies at v = 0.
class Texture final : public Object {
public:
    /// `Red` has one byte for each pixel; `Depth` is for a `sampler2DShadow`.
    enum class Format { Rgba, Red, Depth };

    Texture(glm::ivec2 size, Format format);
    explicit Texture(const Picture& picture);
    ~Texture();

    glm::ivec2 Size() const { return size; }
    Format GetFormat() const { return format; }
    /// Replaces a rectangle with tightly packed pixels.
    void Upload(glm::ivec2 corner, glm::ivec2 extent, const void* pixels);
    void Bind(int unit = 0) const;

private:
    glm::ivec2 size;
    Format format;
};

/// A texture that can be drawn into.
class Target final : public Object {
public:
    explicit Target(glm::ivec2 size, Texture::Format format = Texture::Format::Rgba);
    ~Target();

    /// Also sets the viewport.
    void Bind() const;
    /// Rows come in the texture's order.
    Picture Read() const;

    Texture texture;
};

/// One field of a vertex. Its shader location is its place in the layout; bytes reach the shader as fractions.
struct Attribute {
    enum class Type { Float, Byte, SignedByte };

    int components;
    Type type;
    std::size_t offset;
};

/// Vertices and the 32-bit indices of their triangles.
class Triangles final : public Object {
public:
    enum class Usage { Static, Stream };

    Triangles(std::size_t stride, std::initializer_list<Attribute> layout, Usage usage);
    ~Triangles();

    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    /// Counted in the renderer's statistics.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    std::array<unsigned, 2> buffers{};
    Usage usage;
};

/// Puts back what was bound and enabled when it was made, so that a picture can be drawn in the middle of a frame.
class SavedState {
public:
    SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState();

private:
    int framebuffer = 0, program = 0, vertexArray = 0, activeTexture = 0, texture = 0;
    std::array<int, 4> viewport{};
    bool blends = false, scissors = false, stencils = false;
};

/// Four bytes in the order red, green, blue, alpha.
using PackedColour = std::array<std::uint8_t, 4>;
PackedColour Pack(Colour colour);

} // namespace Engine::Gl
