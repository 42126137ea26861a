/*
 * Builds one tween from fields read out of content and runs it on the component's own object. The
 * tween is made, paused, by the first call that needs it, and `OnStart` plays it only if nothing
 * has made it by then. `Begin` turns the kind into a function from eased progress to a pose,
 * around the pose it finds when called: as the tween is made if `from` is set, otherwise when the
 * tween first moves.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// At exactly 1 it hands over `end` itself, free of rounding. Progress beyond 0 to 1 is let
// through, so an overshooting ease passes the end.
Tweens::Apply Between(Vec3 start, Vec3 end, std::function<void(Vec3)> set) {
    return [=, set = std::move(set)](float t) { set(t == 1 ? end : start + (end - start) * t); };
}

template <class Faded>
Tweens::Apply Fade(Handle<Faded> faded, const std::optional<Vec3>& from, Vec3 to) {
    return Between(from.value_or(Vec3(faded->Alpha())), to, [faded](Vec3 alpha) { faded->SetAlpha(alpha.x); });
}

/// A rectangle moves by its anchored position, so that it still follows a change of layout.
Tweens::Apply Move(SceneObject& object, Vec3 from, Vec3 to) {
    if (const auto rect = object.Get<RectTransform>()) {
        const Vec3 rest(rect->AnchoredPosition(), 0);
        return Between(rest + from, rest + to, [rect](Vec3 value) { rect->SetAnchoredPosition(value); });
    }
    const Vec3 rest = object.LocalPosition();
    return Between(rest + from, rest + to, [&object](Vec3 value) { object.SetLocalPosition(value); });
}

} // namespace

void TweenAnimation::Describe(Fields& fields) {
    fields("kind", kind);
    fields.Optional("from", from);
    fields("to", to);
    fields.Optional("duration", duration);
    fields.Optional("delay", delay);
    fields.Optional("ease", ease);
    fields.Optional("curve", curve);
    fields.Optional("loops", loops);
    fields.Optional("loopType", loopType);
    fields.Optional("vibrato", vibrato);
    fields.Optional("elasticity", elasticity);
    fields.Optional("autoPlay", autoPlay);
}

const Tween& TweenAnimation::GetTween() {
    if (tween) return tween;

    std::function<Tweens::Apply()> begin = [this] { return Begin(); };
    if (from) {
        // What comes from somewhere else must wait out its delay there.
        const Tweens::Apply apply = Begin();
        // Shows the start at once. `begin` must then hand back this same function: a second
        // `Begin` would take the moved pose for the rest pose and add `from` twice.
        apply(0);
        begin = [apply] { return apply; };
        showStart = [apply] { apply(0); };
    }
    if (kind == TweenKind::PunchPosition || kind == TweenKind::PunchScale) {
        tween = Tweens::Punch(duration, vibrato, elasticity, begin);
    } else {
        tween = Tweens::Custom(duration, begin).SetEase(ease);
    }
    // Set last, so a curve replaces the ease, and the only easing field that reaches a punch.
    if (curve) tween.SetEase(*curve);
    tween.SetDelay(delay).SetLoops(loops, loopType).SetTarget(*this).Keep().Pause();
    return tween;
}

void TweenAnimation::Restart() {
    GetTween().Restart();
    // The delay runs again, so the object is put back at `from` for that wait.
    if (showStart) showStart();
}

void TweenAnimation::OnStart() {
    // One that was paused or completed before its object started stays so.
    if (autoPlay && !tween) Play();
}

Tweens::Apply TweenAnimation::Begin() {
    SceneObject& object = Object();
    const auto scale = [&object](Vec3 value) { object.SetLocalScale(value); };
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::PunchPosition: return Move(object, from.value_or(Vec3(0)), to);
        case TweenKind::Turn:
            // The turn is multiplied on the right of the rest rotation, so it is about the
            // object's own axes.
            return Between(from.value_or(Vec3(0)), to, [&object, rest = object.LocalRotation()](Vec3 degrees) {
                object.SetLocalRotation(rest * Euler(degrees));
            });
        case TweenKind::Scale: return Between(from.value_or(object.LocalScale()), to, scale);
        // Punch progress returns to 0, so a scale of 1 with `to` at 0.2 peaks near 1.2 and ends at
        // 1. `from` plays no part.
        case TweenKind::PunchScale: return Between(object.LocalScale(), object.LocalScale() + to, scale);
        case TweenKind::Fade: break;
    }
    if (const auto group = object.Get<CanvasGroup>()) return Fade(group, from, to);
    return Fade(object.Get<Graphic>(), from, to);
}

} // namespace Engine
