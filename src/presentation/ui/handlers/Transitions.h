#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "presentation/ui/TransitionMode.h"

namespace Project {

/// The timing of a transition, and the modes that it is for.
struct TransitionInfo {
    void Describe(Fields& fields);
    bool IsInstant() const { return delay <= 0 && duration <= 0; }
    /// Gives a tween this ease and delay, and keeps it paused for restarting.
    Tween Prepare(const Tween& tween) const;

    Ease ease = Ease::OutQuad;
    float duration = 0.2f;
    float delay = 0;
    TransitionMode mode = TransitionMode::Any;
};

/// A transition that has to be switched on.
struct Transition : TransitionInfo {
    void Describe(Fields& fields);
    bool CanHandle(TransitionMode transitionMode) const { return enable && HasAny(mode, transitionMode); }

    bool enable = false;
};

/// One way of bringing an element in or out, of which a handler may have several.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual void Play() = 0;
    /// Stops it where it is.
    virtual void Interrupt() = 0;
    virtual bool CanHandle(TransitionMode transitionMode) const = 0;
};

/// A transition whose tween is made once and replayed.
class TweenTransition : public ITransition {
public:
    void Interrupt() override { tween.Pause(); }
    bool CanHandle(TransitionMode transitionMode) const override { return HasAny(info.mode, transitionMode); }

    TransitionInfo info;

protected:
    virtual Tween BaseTween() const = 0;
    void Restart();

private:
    Tween tween;
};

/// Fades a group in.
class CanvasGroupShowTransition final : public TweenTransition {
public:
    void Describe(Fields& fields);
    void Play() override;

    Handle<CanvasGroup> canvasGroup;

private:
    Tween BaseTween() const override;
};

/// Fades a group out.
class CanvasGroupHideTransition final : public TweenTransition {
public:
    void Describe(Fields& fields);
    void Play() override;

    Handle<CanvasGroup> canvasGroup;

private:
    Tween BaseTween() const override;
};

/// Scales an object evenly.
class ScaleTweenTransition final : public TweenTransition {
public:
    void Describe(Fields& fields);
    void Play() override;

    float from = 1;
    float to = 1;
    Handle<SceneObject> transform;

private:
    Tween BaseTween() const override;
};

} // namespace Project
