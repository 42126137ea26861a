#pragma once

#include <array>
#include <optional>

#include "engine/base/Rect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class ContentFitter;
class Graphic;
class GraphicRaycaster;
class LayoutElement;
class LayoutGroup;
class Mask;
class ScrollView;

enum class Axis { Horizontal, Vertical };

/// A rectangle of the interface, anchored in its parent's. By default it covers the parent.
/// It keeps its object's local position at its pivot; moving the object moves the rectangle.
/// Under a screen canvas, world positions are screen pixels from the bottom left.
class RectTransform final : public Behaviour {
public:
    /// The other behaviours of this object that shape the interface. Each enters itself, so that no pass searches.
    struct Parts {
        Handle<Canvas> canvas;
        Handle<GraphicRaycaster> raycaster;
        Handle<CanvasGroup> group;
        Handle<Graphic> graphic;
        Handle<Mask> mask;
        Handle<LayoutGroup> layout;
        Handle<LayoutElement> element;
        Handle<ContentFitter> fitter;
        Handle<ScrollView> scrollView;
    };

    struct Anchoring {
        Vec2 min, max, pivot, position, sizeDelta;
    };

    void Describe(Fields& fields) override;

    // For templates: these two leave the object's own position alone.
    Anchoring GetAnchoring() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
    void Assign(const Anchoring& anchoring);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    /// What the size adds to the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    /// Leaves the rectangle where it is.
    void MovePivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    /// Keeps the anchors.
    void SetSize(Axis axis, float value);

    Vec2 Size() { return LocalRect().Size(); }
    /// Around the pivot.
    Rect LocalRect();
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners();
    /// The upright bounds of the corners.
    Rect WorldRect();
    /// The nearest one above.
    RectTransform* Parent() const;

    /// Carries out any pending layout of its canvas now, and not late in the frame. Asking for a size does so too.
    void RebuildLayout();
    /// Asks for a new layout because what is measured here has changed.
    void MarkDirty();

    /// `LocalRect` as of the last layout, which costs nothing.
    Rect LaidOutRect() const { return {-pivot * size, (1.f - pivot) * size}; }
    bool IsStretched(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

    Parts parts;

private:
    friend class Layout;

    void OnEnable() override { MarkDirty(); }
    /// How far others have moved the object since it was placed.
    Vec2 Displacement() const { return Vec2(Object().LocalPosition()) - placedAt; }
    /// Brings this rectangle and those above it up to date.
    void Sync();
    void Fit(const RectTransform* parent);

    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};

    /// Where the parent's layout group put it, from the parent's bottom left; this overrules the anchors.
    std::optional<Rect> slot;
    /// The size that a content fitter chose, where it is not negative.
    Vec2 fitted{-1};
    Vec2 size{0};
    Vec2 placedAt{0};

    Rect arrangedRect;
    std::uint32_t arrangedVersion = 0;
    bool dirty = true;

    /// `Parent` as last looked up, for as long as the scene's lineage stays the same. A copy looks again.
    struct ParentLookup {
        std::uint64_t version = 0;
        Handle<RectTransform> found;
        bool isFound = false;

        ParentLookup() = default;
        ParentLookup(const ParentLookup&) {}
        ParentLookup& operator=(const ParentLookup&) {
            version = 0;
            return *this;
        }
    };
    mutable ParentLookup parentLookup;
};

/// A behaviour that works on its object's rectangle.
class UiBehaviour : public Behaviour {
public:
    /// Added if the object has none.
    RectTransform& Transform() const;

protected:
    void OnEnable() override { Transform().MarkDirty(); }
    void OnDisable() override { Transform().MarkDirty(); }

private:
    mutable Handle<RectTransform> transform;
};

/// The part, if it is there and enabled.
template <class T>
T* Enabled(const Handle<T>& part) {
    T* found = part.Get();
    return found && found->IsEnabled() ? found : nullptr;
}

} // namespace Engine
