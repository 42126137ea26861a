/*
 * Paints a DrawList into a multisampled workspace and then resolves that into the caller's
 * framebuffer. Paint uploads the batch, then draws shadows, meshes and quads in that order, each
 * step leaning on the GL state that the one before leaves behind. Workspaces are kept from call to
 * call, the last used first, so that the shadows of unmoving scenery can be copied instead of
 * redrawn, and ShowAgain can repeat the window's last picture without a list. Colours are
 * premultiplied in the vertex shaders, which the blend function relies on.
 */
#include "engine/render/WorldPainter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <optional>

namespace Engine {

namespace {

constexpr int Samples = 4;
/// The window, the close-up and one for pictures.
constexpr std::size_t MostWorkspaces = 3;

constexpr std::string_view ShadowVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1.0); })";

// Only depth is wanted from the shadow pass, so there is no colour to write.
constexpr std::string_view ShadowFragment = "void main() {}";

// Faces are flat, so all of the light but the shadow is worked out once for each. The batch is already in the world
// and tinted, and as a software rasterizer shades vertices on the thread that draws, it is spared that work.
constexpr std::string_view BatchDefinition = "#define IN_THE_WORLD\n";
// A normal shorter than half a unit, such as zero, marks a face that glows: it gets its full paint
// and no sunlight. Otherwise n.y picks the ambient colour, the first at -1, the second at 1 and an
// even mix at 0.
constexpr std::string_view MeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
uniform mat4 toClip, toShadow, placement, normalMatrix;
uniform vec4 tint;
uniform vec3 sun;
uniform float shadowTexel;
flat out vec4 shaded;
flat out vec3 sunlit;
out vec3 shadowPoint;
void main() {
    bool glows = dot(normal, normal) < 0.25;
#ifdef IN_THE_WORLD
    vec4 world = vec4(position, 1.0);
    vec3 n = glows ? vec3(0.0) : normalize(normal);
    vec4 paint = colour;
#else
    vec4 world = placement * vec4(position, 1.0);
    vec3 n = glows ? vec3(0.0) : normalize(mat3(normalMatrix) * normal);
    vec4 paint = colour * tint;
#endif
    paint.rgb *= paint.a;
    vec3 ambient = mix(vec3(0.62, 0.56, 0.54), vec3(0.69, 0.70, 0.79), n.y * 0.5 + 0.5);
    shaded = vec4(paint.rgb * (glows ? vec3(1.0) : ambient), paint.a);
    sunlit = paint.rgb * vec3(0.42, 0.38, 0.26) * max(dot(n, sun), 0.0);
    // Lifted off the face, so that it doesn't shadow itself.
    shadowPoint = (toShadow * vec4(world.xyz + (n * 1.4 + sun * 0.5) * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = toClip * world;
})";

// The shadow lookup scales the sunlit part alone, so a point in full shadow still shows its
// ambient light.
constexpr std::string_view MeshFragment = R"(
uniform sampler2DShadow shadowMap;
flat in vec4 shaded;
flat in vec3 sunlit;
in vec3 shadowPoint;
out vec4 result;
void main() { result = vec4(shaded.rgb + sunlit * textureLod(shadowMap, shadowPoint, 0.0), shaded.a); })";

constexpr std::string_view QuadVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform mat4 toClip;
out vec2 point;
flat out vec4 tint;
void main() {
    point = uv;
    tint = vec4(colour.rgb * colour.a, colour.a);
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr std::string_view QuadFragment = R"(
uniform sampler2D picture;
in vec2 point;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, point) * tint; })";

// The attribute list in WorldPainter's constructor and the locations in QuadVertexShader follow
// this order; change the three together.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Gl::PackedColour colour;
};

