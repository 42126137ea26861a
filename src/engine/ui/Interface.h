#pragma once

#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// One rectangle as it stands on the screen. Valid until the scene changes.
struct ScreenItem {
    RectTransform* rect;
    /// From its local space to screen pixels.
    Mat4 toScreen;
    /// What the masks above it leave of the screen.
    Rect clip;
    float alpha;
    bool takesPointer;
    int order;

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
};

/// All canvases together: lays them out late in each frame, and knows what lies above what.
class Interface final : public Module {
public:
    Interface();

    /// Carries out any pending layout.
    void Refresh();
    /// Every active rectangle in an enabled canvas, back to front.
    std::vector<ScreenItem> Items();
    /// The topmost object that stops a pointer at a screen point.
    Handle<SceneObject> ObjectAt(Vec2 point);
    static Handle<SceneObject> ObjectAt(Vec2 point, const std::vector<ScreenItem>& items);

private:
    friend class Canvas;

    std::vector<Handle<Canvas>> canvases;
    Lifetime lifetime;
};

} // namespace Engine
