#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/render/Picture.h"

namespace Engine {

namespace Gl {
class Target;
class Texture;
} // namespace Gl

/// Anything that an image can show. Nothing is rasterized until it is drawn.
class Sprite : public Asset {
public:
    /// The edges of a nine-sliced sprite that don't stretch, in the units of `Size`.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool IsEmpty() const { return left + top + right + bottom == 0; }
    };

    /// The native size, in interface units.
    Vec2 Size() const { return size; }
    const Border& GetBorder() const { return border; }

    /// A texture that is sharp when the whole sprite covers that many pixels. Alpha is premultiplied and the top row
    /// lies at v = 0. GL's state is left as it was. The texture lasts at least until the frame has been drawn.
    virtual const Gl::Texture& TextureFor(Vec2 pixels) = 0;

protected:
    Vec2 size{1};
    Border border;
};

/// A sprite whose picture never changes, so that it can be kept at a few sizes or packed into an atlas.
class StillSprite : public Sprite {
public:
    StillSprite();
    ~StillSprite() override;

    /// Rounds a size up to one of a few steps, so that a sprite that grows and shrinks is not made anew every frame.
    glm::ivec2 RasterSizeFor(Vec2 pixels) const;
    /// The picture may come in another size than was asked for; it always shows the whole sprite.
    virtual Picture Rasterize(glm::ivec2 pixels) = 0;
    const Gl::Texture& TextureFor(Vec2 pixels) override;

private:
    std::vector<std::pair<glm::ivec2, std::unique_ptr<Gl::Texture>>> textures;
};

/// An SVG or PNG file. An SVG gives its border on the root element, as `data-border="left top right bottom"`.
class FileSprite final : public StillSprite {
public:
    explicit FileSprite(std::filesystem::path file);

    Picture Rasterize(glm::ivec2 pixels) override;

private:
    std::filesystem::path file;
};

} // namespace Engine