/// Draws runs with their back faces culled. A mirrored placement, like a flipped picture, reverses their winding.
template <class Prepare>
void DrawRuns(const std::vector<DrawList::Run>& runs, bool isFlipped, Prepare prepare) {
    glEnable(GL_CULL_FACE);
    const DrawList::Run* previous = nullptr;
    for (const DrawList::Run& run : runs) {
        if (!previous || previous->placement != run.placement || previous->tint != run.tint) {
            // An unmirrored run in an unflipped picture has clockwise fronts. Either a mirrored
            // placement or a flipped picture makes them counter-clockwise, and both together
            // cancel out.
            glFrontFace((glm::determinant(run.placement) < 0) != isFlipped ? GL_CCW : GL_CW);
            // Neighbouring runs with the same placement and tint share one call. It sets uniforms,
            // so the caller must have its program in use already.
            prepare(run.placement, run.tint);
        }
        run.triangles->Draw(run.firstIndex, run.indexCount);
        previous = &run;
    }
    // The batch and the quads are drawn after this without culling.
    glDisable(GL_CULL_FACE);
}

} // namespace

/// The buffers in which a picture of one size is made.
struct WorldPainter::Workspace {
    Workspace(glm::ivec2 size, bool isScreen) : size(size), isScreen(isScreen) {
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(buffers.size(), buffers.data());
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            // Asking for more samples than the driver supports is a GL error that would leave the
            // buffer without storage.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(Samples, mostSamples), format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    // A copy would delete the same GL names a second time.
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(buffers.size(), buffers.data());
    }

    glm::ivec2 size;
    /// The window's own, which pictures never push out.
    bool isScreen;
    GLuint framebuffer = 0;
    std::array<GLuint, 2> buffers{};
    // Made by WorkspaceFor rather than the constructor, as the list's shadow size can change while
    // the picture's size stays.
    std::optional<Gl::Target> shadowMap;
    /// The shadows of the big meshes alone, and what they were made from; they last while the camera stands still.
    std::optional<Gl::Target> sceneryShadows;
    std::vector<DrawList::Run> sceneryCasters;
    // Zero matches no real view, so the first PaintShadows draws the scenery.
    Mat4 sceneryView{0};
};

WorldPainter::WorldPainter()
    : shadowProgram(ShadowVertex, ShadowFragment),
      meshProgram(MeshVertexShader, MeshFragment),
      batchProgram(std::string(BatchDefinition).append(MeshVertexShader), MeshFragment),
      quadProgram(QuadVertexShader, QuadFragment),
      batch(MakeMeshTriangles(Gl::Triangles::Usage::Stream)),
      quads(sizeof(QuadVertex),
            {{3, Gl::Attribute::Type::Float, offsetof(QuadVertex, position)},
             {2, Gl::Attribute::Type::Float, offsetof(QuadVertex, uv)},
             {4, Gl::Attribute::Type::Byte, offsetof(QuadVertex, colour)}},
            Gl::Triangles::Usage::Stream) {}

WorldPainter::~WorldPainter() = default;

void WorldPainter::Paint(DrawList& list, Colour background, unsigned framebuffer, FirstRow firstRow) {
    Workspace& workspace = WorkspaceFor(list, firstRow == FirstRow::Bottom);
    list.batch.SortSolid();
    // One index buffer holds the three lists: solid, translucent, casters.
    std::vector<std::uint32_t>& indices = list.batch.solid;
    // `indices` is the list's own solid vector, so its length is noted before the others are
    // appended and restored after the upload. Later draws use that length as an offset: with 300
    // solid and 60 translucent indices, the casters start at 360.
    const std::size_t solidCount = indices.size();
    indices.insert(indices.end(), list.batch.translucent.begin(), list.batch.translucent.end());
    indices.insert(indices.end(), list.batch.casters.begin(), list.batch.casters.end());
    batch.Upload(std::as_bytes(std::span(list.batch.vertices)), indices);
    indices.resize(solidCount);

    // The scissor would clip the clears and blits below, and depth can only be cleared while its
    // mask is on.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    PaintShadows(list, workspace);

    const glm::ivec2 size = workspace.size;
    glBindFramebuffer(GL_FRAMEBUFFER, workspace.framebuffer);
    glViewport(0, 0, size.x, size.y);
    const Colour clear = background.Shaded(background.a);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const bool isFlipped = firstRow == FirstRow::Top;
    // Mirroring clip space in y turns the rows over, and with them the winding of every triangle,
    // which is why DrawRuns is told too.
    const Mat4 toClip = glm::scale(Mat4(1), Vec3(1, isFlipped ? -1 : 1, 1)) * list.view.Matrix();
    // The mesh shaders sample this map, so it is bound once PaintShadows has finished it and
    // before PaintQuads binds pictures.
    workspace.shadowMap->texture.Bind();
    PaintMeshes(list, toClip, isFlipped);
    PaintQuads(list, toClip);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);

    // Only the draw side moves; the workspace stays bound for reading, and the blit merges its
    // samples. A multisampled source needs equal rectangles on both sides.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Copies what the last Paint left in the window's workspace. It returns false, with nothing drawn,
