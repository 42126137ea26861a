/*
 * Draws the interface over the rendered frame with one shader program and one stream of triangles.
 * Each paint turns the screen items into vertices and batches, uploads the changed rows of the
 * glyph atlas, and then draws the batches from back to front. Collecting must come before the
 * upload, because building meshes can change the atlas. The lists are members that are cleared and
 * refilled, so their memory is reused from frame to frame.
 */
#include "engine/ui/InterfacePainter.h"

#include <GLES3/gl3.h>

#include <numeric>

#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace Engine {
namespace {

// Positions arrive in screen pixels and are mapped to the range from -1 to 1: on a screen 1080
// wide, x = 270 becomes -0.5. The colour is multiplied by its alpha here, so the fragment shader
// works with premultiplied colours.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 screen;
out vec2 point;
out vec4 tint;
void main() {
    point = uv;
    tint = vec4(colour.rgb * colour.a, colour.a);
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The grey is mixed from colours already multiplied by alpha, so it needs no further weighting,
// and alpha itself stays as it is.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform float greyness;
in vec2 point;
in vec4 tint;
out vec4 result;
void main() {
    vec4 colour = texture(picture, point) * tint;
    result = vec4(mix(colour.rgb, vec3(dot(colour.rgb, vec3(0.3, 0.59, 0.11))), greyness), colour.a);
})";

/// Shadows, outlines and particles reach beyond a graphic's rectangle; this is a share of the screen's height.
constexpr float CullMargin = 0.25f;

// The attribute list given to `triangles` describes these fields by offset, type and count, so
// both must change together.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Gl::PackedColour colour;
};

/// Vertices that one call draws.
struct Batch {
    const Gl::Texture* texture;
    Rect clip;
    float greyness;
    // One past the batch's last vertex; its first is where the batch before it ends.
    std::size_t end;
};

/// Screen pixels to a unit of the interface as it is laid out.
float UsualScale(Vec2 screen) {
    return std::min(screen.x / 1080, screen.y / 1920);
}

/// The item's scale in half octaves from the interface's usual one, so that an animation seldom rebuilds its mesh.
float MeshScale(const ScreenItem& item, Vec2 screen) {
    const float usual = UsualScale(screen);
    const float actual = std::max(glm::length(Vec2(item.toScreen[0])), glm::length(Vec2(item.toScreen[1])));
    // With a usual scale of 1, an actual scale of 1.1 gives 1 and 1.3 gives about 1.41. The floor
    // of 0.1 keeps the logarithm finite for an item scaled to zero.
    return usual * std::exp2(std::round(2 * std::log2(std::max(actual / usual, 0.1f))) / 2);
}

