/*
 * Works out what can be tapped, dragged or read by testing the item list that Interface builds.
 * Each query fetches a new list, which also carries out pending layout, and hands that one list to
 * its helpers so that their answers agree. A tap target is not judged by its rectangle alone: a
 * hit test at some sample point must lead back to it. A target hidden by a scroll view is reported
 * without a point, and DragTowards then gives the drag that moves it nearer.
 */
#include "engine/ui/Inspection.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr float VisibleAlpha = 0.05f;
/// The longest drag, as a share of the view.
constexpr float DragReach = 0.7f;

const ScreenItem* ItemOf(const SceneObject& object, const std::vector<ScreenItem>& items) {
    const auto found = std::ranges::find(items, &object, [](const ScreenItem& item) { return &item.rect->Object(); });
    return found == items.end() ? nullptr : &*found;
}

/// The middle of what shows of an item, or else a point nearer an edge, if `fits` the object that is hit there.
template <class Test>
std::optional<Vec2> OpenPoint(const ScreenItem& item, const std::vector<ScreenItem>& items, Test fits) {
    const Rect visible = item.Bounds().Within(item.clip);
    if (visible.Width() < 4 || visible.Height() < 4) return std::nullopt;
    // The middle is tried first, then points just inside the edges, which may be free when
    // something covers the middle. For a visible area 100 wide, x goes 50, 3, 97 on each of the
    // three rows.
    for (const float y : {0.5f, 0.97f, 0.03f}) {
        for (const float x : {0.5f, 0.03f, 0.97f}) {
            const Vec2 point = visible.At({x, y});
            const auto hit = Interface::ObjectAt(point, items);
            if (Use<EventSystem>().Accepts(hit) && fits(hit)) return point;
        }
    }
    return std::nullopt;
}

/// The scroll view that hides the item's middle, if it shows itself.
const ScreenItem* HidingView(const ScreenItem& item, const std::vector<ScreenItem>& items) {
    // A middle inside the clip means that no scroll view is to blame, even if something else
    // covers the item.
    if (item.clip.Contains(item.Bounds().Centre())) return nullptr;
    for (const RectTransform* rect = item.rect->Parent(); rect; rect = rect->Parent()) {
        const ScrollView* view = Enabled(rect->parts.scrollView);
        const ScreenItem* viewItem = view && view->MaxOffset() > 0 ? ItemOf(rect->Object(), items) : nullptr;
        // A view that contains the middle is passed over, because the clipping must then come from
        // a view further up.
        if (viewItem && !viewItem->Bounds().Contains(item.Bounds().Centre())) return viewItem;
    }
    return nullptr;
}

bool CanBeDragged(const ScreenItem& view, const std::vector<ScreenItem>& items) {
    // The drag handler found for the hit must be the view itself, so a point where another handler
    // takes the drag does not count.
    const auto dragsView = [&](const auto& hit) { return FindHandler<IDragHandler>(hit) == &view.rect->Object(); };
    return OpenPoint(view, items, dragsView).has_value();
}

bool TakesClicks(const SceneObject& object) {
    // A button decides alone by its own state; other click handlers on the same object are asked
    // about only when there is no button.
    if (const auto button = object.Get<Button>()) return button->CanBeClicked();
    return !HandlersOn<IPointerClickHandler>(object).empty();
}

} // namespace

std::vector<TapTarget> TapTargets() {
    const auto items = Use<Interface>().Items();
    std::vector<TapTarget> targets;
    for (const ScreenItem& item : items) {
        SceneObject& object = item.rect->Object();
        const auto& graphic = item.rect->parts.graphic;
        if (!item.takesPointer || item.alpha < VisibleAlpha || (graphic && !graphic->IsEnabled())) continue;
        if (!TakesClicks(object)) continue;

        const auto clicksIt = [&](const auto& hit) { return FindHandler<IPointerClickHandler>(hit) == &object; };
        if (const auto point = OpenPoint(item, items, clicksIt)) {
            targets.push_back({&object, point});
        } else if (const ScreenItem* view = HidingView(item, items); view && CanBeDragged(*view, items)) {
            targets.push_back({&object, std::nullopt});
        }
    }
    return targets;
}

std::optional<Drag> DragTowards(const SceneObject& target) {
    const auto items = Use<Interface>().Items();
    const ScreenItem* item = ItemOf(target, items);
    const ScreenItem* view = item ? HidingView(*item, items) : nullptr;
    if (!view) return std::nullopt;

    const int axis = view->rect->parts.scrollView->IsHorizontal() ? 0 : 1;
    const Rect bounds = view->Bounds().Within(view->clip);
    const float reach = bounds.Size()[axis] * DragReach;
    Vec2 way(0);
    // The drag runs along the scrolling axis and is centred on the view, so with a reach of 0.7
    // both ends stay inside. With a view from 0 to 1000 and an item centred at -400, the distance
    // of 900 is cut to 700, and the drag goes from 150 to 850.
    way[axis] = std::clamp((bounds.Centre() - item->Bounds().Centre())[axis], -reach, reach);
    return Drag{bounds.Centre() - way / 2.f, bounds.Centre() + way / 2.f};
}

std::vector<ShownText> ShownTexts(bool scrolledAway) {
    const auto items = Use<Interface>().Items();
    std::vector<ShownText> texts;
    for (const ScreenItem& item : items) {
        auto* text = dynamic_cast<Text*>(Enabled(item.rect->parts.graphic));
        // The inherited alpha and the text's own are multiplied: 0.2 and 0.2 give 0.04, which
        // counts as invisible.
        if (!text || text->Value().empty() || item.alpha * text->Alpha() < VisibleAlpha) continue;
        if (item.Bounds().Grown(0.01f).Overlaps(item.clip) || (scrolledAway && HidingView(item, items))) {
            texts.push_back({&text->Object(), WithoutTags(text->Value()), text->IsClipped()});
        }
    }
    return texts;
}

} // namespace Engine
