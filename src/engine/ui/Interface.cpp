/*
 * Lays out the root canvases and flattens them into one list in drawing order, which painting, hit
 * tests and inspection share. Layout runs in the Layout phase and again whenever Items is called,
 * so the list includes changes made since. A Collector walks down from each root and passes on
 * order, clip, alpha and pointer state. ObjectAt reads the finished list from its end, so that
 * what is drawn last is hit first.
 */
#include "engine/ui/Interface.h"

#include "engine/content/Loading.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfacePainter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

/// Puts every canvas of the world under every canvas of the screen.
constexpr int WorldOrder = -1'000'000;

/// Lists the rectangles of one root canvas, handing down what each inherits.
struct Collector {
    std::vector<ScreenItem>& items;
    Mat4 worldToScreen;
    Rect screen;

    // The item is taken by value, so what an object changes reaches its descendants but not its
    // siblings.
    void Visit(const SceneObject& object, ScreenItem item, bool isRoot = false) const {
        if (const auto rect = object.Get<RectTransform>()) {
            const RectTransform::Parts& parts = rect->parts;
            if (parts.canvas && !parts.canvas->IsEnabled()) return;
            // Such a canvas replaces the inherited order and escapes the masks above it, but keeps
            // the inherited alpha and pointer state. The root is left out because its order may
            // already include WorldOrder, which would be lost here.
            if (parts.canvas && parts.canvas->overrideSorting && !isRoot) {
                item.order = parts.canvas->sortingOrder;
                item.clip = screen;
            }
            if (parts.raycaster && !parts.raycaster->IsEnabled()) item.takesPointer = false;
            if (const CanvasGroup* group = Enabled(parts.group)) {
                item.alpha *= group->Alpha();
                item.takesPointer &= group->blocksRaycasts;
            }
            item.rect = rect.Get();
            item.toScreen = worldToScreen * object.WorldMatrix();
            items.push_back(item);
            // The clip shrinks after the item is listed, so a mask cuts its descendants and not
            // its own graphic.
            if (Enabled(parts.mask)) item.clip = item.clip.Within(item.Bounds());
        }
        for (const auto& child : object.Children()) {
            if (child->IsActiveSelf()) Visit(*child, item);
        }
    }
};

bool StopsPointer(const RectTransform& rect) {
    const auto& graphic = rect.parts.graphic;
    // A disabled graphic lets the pointer through even if the object also has a scroll view or a
    // button.
    if (graphic && !graphic->IsEnabled()) return false;
    return (graphic && graphic->BlocksPointer()) || rect.parts.scrollView || Enabled(rect.Object().Get<Button>());
}

} // namespace

Rect ScreenItem::Bounds() const {
    const Rect local = rect->LaidOutRect();
    const Vec2 centre = toScreen * Vec4(local.Centre(), 0, 1);
    // Half the size of the upright box around the transformed rectangle. A 100 by 40 rectangle
    // turned by 90 degrees gets a reach of 20 by 50.
    const Vec2 reach =
        (glm::abs(Vec2(toScreen[0])) * local.Width() + glm::abs(Vec2(toScreen[1])) * local.Height()) / 2.f;
    return {centre - reach, centre + reach};
}

bool ScreenItem::Contains(Vec2 point) const {
    const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
    // Axes without area, as after scaling to zero, have no inverse, so such an item is never hit.
    if (!clip.Contains(point) || glm::determinant(axes) == 0) return false;
    // The point is taken back into local space, so a rotated rectangle is tested by its true shape
    // and not by its wider Bounds.
    return rect->LaidOutRect().Contains(glm::inverse(axes) * (point - Vec2(toScreen[3])));
}

Interface::Interface() {
    Frame::Every(Phase::Layout).Subscribe([this] { Refresh(); }).AddTo(lifetime);
    PaintInterfaceInEachFrame().AddTo(lifetime);
    // Most of what is built on demand is the interface, whose first showing would otherwise pay for it.
    BuildAheadInQuietFrames().AddTo(lifetime);
}

void Interface::Refresh() {
    for (const auto& canvas : canvases) {
        if (canvas->IsRoot()) Layout::Arrange(canvas->Transform());
    }
}

std::vector<ScreenItem> Interface::Items() {
    Refresh();
    const Rect screen{{0, 0}, Use<Screen>().Size()};
    std::vector<ScreenItem> items;
    for (const auto& canvas : canvases) {
        const auto toScreen = canvas->IsRoot() ? canvas->ToScreen() : std::nullopt;
        if (!toScreen) continue;
        const int order = canvas->sortingOrder + (canvas->space == CanvasSpace::World ? WorldOrder : 0);
        Collector{items, *toScreen, screen}.Visit(canvas->Object(), {nullptr, Mat4(1), screen, 1, true, order}, true);
    }
    // The sort must be stable: items of equal order keep the order of the walk, in which parents
    // come before their children and so lie beneath them.
    std::ranges::stable_sort(items, {}, &ScreenItem::order);
    return items;
}

Handle<SceneObject> Interface::ObjectAt(Vec2 point) {
    return ObjectAt(point, Items());
}

Handle<SceneObject> Interface::ObjectAt(Vec2 point, const std::vector<ScreenItem>& items) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->takesPointer && item->Contains(point) && StopsPointer(*item->rect)) return &item->rect->Object();
    }
    return {};
}

} // namespace Engine
