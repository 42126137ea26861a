#pragma once

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "presentation/ui/ElementHandlers.h"

namespace Project {

/// Restarts animations at a show: those listed, or else all within its object.
class TweenShowHandler final : public ElementShowHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;

private:
    std::vector<Handle<TweenAnimation>> tweenAnimations;
};

/// The same at a hide.
class TweenHideHandler final : public ElementHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnHide(UIElement&, TransitionMode) override;

private:
    std::vector<Handle<TweenAnimation>> tweenAnimations;
};

/// Keeps particles switched on only while their part of a list is within its frame.
class OverlapShowHideHandler final : public ElementShowHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;
    void OnHide(UIElement&, TransitionMode) override;

private:
    void SetParticlesActive(bool active) const;

    std::vector<Handle<SceneObject>> particles;
    Handle<RectTransform> rectTransform;
    Handle<RectTransform> frame;
    Subscription sub;
};

/// Rectangles that only touch do not overlap.
bool Overlaps(RectTransform& target, RectTransform& area);

/// Gives a gradient the element's colours.
class UiGradientShowHandler final : public ElementShowHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;

private:
    Handle<UiGradient> gradient;
    Colour color1;
    Colour color2;
};

/// Hears from below that a layout has gone stale.
class IRebuildLayoutHandler {
public:
    virtual ~IRebuildLayoutHandler() = default;
    virtual void Rebuild() = 0;
};

/// Lays its own rectangle out at once when asked.
class RebuildLayoutHandler final : public UiBehaviour, public IRebuildLayoutHandler {
public:
    void Rebuild() override { Transform().RebuildLayout(); }
};

} // namespace Project
