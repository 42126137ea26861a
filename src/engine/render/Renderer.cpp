/*
 * Runs a frame from the world to the interface, and films other views into textures. Either way
 * the drawables are first collected into a draw list, which is then painted by a `WorldPainter`
 * made on first use. Drawables enter and leave the renderer's list as they are enabled and
 * disabled. The frame clock decides whether the world is painted anew or shown as the last frame
 * left it.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Frame.h"

namespace Engine {

namespace {

/// Keeps the batch's memory from one picture to the next.
struct SpareBatch final : Module {
    DrawList::Batch batch;
};

/// Collecting may draw other pictures, for the sprites in this one, so nothing is painted until it is done.
DrawList Collect(std::span<Drawable* const> things, const Bounds& bounds, const View& view, glm::ivec2 pixels,
                 bool isWindow) {
    DrawList list(view, pixels, bounds, std::move(Use<SpareBatch>().batch));
    // Pictures are few, and are often close-ups of small things.
    list.mayCarveCoarsely = isWindow;
    for (Drawable* thing : things) Log::Guarded("Drawing", [&] { thing->Draw(list); });
    return list;
}

// Takes over the list, and hands its batch back only after painting, for the next `Collect` to
// reuse.
void Paint(WorldPainter& painter, DrawList list, Colour background, unsigned framebuffer,
           WorldPainter::FirstRow firstRow) {
    painter.Paint(list, background, framebuffer, firstRow);
    Use<SpareBatch>().batch = std::move(list.batch);
}

void PrepareOverlay(glm::ivec2 pixels) {
    glViewport(0, 0, pixels.x, pixels.y);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

void Drawable::OnEnable() {
    std::vector<Drawable*>& all = Use<Renderer>().drawables;
    slot = all.size();
    all.push_back(this);
}

void Drawable::OnDisable() {
    auto* renderer = Runtime::Find<Renderer>();
    if (!renderer) return;
    std::vector<Drawable*>& all = renderer->drawables;
    // Does nothing if this drawable is not in the list at its slot.
    if (slot >= all.size() || all[slot] != this) return;
    // The last drawable fills the gap, so removal needs no search but changes the order: taking A
    // from A, B, C leaves C, B.
    all.back()->slot = slot;
    all[slot] = all.back();
    all.pop_back();
}

// Defined here because the header only declares `WorldPainter`, which the unique pointer must be
// able to delete.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    ++framesDrawn;
    Use<PictureBudget>().BeginFrame();
    statistics = {};
    const glm::ivec2 pixels = Use<Screen>().Size();
    const Handle<Camera> camera = Camera::Main();
    if (camera && camera->IsActiveAndEnabled()) {
        GLint framebuffer = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        const View view = camera->GetView();
        // Only a painting of the frame just before will do: frames that are not drawn, as in tests, move the world on.
        const bool showsAgain = (shades > 0 || showAgainAt == Frame::Count()) && worldPaintedAt == Frame::Count() - 1 &&
                                Painter().ShowAgain(pixels, framebuffer);
        // Under a shade, a world painted in frame 10 may be shown again in frame 11.
        // `worldPaintedAt` stays 10, so frame 12 paints anew.
        if (!showsAgain) {
            Preparing.Emit(view);
            Paint(Painter(), Collect(drawables, {}, view, pixels, true), camera->Background(), framebuffer,
                  WorldPainter::FirstRow::Bottom);
            worldPaintedAt = Frame::Count();
        }
        sparesCloseUps = shades > 0 && !showsAgain;
        if (sparesCloseUps) Use<PictureBudget>().HoldOver();
        PrepareOverlay(pixels);
        Log::Guarded("Drawing over the world", [&] { WorldDrawn.Emit(view); });
    } else {
        sparesCloseUps = false;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Set again because the handlers of `WorldDrawn` may have changed the state.
    PrepareOverlay(pixels);
    Log::Guarded("Drawing the interface", [&] { Overlay.Emit(); });
}

void Renderer::Film(const Camera& camera, Gl::Target& target) {
    View view = camera.GetView();
    const Vec2 pixels = target.texture.Size();
    // The height of the view is kept and the width follows the target: a half height of 5 on 512
    // by 256 pixels gives a half width of 10.
    view.extent.x = view.extent.y * pixels.x / pixels.y;
    Preparing.Emit(view);
    Film(drawables, {}, view, camera.Background(), target);
}

void Renderer::Film(std::span<Drawable* const> things, const Bounds& bounds, const View& view, Colour background,
                    Gl::Target& target) {
    const Gl::SavedState saved;
    Paint(Painter(), Collect(things, bounds, view, target.texture.Size(), false), background, target.Name(),
          WorldPainter::FirstRow::Top);
}

Subscription Renderer::ShadeWorld() {
    ++shades;
    return Subscription::Open([] {
        // Looked up anew, since the subscription may outlive the renderer.
        if (auto* renderer = Runtime::Find<Renderer>()) --renderer->shades;
    });
}

void Renderer::ShowWorldAgain() {
    // Holds for this frame alone, so it must be called before `DrawFrame` to have an effect.
    showAgainAt = Frame::Count();
}

WorldPainter& Renderer::Painter() {
    if (!painter) painter = std::make_unique<WorldPainter>();
    return *painter;
}

} // namespace Engine
