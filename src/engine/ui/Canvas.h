#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

NAMED_ENUM(CanvasSpace, int, Screen, World);
/// `Expand` keeps the whole reference size on the screen; `Height` keeps only its height.
NAMED_ENUM(CanvasScaling, int, Expand, Height);

/// The top of a tree of rectangles: over the screen, or standing in the world and drawn under all screen canvases.
/// Inside another canvas it only hides what is within when disabled, and may sort it apart.
class Canvas final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    bool IsRoot() const { return Transform().Parent() == nullptr; }
    /// Maps world positions within this root canvas to screen pixels; nothing while its camera is off.
    std::optional<Mat4> ToScreen() const;
    /// Gives a screen canvas the screen's size.
    void FitScreen();

    CanvasSpace space = CanvasSpace::Screen;
    CanvasScaling scaling = CanvasScaling::Expand;
    Vec2 referenceSize{1080, 1920};
    /// In the world: drawn upright and flat, however it is turned.
    bool facesCamera = true;
    /// Higher is drawn later and hit first. An inner canvas needs `overrideSorting`, and then escapes masks too.
    int sortingOrder = 0;
    bool overrideSorting = false;

private:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// While this is disabled, pointers pass through everything within its object.
class GraphicRaycaster final : public UiBehaviour {
    void OnCreated() override { Transform().parts.raycaster = this; }
};

/// Fades everything within, and decides whether it takes input.
class CanvasGroup final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// Whether the buttons within work.
    bool interactable = true;
    /// Whether pointers stop at what is within.
    bool blocksRaycasts = true;

private:
    void OnCreated() override { Transform().parts.group = this; }

    float alpha = 1;
};

/// Clips everything within to its rectangle.
class Mask final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Whether the graphic on its own object is drawn.
    bool showGraphic = true;

private:
    void OnCreated() override { Transform().parts.mask = this; }
};

/// Keeps its rectangle out of the screen's notches and rounded corners.
class SafeArea final : public UiBehaviour {
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;
};

} // namespace Engine