// when no window workspace of this size exists, and the caller must then paint.
bool WorldPainter::ShowAgain(glm::ivec2 pixels, unsigned framebuffer) {
    const auto found = std::ranges::find_if(
        workspaces, [&](const Workspace& workspace) { return workspace.isScreen && workspace.size == pixels; });
    if (found == workspaces.end()) return false;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, found->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return true;
}

WorldPainter::Workspace& WorldPainter::WorkspaceFor(const DrawList& list, bool isScreen) {
    const auto found = std::ranges::find_if(workspaces, [&](const Workspace& workspace) {
        return workspace.size == list.pixels && workspace.isScreen == isScreen;
    });
    if (found != workspaces.end()) {
        // Splicing relinks the node without copying it and keeps the list ordered by last use.
        workspaces.splice(workspaces.begin(), workspaces, found);
    } else {
        // A screen that shows pictures of several sizes would otherwise cost the window its workspace, and with it the
        // scenery's shadows. The window has one size at a time.
        if (isScreen) std::erase_if(workspaces, [](const Workspace& workspace) { return workspace.isScreen; });
        if (workspaces.size() == MostWorkspaces) {
            const auto oldest = std::ranges::find_if(workspaces.rbegin(), workspaces.rend(),
                                                     [](const Workspace& workspace) { return !workspace.isScreen; });
            // A reverse iterator's base lies one past its element, hence the step back. With a
            // picture A, a picture B and the window, in that order, the window is skipped and B
            // goes. At most one entry is the window's, so a picture is found.
            workspaces.erase(std::prev(oldest.base()));
        }
        workspaces.emplace_front(list.pixels, isScreen);
    }
    Workspace& workspace = workspaces.front();
    if (!workspace.shadowMap || workspace.shadowMap->texture.Size() != list.shadowPixels) {
        workspace.shadowMap.emplace(list.shadowPixels, Gl::Texture::Format::Depth);
        workspace.sceneryShadows.emplace(list.shadowPixels, Gl::Texture::Format::Depth);
        // The new map is blank, so the scenery must count as changed even if the camera and
        // casters are the same.
        workspace.sceneryView = Mat4(0);
    }
    return workspace;
}

void WorldPainter::PaintShadows(const DrawList& list, Workspace& workspace) {
    const glm::ivec2 size = list.shadowPixels;
    const Mat4 toClip = list.sunView.Matrix();
    const auto place = [&](const Mat4& placement, Colour) { shadowProgram.Set("toClip", toClip * placement); };
    shadowProgram.Use();
    // A clear rim leaves whatever lies beyond the map in the sun.
    std::array<GLint, 4> scissor{};
    glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
    glScissor(1, 1, size.x - 2, size.y - 2);

    // The big casters are redrawn only when the sun's view or their list differs from what the
    // kept map shows.
    if (workspace.sceneryView != toClip || workspace.sceneryCasters != list.casters) {
        workspace.sceneryView = toClip;
        workspace.sceneryCasters = list.casters;
        workspace.sceneryShadows->Bind();
        // Cleared before the scissor is on, so that the rim is cleared as well.
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        DrawRuns(list.casters, false, place);
        glDisable(GL_SCISSOR_TEST);
    }

    workspace.shadowMap->Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, workspace.sceneryShadows->Name());
    // Copying the whole map, rim included, replaces whatever the last frame drew, so shadowMap
    // needs no clear of its own.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    // The batch is already in the world, and the uniform may still hold the last caster's
    // placement.
    place(Mat4(1), {});
    batch.Draw(list.batch.solid.size() + list.batch.translucent.size(), list.batch.casters.size());
    glDisable(GL_SCISSOR_TEST);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
}

