#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/render/Picture.h"
#include "engine/scene/Runtime.h"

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
    /// A size not made yet waits for a later frame than the one that first asks for it, and for one in which the
    /// `PictureBudget` is not spent, unless this is the first frame drawn. Until then another size of the sprite stands
    /// in for it, or a clear texture.
    const Gl::Texture& TextureFor(Vec2 pixels) override;

private:
    friend class PictureBudget;

    const Gl::Texture& Make(glm::ivec2 pixels);

    std::vector<std::pair<glm::ivec2, std::unique_ptr<Gl::Texture>>> textures;
    /// The frames that first and last asked for a size that is not made yet, in a row.
    std::int64_t waitingSince = 0, waitingLast = -1;
};

/// How long a drawn frame may spend making still pictures, so that a screen full of new ones is made over a few frames
/// rather than stalling the one that opens it, and the rest are made ahead in quiet frames. Until frames are spread,
/// each picture is made when first asked for, as one drawn once for its own sake must be.
class PictureBudget final : public Module {
public:
    /// A frame starts no new picture of what it shows once it has spent this much on them.
    static constexpr double FrameShareMs = 1;
    /// Until all that was loaded before the player first pressed anything is made, a frame that has made or put off
    /// nothing that it shows, after a few more such, may spend this much on pictures not shown yet: while the game
    /// loads and the splash shows. Later a picture as big as a city's would stall a frame that the player sees, so what
    /// is loaded then is made when it is shown.
    static constexpr double QuietShareMs = 8;
    static constexpr int QuietFramesFirst = 3;

    PictureBudget();
    ~PictureBudget() override;

    void SetSpread(bool value) { spreads = value; }
    /// As each frame begins to draw.
    void BeginFrame();
    /// For a frame that has as much to draw as it can bear: it starts no new picture, unless it is the first frame.
    void HoldOver() { spentMs = std::numeric_limits<double>::infinity(); }
    /// Spends a quiet frame's share on sprites that have never been shown, at their own size in that many pixels for
    /// each unit, so that a first showing seldom has to wait. Only while frames are spread, and only once.
    void WarmUp(float pixelsPerUnit);

private:
    friend class StillSprite;

    bool MayMake(double shareMs) const { return !spreads || spentMs < shareMs; }
    const Gl::Texture& Clear();

    bool spreads = false;
    bool isQuiet = true;
    bool isAhead = false;
    int quietFrames = 0;
    std::int64_t frame = 0;
    double spentMs = 0;
    /// Sprites with no texture yet, the latest last.
    std::vector<StillSprite*> unmade;
    std::unique_ptr<Gl::Texture> clear;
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