class Painter final : public Module {
public:
    Painter() {
        atlasTexture.Bind();
        // The atlas has a single channel. Reading it as red in all four lets glyphs pass through
        // the same shader as premultiplied sprites. The texture must be bound first, since these
        // calls act on the bound one.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }

    void Paint() {
        const Vec2 screen = Use<Screen>().Size();
        PaintShown(screen);
        Use<PictureBudget>().WarmUp(UsualScale(screen));
    }

private:
    void PaintShown(Vec2 screen) {
        const auto items = Use<Interface>().Items();
        GlyphAtlas& atlas = Use<GlyphAtlas>();
        // Read before collecting, or a restart of the atlas during Collect would go unnoticed.
        const int version = atlas.Version();
        Collect(items, screen);
        // The atlas overflowed and began afresh, which spoilt the texts collected before that.
        if (atlas.Version() != version) Collect(items, screen);

        if (const auto rows = atlas.TakeChangedRows(); rows.count > 0) {
            atlasTexture.Upload({0, rows.first}, {GlyphAtlas::Side, rows.count}, rows.pixels);
        }
        if (!vertices.empty()) Draw(screen);
    }

    void Collect(const std::vector<ScreenItem>& items, Vec2 screen) {
        vertices.clear();
        batches.clear();
        for (const ScreenItem& item : items) {
            Graphic* graphic = Enabled(item.rect->parts.graphic);
            const Mask* mask = Enabled(item.rect->parts.mask);
            // A mask that hides its graphic still clips its descendants, because their items
            // already carry the reduced clip.
            if (!graphic || (mask && !mask->showGraphic)) continue;
            const float alpha = item.alpha * graphic->Alpha();
            if (alpha <= 0 || item.clip.IsEmpty()) continue;
            // On a screen 1920 high the bounds grow by 480 pixels before the test, so an item just
            // outside its clip can still contribute a shadow or particles.
            if (!item.Bounds().Grown(screen.y * CullMargin).Overlaps(item.clip)) continue;
            Append(graphic->Mesh(MeshScale(item, screen)), item, alpha);
        }
    }

    void Append(const UiMesh& mesh, const ScreenItem& item, float alpha) {
        const Vec2 right = item.toScreen[0], up = item.toScreen[1], origin = item.toScreen[3];
        std::size_t next = 0;
        for (const UiMesh::Run& run : mesh.runs) {
            // An empty run is skipped before it can ask for a texture or start a batch.
            if (next == run.end) continue;
            for (; next < run.end; ++next) {
                const auto& [position, uv, colour] = mesh.vertices[next];
                // Position and alpha are applied here and not in the mesh, so moving or fading an
                // item leaves its mesh as it is, and items with different transforms can share a
                // batch.
                vertices.push_back(
                    {origin + right * position.x + up * position.y, uv, Gl::Pack(colour.WithAlpha(colour.a * alpha))});
            }
            const auto& [sprite, pixels] = run.picture;
            const Gl::Texture* texture = sprite ? &sprite->TextureFor(pixels) : &atlasTexture;
            // Only the last batch can be extended, since joining an earlier one would change what
            // lies on top. Text, sprite, text with one clip therefore makes three batches.
            if (batches.empty() || batches.back().texture != texture || batches.back().clip != item.clip ||
                batches.back().greyness != mesh.greyness) {
                batches.push_back({texture, item.clip, mesh.greyness, 0});
            }
            batches.back().end = vertices.size();
        }
    }

    void Draw(Vec2 screen) {
        indices.resize(vertices.size());
        // Vertices are not shared between triangles, so the indices simply count up.
        std::iota(indices.begin(), indices.end(), 0u);
        triangles.Upload(std::as_bytes(std::span(vertices)), indices);
        program.Use();
        program.Set("screen", screen);

        glEnable(GL_SCISSOR_TEST);
        std::size_t first = 0;
        for (const Batch& batch : batches) {
            const glm::ivec2 corner = glm::round(batch.clip.min);
            // Both corners are rounded, not the size, so that clips sharing an edge meet without a
            // gap. From 10.4 to 20.6 gives 10 to 21, a size of 11.
            const glm::ivec2 size = glm::ivec2(glm::round(batch.clip.max)) - corner;
            glScissor(corner.x, corner.y, size.x, size.y);
            batch.texture->Bind();
            program.Set("greyness", batch.greyness);
            triangles.Draw(first, batch.end - first);
            first = batch.end;
        }
        // Left on, the scissor would also cut whatever is drawn or cleared later.
        glDisable(GL_SCISSOR_TEST);
    }

    Gl::Program program{VertexShader, FragmentShader};
    Gl::Texture atlasTexture{glm::ivec2(GlyphAtlas::Side), Gl::Texture::Format::Red};
    Gl::Triangles triangles{sizeof(Vertex),
                            {{2, Gl::Attribute::Type::Float, offsetof(Vertex, position)},
                             {2, Gl::Attribute::Type::Float, offsetof(Vertex, uv)},
                             {4, Gl::Attribute::Type::Byte, offsetof(Vertex, colour)}},
                            Gl::Triangles::Usage::Stream};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace

Subscription PaintInterfaceInEachFrame() {
    // The painter is looked up inside the callback, so subscribing alone does not ask for it.
    return Use<Renderer>().Overlay.Subscribe([] { Use<Painter>().Paint(); });
}

} // namespace Engine
