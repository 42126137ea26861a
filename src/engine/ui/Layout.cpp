/*
 * Sizes rectangles by their content and places them from the root down. Arrange climbs to the top
 * of the tree, fits a root canvas to the screen, then settles each rectangle before it assigns
 * slots to the children and visits them. Measuring goes the other way: Width and Height ask the
 * content, which may ask its own children in turn. Slots carry a layout group's decision to its
 * children, so they must be written before those children are arranged.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

Vec2 MinSize(const RectTransform& rect) {
    const LayoutElement* element = Enabled(rect.parts.element);
    return element ? element->MinSize() : Vec2(0);
}

bool IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* element = Enabled(rect.parts.element);
    return element && element->ignore;
}

} // namespace

void Layout::Arrange(RectTransform& rect) {
    RectTransform* top = &rect;
    while (RectTransform* parent = top->Parent()) top = parent;
    if (top->parts.canvas) top->parts.canvas->FitScreen();
    Arrange(*top, nullptr);
}

void Layout::Impose(RectTransform& rect, Vec2 size) {
    rect.slot = Rect{{0, 0}, size};
}

float Layout::Width(RectTransform& rect) {
    // The minimum also holds for a fixed size: 80 with a minimum of 100 gives 100.
    return std::max(HasFixedSize(rect, 0) ? rect.sizeDelta.x : ContentWidth(rect), MinSize(rect).x);
}

float Layout::Height(RectTransform& rect, float width) {
    return std::max(HasFixedSize(rect, 1) ? rect.sizeDelta.y : ContentHeight(rect, width), MinSize(rect).y);
}

bool Layout::HasFixedSize(const RectTransform& rect, int axis) {
    return !rect.IsStretched(axis) && !FitsContent(rect, axis);
}

bool Layout::FitsContent(const RectTransform& rect, int axis) {
    const ContentFitter* fitter = Enabled(rect.parts.fitter);
    return fitter && (axis == 0 ? fitter->width : fitter->height);
}

void Layout::Arrange(RectTransform& rect, const RectTransform* parent) {
    // Drops a slot left over from a group that is now disabled or that the child now ignores. A
    // root has no parent and so keeps the slot that Impose gave it.
    if (parent && (!Enabled(parent->parts.layout) || IgnoresLayout(rect))) rect.slot.reset();
    // A rectangle with a slot is not fitted here, since the group that gave the slot has already
    // measured it.
    if (!rect.slot && rect.parts.fitter) FitContent(rect, parent);
    rect.Fit(parent);

    const SceneObject& object = rect.Object();
    // The rectangle is compared after Fit, because a change in the parent can resize it without
    // marking it dirty. Returning skips the whole branch, so a change further down must show in
    // the dirty flag or structure version of the rectangles above it.
    if (!rect.dirty && rect.arrangedRect == rect.LaidOutRect() && rect.arrangedVersion == object.StructureVersion()) {
        return;
    }
    AssignSlots(rect);
    ArrangeWithin(object, rect);
    rect.dirty = false;
    rect.arrangedRect = rect.LaidOutRect();
    rect.arrangedVersion = object.StructureVersion();
}

void Layout::ArrangeWithin(const SceneObject& object, const RectTransform& parent) {
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const auto rect = child->Get<RectTransform>()) {
            Arrange(*rect, &parent);
        } else {
            // An object without a rectangle is passed through, and its children are arranged
            // against the nearest rectangle above.
            ArrangeWithin(*child, parent);
        }
    }
}

void Layout::FitContent(RectTransform& rect, const RectTransform* parent) {
    // Clears the previous fit so that Fit yields the unfitted size, which `limited` uses as its
    // ceiling. Otherwise a stretched rectangle that had shrunk could not grow again.
    rect.fitted = Vec2(-1);
    rect.Fit(parent);
    const auto limited = [&](int axis, float wanted) {
        // Content can shrink a stretched rectangle but not widen it: in 300 units, content of 420
        // gives 300 and content of 120 gives 120.
        return parent && rect.IsStretched(axis) ? std::min(wanted, rect.size[axis]) : wanted;
    };
    // The width is stored before the height is measured, because the height depends on it, as with
    // wrapped text.
    if (FitsContent(rect, 0)) rect.size.x = rect.fitted.x = limited(0, Width(rect));
    if (FitsContent(rect, 1)) rect.fitted.y = limited(1, Height(rect, rect.size.x));
}

void Layout::AssignSlots(RectTransform& rect) {
    const LayoutGroup* group = Enabled(rect.parts.layout);
    if (!group) return;
    const auto children = PlacedChildren(rect);
    const auto places = group->Place(children, rect.size);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Rect& place = places[i];
        // Groups measure downwards from the top, slots upwards from the bottom. In a height of
        // 200, a place from 10 to 50 becomes a slot from 150 to 190.
        children[i]->slot = Rect{{place.min.x, rect.size.y - place.max.y}, {place.max.x, rect.size.y - place.min.y}};
    }
}

float Layout::ContentWidth(RectTransform& rect) {
    if (const LayoutGroup* group = Enabled(rect.parts.layout)) return group->PreferredWidth(PlacedChildren(rect));
    if (rect.parts.scrollView) return Width(rect.parts.scrollView->Content());
    Graphic* graphic = Enabled(rect.parts.graphic);
    return graphic ? graphic->PreferredWidth() : 0;
}

float Layout::ContentHeight(RectTransform& rect, float width) {
    if (const LayoutGroup* group = Enabled(rect.parts.layout)) {
        return group->PreferredHeight(PlacedChildren(rect), width);
    }
    if (rect.parts.scrollView) return Height(rect.parts.scrollView->Content(), width);
    Graphic* graphic = Enabled(rect.parts.graphic);
    return graphic ? graphic->PreferredHeight(width) : 0;
}

std::vector<RectTransform*> Layout::PlacedChildren(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    for (const auto& object : rect.Object().Children()) {
        if (!object->IsActiveSelf()) continue;
        // A child without a RectTransform is given one, so even measuring can add components.
        RectTransform* child = object->GetOrAdd<RectTransform>().Get();
        if (!IgnoresLayout(*child)) children.push_back(child);
    }
    return children;
}

} // namespace Engine
