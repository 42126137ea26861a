/*
 * Interface decorations that follow the showing and hiding of their element. Tween elements build
 * one endless tween on demand, play it when shown and pause it when hidden; the subclasses differ
 * in the tween that they create. The other two drive a list of ready-made animations or a particle
 * system from the same show and hide calls.
 */
#include "presentation/ui/AnimatedElements.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"

namespace Project {

void TweenElement::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields.Optional("startOnStart", startOnStart);
}

const Tween& TweenElement::GetTween() {
    // The tween is kept after it is made, so a later show resumes it where the hide paused it
    // instead of building another.
    if (!tween) tween = CreateTween().AddTo(*this);
    return tween;
}

void TweenElement::OnStart() {
    // Runs without asking whether the element is showing, so content that should wait for a show
    // must turn startOnStart off.
    if (startOnStart) GetTween().Play();
}

void GradientTween::Describe(Fields& fields) {
    TweenElement::Describe(fields);
    fields("gradient", gradient);
    fields("color1", color1);
    fields("color2", color2);
    fields.Optional("duration1", duration1);
}

Tween GradientTween::CreateTween() {
    // The starting colours are read once, when begin is called, and held by the returned function.
    // Reading them at each step would blend from colours that the tween itself has already
    // changed.
    const auto begin = [this]() -> Tweens::Apply {
        return [this, from1 = gradient->Colour1(), from2 = gradient->Colour2()](float t) {
            gradient->SetColour1(Lerp(from1, color1, t));
            gradient->SetColour2(Lerp(from2, color2, t));
        };
    };
    // Yoyo leads back to the starting colours. The tween is made paused, and GetTween's callers
    // play it when it is wanted.
    return Tweens::Custom(duration1, begin).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo).Pause();
}

void RotationPingPong::Describe(Fields& fields) {
    TweenElement::Describe(fields);
    fields("targetRotation", targetRotation);
    fields.Optional("duration", duration);
    fields.Optional("ease", ease);
}

Tween RotationPingPong::CreateTween() {
    // Takes off whole turns, so that the swing goes the short way: 270 becomes 270 - 360 = -90,
    // and 370 becomes 10. A full 360 becomes 0 and doesn't move.
    const Vec3 shortest = targetRotation - 360.f * glm::round(targetRotation / 360.f);
    return Tweens::RotateBy(Object(), shortest, duration).SetEase(ease).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void RotationTween::Describe(Fields& fields) {
    TweenElement::Describe(fields);
    fields("targetRotation", targetRotation);
    fields.Optional("duration", duration);
}

Tween RotationTween::CreateTween() {
    // The angle is used as it stands, unlike in RotationPingPong, so that 360 remains a full turn.
    return Tweens::RotateBy(Object(), targetRotation, duration).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void ScaleTween::Describe(Fields& fields) {
    TweenElement::Describe(fields);
    fields.Optional("targetScale", targetScale);
    fields.Optional("duration", duration);
}

Tween ScaleTween::CreateTween() {
    const Tween pulse = Tweens::Scale(Object(), targetScale, duration).SetEase(Ease::Linear);
    return pulse.SetLoops(Tween::Forever, LoopType::Yoyo).Pause();
}

void TweenAnimationsUIElement::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields.Optional("onShowAnimations", onShowAnimations);
}

void TweenAnimationsUIElement::FindAll() {
    // Includes inactive children, so that animations on objects switched off at this moment are
    // not missed. The result replaces the list.
    onShowAnimations = Object().GetAllInChildren<TweenAnimation>(Inactive::Include);
}

void TweenAnimationsUIElement::OnShow(const Context&, TransitionMode) {
    // A list once filled is kept, so animations added later join in only after another FindAll.
    if (onShowAnimations.empty()) FindAll();
    for (const auto& animation : onShowAnimations) animation->Restart();
}

void TweenAnimationsUIElement::OnHide(TransitionMode) {
    if (onShowAnimations.empty()) FindAll();
    for (const auto& animation : onShowAnimations) animation->Complete();
}

void ParticlesElement::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("particles", particles);
}

void ParticlesElement::OnEnable() {
    // Covers an element that was shown while its object was inactive, when OnShow left the
    // particles alone.
    if (IsShowing()) particles->Play();
}

void ParticlesElement::OnShow(const Context&, TransitionMode) {
    if (Object().IsActiveInHierarchy()) particles->Play();
}

void ParticlesElement::OnHide(TransitionMode) {
    particles->Stop();
}

} // namespace Project
