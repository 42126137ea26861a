/*
 * Computes a rectangle's size and local position from its parent's, and keeps up with objects that
 * are moved from outside. Setters store their values; those that can change the size mark the
 * rectangle and its ancestors dirty, while `Sync` places it at once from the top down. `Fit` does
 * the arithmetic for one rectangle and relies on its parent having been fitted first. Queries such
 * as `LocalRect` run the pending layout before they answer.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"

namespace Engine {

void RectTransform::Describe(Fields& fields) {
    fields.Optional("anchorMin", anchorMin);
    fields.Optional("anchorMax", anchorMax);
    fields.Optional("pivot", pivot);
    fields.Optional("anchoredPosition", anchoredPosition);
    fields.Optional("sizeDelta", sizeDelta);
    fields.Carried(placedAt);
}

void RectTransform::Assign(const Anchoring& anchoring) {
    anchorMin = anchoring.min;
    anchorMax = anchoring.max;
    pivot = anchoring.pivot;
    anchoredPosition = anchoring.position;
    sizeDelta = anchoring.sizeDelta;
    MarkDirty();
}

Vec2 RectTransform::AnchoredPosition() const {
    return anchoredPosition + Displacement();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 span = anchorMax - anchorMin;
    anchorMin = min;
    anchorMax = max;
    Sync();
    // Anchors that move without changing their distance leave the size alone, so the position from
    // `Sync` is enough.
    if (max - min != span) MarkDirty();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Sync();
    MarkDirty();
}

void RectTransform::MovePivot(Vec2 value) {
    // Only `sizeDelta` counts here, since the anchors' part of the size moves with the pivot by
    // itself. At a fixed width of 100, going from pivot 0 to 0.5 adds 50.
    anchoredPosition += (value - std::exchange(pivot, value)) * sizeDelta;
    MarkDirty();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Forgets any outside movement first, or `Fit` would add it to the new value.
    placedAt = Object().LocalPosition();
    anchoredPosition = value;
    Sync();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) != value) MarkDirty();
}

void RectTransform::SetSize(Axis axis, float value) {
    const int index = static_cast<int>(axis);
    Vec2 delta = sizeDelta;
    delta[index] = value;
    if (RectTransform* parent = Parent(); parent && IsStretched(index)) {
        // A layout group ignores the anchors, and would take a stretched axis for one without a size.
        if (slot) anchorMin[index] = anchorMax[index] = pivot[index];
        // In a parent 400 wide, a width of 300 between anchors 0 and 1 needs a delta of -100.
        delta[index] -= parent->Size()[index] * (anchorMax[index] - anchorMin[index]);
    }
    SetSizeDelta(delta);
}

Rect RectTransform::LocalRect() {
    RebuildLayout();
    return LaidOutRect();
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return Object().ToWorld(Vec3(rect.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::WorldRect() {
    const auto corners = WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

RectTransform* RectTransform::Parent() const {
    // Every layout pass asks this of every rectangle, and the search casts each behaviour above.
    const std::uint64_t version = Use<Scene>().LineageVersion();
    RectTransform* found = parentLookup.found.Get();
    // One that is gone, though the lineage stands, is being destroyed with its children.
    if (parentLookup.version == version && (found != nullptr) == parentLookup.isFound) return found;
    const SceneObject* parent = Object().Parent();
    found = parent ? parent->GetInParents<RectTransform>().Get() : nullptr;
    parentLookup.version = version;
    parentLookup.found = found;
    // Tells "none above" from a parent destroyed since, as both give null.
    parentLookup.isFound = found != nullptr;
    return found;
}

void RectTransform::RebuildLayout() {
    Layout::Arrange(*this);
    // The pass leaves out what is inactive.
    if (!Object().IsActiveInHierarchy()) Sync();
}

void RectTransform::MarkDirty() {
    // Stops at the first dirty rectangle, which relies on everything above it being dirty too.
    // Clearing an ancestor but not its child would cut off later changes from below.
    for (RectTransform* rect = this; rect && !rect->dirty; rect = rect->Parent()) rect->dirty = true;
}

void RectTransform::Sync() {
    RectTransform* parent = Parent();
    if (parent) parent->Sync();
    Fit(parent);
}

void RectTransform::Fit(const RectTransform* parent) {
    const Rect area = parent ? parent->LaidOutRect() : Rect();
    size = glm::max(area.Size() * (anchorMax - anchorMin) + sizeDelta, 0.f);
    // A fitter's size overrules the anchors, and a slot overrules both.
    for (const int axis : {0, 1}) {
        if (fitted[axis] >= 0) size[axis] = fitted[axis];
    }
    if (slot) size = slot->Size();
    if (!parent) return;

    // Takes in outside movement before `placedAt` is overwritten, or it would be lost. In a slot
    // the object still returns to the slot's place.
    anchoredPosition += Displacement();
    placedAt = slot ? area.min + slot->At(pivot) : area.At(glm::mix(anchorMin, anchorMax, pivot)) + anchoredPosition;
    const Vec3 position(placedAt, Object().LocalPosition().z);
    if (position != Object().LocalPosition()) Object().SetLocalPosition(position);
}

RectTransform& UiBehaviour::Transform() const {
    if (!transform) transform = Object().GetOrAdd<RectTransform>();
    return *transform;
}

} // namespace Engine
