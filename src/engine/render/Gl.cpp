/*
 * Wraps OpenGL ES objects in C++ owners that work through GL's global bindings. Constructors and
 * uploads of textures, targets and triangles leave their object bound, and a draw uses whatever
 * program, textures and framebuffer are current. A caller therefore binds a target, uses a
 * program, sets its uniforms, binds textures and then draws. SavedState brackets work that must
 * not disturb the surrounding frame, as Target::Read does. Draws also add to the Renderer's
 * statistics.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"

namespace Engine::Gl {

namespace {

// The version directive has to open the source, so shader text given to a Program must not bring
// its own. Fragment shaders have no default precision for floats, and sampler2DShadow has none in
// either stage, so without the other lines each shader would have to declare them.
constexpr std::string_view Preamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp sampler2DShadow;\n";

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = std::string(Preamble).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; GL frees it once the program is
    // deleted.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

GLenum StorageOf(Texture::Format format) {
    switch (format) {
        case Texture::Format::Red: return GL_R8;
        case Texture::Format::Depth: return GL_DEPTH_COMPONENT16;
        default: return GL_RGBA8;
    }
}

GLenum TypeOf(Attribute::Type type) {
    switch (type) {
        case Attribute::Type::Byte: return GL_UNSIGNED_BYTE;
        case Attribute::Type::SignedByte: return GL_BYTE;
        default: return GL_FLOAT;
    }
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    name = glCreateProgram();
    if (name == 0) throw std::runtime_error("There is no GL context to draw with");
    AttachShader(name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("Shaders do not link: ") + log.data());
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Use() const {
    glUseProgram(name);
}

// A name that the linked program lacks, or that the compiler dropped as unused, gives location -1.
// glUniform ignores that, so setting such a uniform does nothing. The same goes for the other
// overloads.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(name, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(name, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Colour value) const {
    glUniform4f(glGetUniformLocation(name, uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // GLM stores whole columns one after another, as GL expects, so the matrix goes up
    // untransposed from its first float.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(glm::ivec2 size, Format format) : size(size), format(format) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // This storage is immutable and has a single level, so the size is fixed for the texture's
    // life and the filters below must not ask for mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format), size.x, size.y);
    // A shadow texel is about a pixel, so one comparison for each lookup looks much as four blended ones do.
    const GLint filter = format == Format::Depth ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of comparing against a reference depth, which a
    // sampler2DShadow needs.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// The picture must hold four bytes for each pixel, as Upload reads the full rectangle from it.
Texture::Texture(const Picture& picture) : Texture(picture.size, Format::Rgba) {
    Upload({0, 0}, size, picture.pixels.data());
}

Texture::~Texture() {
    glDeleteTextures(1, &name);
}

void Texture::Upload(glm::ivec2 corner, glm::ivec2 extent, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows have no padding. With GL's default alignment of 4, a Red row of 5 bytes would be read
    // as if it took up 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, format == Format::Red ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

// The unit stays active afterwards, so a later Upload or texture constructor replaces the binding
// of this same unit.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

Target::Target(glm::ivec2 size, Texture::Format format) : texture(size, format) {
    const bool isDepth = format == Texture::Format::Depth;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture.Name(), 0);
    // The scissor test limits clears too, so it goes off to let the whole image start transparent;
    // new storage has undefined contents. It stays off, and the framebuffer stays bound, after the
    // constructor.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Target::~Target() {
    glDeleteFramebuffers(1, &name);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, texture.Size().x, texture.Size().y);
}

Picture Target::Read() const {
    const glm::ivec2 size = texture.Size();
    Picture picture{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    // Destroyed on return, after the pixels have been read, which gives the caller its framebuffer
    // and viewport back.
    const SavedState saved;
    Bind();
    // RGBA rows are multiples of four bytes, so GL's default pack alignment adds no padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

Triangles::Triangles(std::size_t stride, std::initializer_list<Attribute> layout, Usage usage) : usage(usage) {
    glGenVertexArrays(1, &name);
    glGenBuffers(buffers.size(), buffers.data());
    // Bound before the rest, because the vertex array records the index buffer and, with each
    // attribute pointer, the vertex buffer bound at that moment.
    glBindVertexArray(name);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(location);
        // Normalising turns an unsigned byte of 255 or a signed byte of 127 into 1; floats are
        // unaffected by the flag.
        glVertexAttribPointer(location++, attribute.components, TypeOf(attribute.type), GL_TRUE, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

Triangles::~Triangles() {
    glDeleteVertexArrays(1, &name);
    glDeleteBuffers(buffers.size(), buffers.data());
}

void Triangles::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // This also brings back the index buffer. GL_ARRAY_BUFFER is not part of the vertex array's
    // state, so it needs its own bind.
    glBindVertexArray(name);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // glBufferData replaces the whole store, so each upload may have a different size.
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), hint);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), hint);
}

void Triangles::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(name);
    // With an index buffer bound, the last argument is an offset in bytes: a firstIndex of 6
    // starts at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    Renderer::Statistics& statistics = Engine::Use<Renderer>().statistics;
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(indexCount / 3);
}

SavedState::SavedState()
    : blends(glIsEnabled(GL_BLEND)), scissors(glIsEnabled(GL_SCISSOR_TEST)), stencils(glIsEnabled(GL_STENCIL_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    // Covers the active unit alone; bindings on other units are neither saved nor restored.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
}

SavedState::~SavedState() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    // The unit must be active again before the next line, or the texture would be bound to another
    // one.
    glActiveTexture(activeTexture);
    // A texture deleted in the meantime fails glIsTexture. Binding its old name could create a
    // new, empty texture, so 0 is bound instead.
    glBindTexture(GL_TEXTURE_2D, glIsTexture(texture) ? texture : 0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    SetEnabled(GL_BLEND, blends);
    SetEnabled(GL_SCISSOR_TEST, scissors);
    SetEnabled(GL_STENCIL_TEST, stencils);
}

PackedColour Pack(Colour colour) {
    // Clamped first, as converting a float beyond the byte's range is undefined. Adding 0.5 rounds
    // to the nearest: a channel of 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

} // namespace Engine::Gl