void WorldPainter::PaintMeshes(DrawList& list, const Mat4& toClip, bool isFlipped) {
    const auto light = [&](const Gl::Program& program) {
        program.Use();
        program.Set("toClip", toClip);
        program.Set("toShadow", list.sunView.Matrix());
        program.Set("sun", Sun());
        // An extent of 50 over 1000 rows gives 0.1, so the shader lifts a point 0.14 along its
        // normal and 0.05 along `sun`.
        program.Set("shadowTexel", 2 * list.sunView.extent.y / static_cast<float>(list.shadowPixels.y));
    };
    const auto place = [this](const Mat4& placement, Colour tint) {
        meshProgram.Set("placement", placement);
        // The inverse transpose keeps normals square to their faces under uneven scaling; the
        // shader restores their length.
        meshProgram.Set("normalMatrix", glm::transpose(glm::inverse(placement)));
        meshProgram.Set("tint", tint);
    };

    light(meshProgram);
    // From the top down, so that covered ground is never shaded.
    std::ranges::stable_sort(list.solids, std::greater(), &DrawList::Run::top);
    DrawRuns(list.solids, isFlipped, place);
    // The crowd goes between two flushes: a software rasterizer fills in the scenery while this thread works out the
    // crowd's triangles, and then the crowd while it works out the rest.
    glFlush();
    light(batchProgram);
    batch.Draw(0, list.batch.solid.size());
    glFlush();

    glEnable(GL_BLEND);
    // Translucent faces are still hidden by solid ones but don't hide each other. PaintQuads
    // relies on this and on the blending staying on.
    glDepthMask(GL_FALSE);
    // The batch's program is in use by now, so the mesh program has to be chosen again.
    light(meshProgram);
    std::ranges::stable_sort(list.translucents, std::less(), &DrawList::Run::top);
    DrawRuns(list.translucents, isFlipped, place);
    light(batchProgram);
    batch.Draw(list.batch.solid.size(), list.batch.translucent.size());
}

void WorldPainter::PaintQuads(DrawList& list, const Mat4& toClip) {
    if (list.quads.empty()) return;
    // False sorts before true, so a quad on top with order -1 still follows an ordinary one with
    // order 5. Equal keys keep the list's order.
    std::ranges::stable_sort(list.quads, {},
                             [](const DrawList::Quad& quad) { return std::pair(quad.onTop, quad.order); });

    std::vector<QuadVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const DrawList::Quad& quad : list.quads) {
        AddFan(indices, static_cast<std::uint32_t>(vertices.size()), 4);
        for (const Vec2 uv : {Vec2(0, 0), Vec2(quad.fill, 0), Vec2(quad.fill, 1), Vec2(0, 1)}) {
            // The corner moves with uv, so the picture is cropped rather than squeezed: a fill of
            // 0.25 puts the right edge at centre - 0.5 * right. A v of 0 is the upper edge.
            const Vec3 corner = quad.centre + quad.right * (2 * uv.x - 1) + quad.up * (1 - 2 * uv.y);
            vertices.push_back({corner, uv, Gl::Pack(quad.colour)});
        }
    }
    quads.Upload(std::as_bytes(std::span(vertices)), indices);

    quadProgram.Use();
    quadProgram.Set("toClip", toClip);
    // Only neighbours are merged, which keeps the sorted order. For textures A, A, B the first
    // draw covers indices 0 to 11 and the second 12 to 17.
    for (std::size_t first = 0, end = 1; first < list.quads.size(); first = end++) {
        const DrawList::Quad& quad = list.quads[first];
        while (end < list.quads.size() && list.quads[end].texture == quad.texture &&
               list.quads[end].onTop == quad.onTop) {
            ++end;
        }
        // It needs no turning on again here, as every quad after the first on top is on top too.
        if (quad.onTop) glDisable(GL_DEPTH_TEST);
        quad.texture->Bind();
        quads.Draw(first * 6, (end - first) * 6);
    }
}

} // namespace Engine
