/*
 * Plays and stops transitions as an element shows or hides. One family of handlers keeps a list of
 * transitions for each direction: an overridden method hands them out as pointers, and shared code
 * picks one by mode. The other has a single transition for each direction, whose settings go to a
 * fade or an anchor slide. In both, the opposite direction is stopped before the new one plays,
 * since the two may drive the same target.
 */
#include "presentation/ui/handlers/TransitionHandlers.h"

#include "engine/content/Fields.h"

namespace Project {
namespace {

using Transitions = TransitionsShowHideHandler::Transitions;

bool AnyFits(const Transitions& transitions, TransitionMode mode) {
    return std::ranges::any_of(transitions, [mode](const ITransition* each) { return each->CanHandle(mode); });
}

void PlayLastFitting(const Transitions& transitions, const Transitions& opposite, TransitionMode mode) {
    for (ITransition* each : opposite) each->Interrupt();
    ITransition* chosen = nullptr;
    for (ITransition* each : transitions) {
        if (each->CanHandle(mode)) {
            // A later fit replaces an earlier one: if entries 0 and 2 fit, 2 plays and 1 is
            // interrupted. Playing waits until the loop ends, so that no interrupt comes after it.
            chosen = each;
        } else {
            each->Interrupt();
        }
    }
    if (chosen) chosen->Play();
}

/// Lists transitions, giving `own` to those that have no target.
template <class T, class Target>
Transitions Aimed(std::vector<T>& transitions, Handle<Target> T::*target, const Handle<Target>& own) {
    Transitions list;
    for (T& each : transitions) {
        // The target is written into the handler's own transition and stays set for later calls,
        // which is why the lists are mutable although the callers are const.
        if (!(each.*target)) each.*target = own;
        // These pointers lead into the vector and hold only until it is resized, so the list is
        // built anew for each call.
        list.push_back(&each);
    }
    return list;
}

} // namespace

bool TransitionsShowHideHandler::CanHandleShow(TransitionMode mode) const {
    return AnyFits(ShowHandlers(), mode);
}

bool TransitionsShowHideHandler::CanHandleHide(TransitionMode mode) const {
    return AnyFits(HideHandlers(), mode);
}

void TransitionsShowHideHandler::OnShow(UIElement&, TransitionMode mode) {
    PlayLastFitting(ShowHandlers(), HideHandlers(), mode);
}

void TransitionsShowHideHandler::OnHide(UIElement&, TransitionMode mode) {
    PlayLastFitting(HideHandlers(), ShowHandlers(), mode);
}

void ScaleShowHideHandler::Describe(Fields& fields) {
    fields.Optional("show", show);
    fields.Optional("hide", hide);
}

// Unlike Aimed, this also replaces targets that were already set.
void ScaleShowHideHandler::SetThisTransform() {
    for (ScaleTweenTransition& each : show) each.transform = &Object();
    for (ScaleTweenTransition& each : hide) each.transform = &Object();
}

Transitions ScaleShowHideHandler::ShowHandlers() const {
    return Aimed(show, &ScaleTweenTransition::transform, Handle(&Object()));
}

Transitions ScaleShowHideHandler::HideHandlers() const {
    return Aimed(hide, &ScaleTweenTransition::transform, Handle(&Object()));
}

void CanvasGroupShowHideHandlerV2::Describe(Fields& fields) {
    fields.Optional("showTransitions", showTransitions);
    fields.Optional("hideTransitions", hideTransitions);
}

Transitions CanvasGroupShowHideHandlerV2::ShowHandlers() const {
    return Aimed(showTransitions, &CanvasGroupShowTransition::canvasGroup, Object().Get<CanvasGroup>());
}

Transitions CanvasGroupShowHideHandlerV2::HideHandlers() const {
    return Aimed(hideTransitions, &CanvasGroupHideTransition::canvasGroup, Object().Get<CanvasGroup>());
}

void TwoWayTransitionHandler::Describe(Fields& fields) {
    fields.Optional("showTransition", showTransition);
    fields.Optional("hideTransition", hideTransition);
}

void CanvasGroupShowHideHandler::Describe(Fields& fields) {
    TwoWayTransitionHandler::Describe(fields);
    fields.Optional("canvasGroup", canvasGroup);
}

template <class Fade>
void CanvasGroupShowHideHandler::Play(Fade& fade, const Transition& transition, ITransition& opposite) {
    opposite.Interrupt();
    fade.info = transition;
    // Must be set before Play, which uses the group at once.
    fade.canvasGroup = canvasGroup ? canvasGroup : Object().Get<CanvasGroup>();
    fade.Play();
}

void CanvasGroupShowHideHandler::OnShow(UIElement&, TransitionMode) {
    Play(fadeIn, showTransition, fadeOut);
}

void CanvasGroupShowHideHandler::OnHide(UIElement&, TransitionMode) {
    Play(fadeOut, hideTransition, fadeIn);
}

void AnchorsInfo::Describe(Fields& fields) {
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
}

void AnchorsTransitionShowHideHandler::Describe(Fields& fields) {
    TwoWayTransitionHandler::Describe(fields);
    fields.Optional("rectTransform", rectTransform);
    fields.Optional("hideAnchors", hideAnchors);
    fields.Optional("showAnchors", showAnchors);
    fields.Optional("showToHide", showToHide);
}

void AnchorsTransitionShowHideHandler::OnShow(UIElement&, TransitionMode) {
    hideSequence.Pause();
    Slide(showSequence, showTransition, hideAnchors, showAnchors);
}

void AnchorsTransitionShowHideHandler::OnHide(UIElement&, TransitionMode) {
    showSequence.Pause();
    Slide(hideSequence, hideTransition, showAnchors, showToHide);
}

// May add a RectTransform to the handler's object, also when one of the Bake methods calls it.
RectTransform& AnchorsTransitionShowHideHandler::Target() {
    return rectTransform ? *rectTransform : *Object().GetOrAdd<RectTransform>();
}

void AnchorsTransitionShowHideHandler::Slide(Tween& sequence, const Transition& transition, const AnchorsInfo& from,
                                             const AnchorsInfo& to) {
    // The anchors are copied in, so a tween once made goes on using those of its first play. With
    // t at 0.25, an anchor going from 1 to 0 stands at 0.75.
    const Tweens::Apply place = [rect = Handle(&Target()), from, to](float t) {
        rect->SetAnchors(glm::mix(from.anchorMin, to.anchorMin, t), glm::mix(from.anchorMax, to.anchorMax, t));
    };
    Tweens::Kill(Target());
    // Puts the rectangle at its start now, as the tween may have a delay. Wherever an earlier
    // slide stopped, this one begins at its first anchors.
    place(0);
    if (!sequence)
        sequence = transition.Prepare(Tweens::Custom(transition.duration, [place] { return place; })).AddTo(*this);
    sequence.Restart();
}

} // namespace Project
