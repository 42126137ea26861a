/*
 * Fades a canvas group or scales a transform with tweens made at the first play. Unless the change
 * is instant, Play puts the target in its start state and calls Restart, which builds the tween
 * through the class's own BaseTween or reuses the one it has. The target must be set before Play.
 */
#include "presentation/ui/handlers/Transitions.h"

#include "engine/content/Fields.h"

namespace Project {
namespace {

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Tweens::To(
        group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, duration);
}

} // namespace

void TransitionInfo::Describe(Fields& fields) {
    fields.Optional("ease", ease);
    fields.Optional("duration", duration);
    fields.Optional("delay", delay);
    fields.Optional("mode", mode);
}

Tween TransitionInfo::Prepare(const Tween& tween) const {
    // A negative delay counts as none: -1 becomes 0. The tween is left paused until Restart sets
    // it going.
    return tween.SetEase(ease).SetDelay(std::max(delay, 0.f)).Keep().Pause();
}

void Transition::Describe(Fields& fields) {
    fields.Optional("enable", enable);
    TransitionInfo::Describe(fields);
}

void TweenTransition::Restart() {
    // The settings and target are read only here, so changing them does not reach a tween already
    // made.
    if (!tween) tween = info.Prepare(BaseTween());
    tween.Restart();
}

void CanvasGroupShowTransition::Describe(Fields& fields) {
    info.Describe(fields);
    fields.Optional("canvasGroup", canvasGroup);
}

void CanvasGroupShowTransition::Play() {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
    if (info.IsInstant()) return canvasGroup->SetAlpha(1);
    // A group left at 0.4 by a hide cut short drops to 0 and then fades to 1.
    canvasGroup->SetAlpha(0);
    Restart();
}

Tween CanvasGroupShowTransition::BaseTween() const {
    return Fade(*canvasGroup, 1, info.duration);
}

void CanvasGroupHideTransition::Describe(Fields& fields) {
    info.Describe(fields);
    fields.Optional("canvasGroup", canvasGroup);
}

void CanvasGroupHideTransition::Play() {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    // A group already at 0 stays there; without this test the next line would flash it to full.
    if (info.IsInstant() || canvasGroup->Alpha() == 0) return canvasGroup->SetAlpha(0);
    canvasGroup->SetAlpha(1);
    Restart();
}

Tween CanvasGroupHideTransition::BaseTween() const {
    return Fade(*canvasGroup, 0, info.duration);
}

void ScaleTweenTransition::Describe(Fields& fields) {
    info.Describe(fields);
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Optional("transform", transform);
}

void ScaleTweenTransition::Play() {
    // Set before the tween runs, so a delay is spent at the start scale: 0.5 gives (0.5, 0.5, 1).
    transform->SetLocalScale({from, from, 1});
    Restart();
}

Tween ScaleTweenTransition::BaseTween() const {
    return Tweens::Scale(*transform, Vec3(to), info.duration);
}

} // namespace Project
