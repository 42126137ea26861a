/*
 * Drives decorations from an element's show and hide: tweens, particles and gradient colours. The
 * tween handlers share one helper that restarts a list. The particle handler instead subscribes to
 * every frame at a show, and compares two rectangles until the hide ends the subscription.
 */
#include "presentation/ui/handlers/DecorationHandlers.h"

#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"

namespace Project {
namespace {

void Restart(std::vector<Handle<TweenAnimation>>& animations, const SceneObject& owner) {
    // What is found is kept in the handler's own list, so the search runs once unless it finds
    // nothing, and animations added later are not picked up.
    if (animations.empty()) animations = owner.GetAllInChildren<TweenAnimation>(Inactive::Include);
    for (const auto& animation : animations) animation->Restart();
}

} // namespace

void TweenShowHandler::Describe(Fields& fields) {
    ElementShowHandler::Describe(fields);
    fields.Optional("tweenAnimations", tweenAnimations);
}

void TweenShowHandler::OnShow(UIElement&, TransitionMode) {
    Restart(tweenAnimations, Object());
}

void TweenHideHandler::Describe(Fields& fields) {
    ElementHideHandler::Describe(fields);
    fields.Optional("tweenAnimations", tweenAnimations);
}

void TweenHideHandler::OnHide(UIElement&, TransitionMode) {
    Restart(tweenAnimations, Object());
}

void OverlapShowHideHandler::Describe(Fields& fields) {
    fields("particles", particles);
    fields("rectTransform", rectTransform);
    fields("frame", frame);
}

void OverlapShowHideHandler::OnShow(UIElement&, TransitionMode) {
    sub = Frame::Every().Subscribe([this] { SetParticlesActive(Overlaps(*rectTransform, *frame)); }).AddTo(*this);
}

void OverlapShowHideHandler::OnHide(UIElement&, TransitionMode) {
    // Disposed first, so that no later frame switches the particles on again.
    sub.Dispose();
    SetParticlesActive(false);
}

void OverlapShowHideHandler::SetParticlesActive(bool active) const {
    for (const auto& each : particles) each->SetActive(active);
}

bool Overlaps(RectTransform& target, RectTransform& area) {
    const Rect a = target.WorldRect();
    const Rect b = area.WorldRect();
    // Strict on both axes: x from 0 to 10 against 10 to 20 fails, as 10 > 10 is false. World space
    // lets the two have different parents.
    return a.max.x > b.min.x && b.max.x > a.min.x && a.max.y > b.min.y && b.max.y > a.min.y;
}

void UiGradientShowHandler::Describe(Fields& fields) {
    ElementShowHandler::Describe(fields);
    fields("gradient", gradient);
    fields.Optional("color1", color1);
    fields.Optional("color2", color2);
}

void UiGradientShowHandler::OnShow(UIElement&, TransitionMode) {
    gradient->SetColour1(color1);
    gradient->SetColour2(color2);
}

} // namespace Project
