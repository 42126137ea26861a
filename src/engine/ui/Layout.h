#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

/// The pass that sizes and places rectangles from the top down. It skips every branch in which nothing has changed.
class Layout {
public:
    /// Arranges the whole tree that a rectangle is in.
    static void Arrange(RectTransform& rect);
    /// Gives a root its size.
    static void Impose(RectTransform& rect, Vec2 size);

    /// What a rectangle asks for: its fixed size or else its content's, and no less than its minimum.
    static float Width(RectTransform& rect);
    static float Height(RectTransform& rect, float width);
    static bool HasFixedSize(const RectTransform& rect, int axis);
    static bool FitsContent(const RectTransform& rect, int axis);

private:
    static void Arrange(RectTransform& rect, const RectTransform* parent);
    static void ArrangeWithin(const SceneObject& object, const RectTransform& parent);
    static void FitContent(RectTransform& rect, const RectTransform* parent);
    static void AssignSlots(RectTransform& rect);
    static float ContentWidth(RectTransform& rect);
    static float ContentHeight(RectTransform& rect, float width);
    static std::vector<RectTransform*> PlacedChildren(const RectTransform& rect);
};

} // namespace Engine
