#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

namespace Engine {

class Drawable;
class WorldPainter;

/// Draws frames. GL is not touched until the first one, so a run that draws nothing needs no context.
class Renderer final : public Module {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    Renderer();
    ~Renderer() override;

    /// Draws the main camera's view and then the overlay into the bound framebuffer, which has the screen's size.
    /// Pictures not made yet may wait for later frames; see `PictureBudget`.
    void DrawFrame();
    /// Draws what a camera sees into a texture, top row first.
    void Film(const Camera& camera, Gl::Target& target);
    /// Draws only the given things, which need not be in the scene and lie within `bounds`, in the same way.
    void Film(std::span<Drawable* const> things, const Bounds& bounds, const View& view, Colour background,
              Gl::Target& target);

    /// While a screen shades the world, the world is painted every other frame and shown again as it was in the
    /// frames between, and only those frames film close-ups and make new pictures, so that the costly parts of a frame
    /// never fall together. Under the shade nobody can tell. It lasts until every subscription has been disposed.
    Subscription ShadeWorld();
    /// Has this frame show the world again as the frame just before painted it, if it did, so that a screen opening
    /// over the undimmed world has the frame to itself. One frame's pause is one that a late frame would cost anyway.
    void ShowWorldAgain();
    /// Whether a close-up keeps its last picture in this frame rather than film anew.
    bool SparesCloseUps() const { return sparesCloseUps; }

    /// Before a camera's view is collected: the last moment to pose what it may see.
    Subject<View> Preparing;
    /// After the main camera has drawn, for what lies over the world but under the interface. Not while it is off.
    Subject<View> WorldDrawn;
    /// The last step of every frame. For both of these the viewport is the screen, the depth test and culling are
    /// off, and blending is on for premultiplied alpha.
    Subject<> Overlay;

    std::int64_t FramesDrawn() const { return framesDrawn; }
    /// Of the last frame drawn.
    Statistics statistics;

private:
    friend class Drawable;

    WorldPainter& Painter();

    std::vector<Drawable*> drawables;
    std::unique_ptr<WorldPainter> painter;
    std::int64_t framesDrawn = 0;
    int shades = 0;
    /// By the frame clock.
    std::int64_t worldPaintedAt = -1;
    std::int64_t showAgainAt = -1;
    bool sparesCloseUps = false;
};

} // namespace Engine
