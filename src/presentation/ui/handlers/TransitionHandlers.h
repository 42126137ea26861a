#pragma once

#include "presentation/ui/ElementHandlers.h"
#include "presentation/ui/handlers/Transitions.h"

// Wherever these are given no group, object or rectangle, they work on that of their own object.

namespace Project {

/// Plays the last of its transitions that fits the mode, and stops those that don't.
class TransitionsShowHideHandler : public Behaviour, public IElementShowHandler, public IElementHideHandler {
public:
    bool CanHandleShow(TransitionMode mode) const override;
    bool CanHandleHide(TransitionMode mode) const override;
    void OnShow(UIElement&, TransitionMode mode) override;
    void OnHide(UIElement&, TransitionMode mode) override;

    using Transitions = std::vector<ITransition*>;

protected:
    virtual Transitions ShowHandlers() const = 0;
    virtual Transitions HideHandlers() const = 0;
};

/// Scales the element in and out.
class ScaleShowHideHandler final : public TransitionsShowHideHandler {
public:
    void Describe(Fields& fields) override;
    /// Aims every transition at its own object.
    void SetThisTransform();

private:
    Transitions ShowHandlers() const override;
    Transitions HideHandlers() const override;

    mutable std::vector<ScaleTweenTransition> show;
    mutable std::vector<ScaleTweenTransition> hide;
};

/// Fades the element in and out, differently for different modes.
class CanvasGroupShowHideHandlerV2 final : public TransitionsShowHideHandler {
public:
    void Describe(Fields& fields) override;

private:
    Transitions ShowHandlers() const override;
    Transitions HideHandlers() const override;

    mutable std::vector<CanvasGroupShowTransition> showTransitions;
    mutable std::vector<CanvasGroupHideTransition> hideTransitions;
};

/// A handler with one transition for each direction.
class TwoWayTransitionHandler : public Behaviour, public IElementShowHandler, public IElementHideHandler {
public:
    void Describe(Fields& fields) override;
    bool CanHandleShow(TransitionMode mode) const override { return showTransition.CanHandle(mode); }
    bool CanHandleHide(TransitionMode mode) const override { return hideTransition.CanHandle(mode); }

protected:
    Transition showTransition;
    Transition hideTransition;
};

/// Fades the element in and out.
class CanvasGroupShowHideHandler final : public TwoWayTransitionHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;
    void OnHide(UIElement&, TransitionMode) override;

private:
    template <class Fade>
    void Play(Fade& fade, const Transition& transition, ITransition& opposite);

    Handle<CanvasGroup> canvasGroup;
    CanvasGroupShowTransition fadeIn;
    CanvasGroupHideTransition fadeOut;
};

/// Where a rectangle hangs in its parent.
struct AnchorsInfo {
    static AnchorsInfo Create(const RectTransform& target) { return {target.AnchorMin(), target.AnchorMax()}; }
    void Describe(Fields& fields);

    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
};

/// Slides the element in from `hideAnchors` to `showAnchors`, and out to `showToHide`.
class AnchorsTransitionShowHideHandler final : public TwoWayTransitionHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;
    void OnHide(UIElement&, TransitionMode) override;

    // These take the rectangle's present anchors, for slides that have not played yet.
    void BakeHideAnchors() { hideAnchors = AnchorsInfo::Create(Target()); }
    void BakeShowAnchors() { showAnchors = AnchorsInfo::Create(Target()); }
    void BakeShowToHideAnchors() { showToHide = AnchorsInfo::Create(Target()); }

private:
    RectTransform& Target();
    void Slide(Tween& sequence, const Transition& transition, const AnchorsInfo& from, const AnchorsInfo& to);

    Handle<RectTransform> rectTransform;
    AnchorsInfo hideAnchors;
    AnchorsInfo showAnchors;
    AnchorsInfo showToHide;
    Tween showSequence;
    Tween hideSequence;
};

} // namespace Project
