/*
 * Keeps two columns of buttons in step with the states of four promotions: invokers for those on
 * offer and indicators for those that are active. OnShow parks the buttons at their hide positions
 * and subscribes to the promotions that exist, after which OnPromotionState turns each state into
 * SlideIn or SlideOut. A column's elements list holds the buttons on show in order of arrival, and
 * a button's index there is also the index of its place. The two must change together, or buttons
 * would overlap or leave gaps.
 */
#include "screens/promotions/RewardedPromotionsPanel.h"

#include <algorithm>
#include <stdexcept>

#include "app/Game.h"
#include "screens/promotions/PromotionContext.h"
#include "world/cities/City.h"
#include "world/entrances/EntranceZone.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/promotions/GalleyWithGladiators.h"
#include "world/promotions/Patron.h"

namespace Project {

namespace {

/// Stops the element where it is.
Handle<RectTransform> Halt(UIElement& element) {
    const auto rect = element.Object().Get<RectTransform>();
    // A slide still running would go on writing the position and undo whatever the caller sets
    // next.
    Tweens::Kill(*rect);
    return rect;
}

void Put(UIElement& element, const RectTransform& place) {
    Halt(element)->SetAnchoredPosition(place.AnchoredPosition());
}

Tween Slide(UIElement& element, const RectTransform& place, float duration, Ease ease) {
    // Halting leaves the element where it was, so a slide that interrupts another starts from that
    // point without a jump.
    const auto rect = Halt(element);
    const auto get = [rect] { return rect->AnchoredPosition(); };
    const auto set = [rect](Vec2 position) { rect->SetAnchoredPosition(position); };
    return Tweens::To(*rect, get, set, place.AnchoredPosition(), duration).SetEase(ease);
}

} // namespace

void RewardedPromotionsPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("galley", galley);
    fields("patron", patron);
    fields("fastEntrance", fastEntrance);
    fields("fastTrainings", fastTrainings);
    fields("positions", invokers.places);
    fields("fastEntranceIndicator", fastEntranceIndicator);
    fields("fastTrainingsIndicator", fastTrainingsIndicator);
    fields("indicatorPositions", indicators.places);
    fields.Optional("showDuration", showDuration);
    fields.Optional("showEase", showEase);
    fields.Optional("hideDuration", hideDuration);
    fields.Optional("hideEase", hideEase);
    fields.Optional("shiftDuration", shiftDuration);
    fields.Optional("shiftDelay", shiftDelay);
    fields.Optional("shiftEase", shiftEase);
}

void RewardedPromotionsPanel::OnShow(const Context&, TransitionMode) {
    // Both lists must be empty before Follow, because SlideIn takes a listed element to be in
    // place already and would not move it.
    invokers.elements.clear();
    indicators.elements.clear();
    PlaceToHidePositions();
    Follow(Game::FindGalleyWithGladiators(), galley);
    Follow(Game::FindPatronMechanicBehaviour(), patron);
    Follow(Game::FindEntranceZone(), fastEntrance, fastEntranceIndicator);
    Follow(Game::City().FastTrainingsPromotion(), fastTrainings, fastTrainingsIndicator);
}

void RewardedPromotionsPanel::OnHide(TransitionMode) {
    PlaceToHidePositions();
    for (Column* column : {&invokers, &indicators}) {
        // The list is emptied before the first Hide, so the loop walks its own copy and the column
        // already counts as empty.
        for (const auto& element : std::exchange(column->elements, {})) element->Hide();
    }
}

void RewardedPromotionsPanel::PlaceToHidePositions() {
    // These indices only spread the parked buttons out; the place a button later takes depends on
    // its arrival. Content must supply at least four invoker places and two indicator places, or
    // at() throws.
    Put(*galley, *invokers.places.at(0).hidePosition);
    Put(*patron, *invokers.places.at(1).hidePosition);
    Put(*fastEntrance, *invokers.places.at(2).hidePosition);
    Put(*fastTrainings, *invokers.places.at(3).hidePosition);
    Put(*fastEntranceIndicator, *indicators.places.at(0).hidePosition);
    Put(*fastTrainingsIndicator, *indicators.places.at(1).hidePosition);
}

void RewardedPromotionsPanel::Follow(const Context& promotion, Handle<UIElement> invoker, Handle<UIElement> indicator) {
    const IRewardedPromotionSource* source = PromotionOf(promotion);
    // A promotion that does not exist is not followed, and its button stays parked.
    if (!source) return;
    source->State.UntilPurge(*this).Subscribe(
        [=, this](PromotionState state) { OnPromotionState(invoker, indicator, promotion, state); });
}

void RewardedPromotionsPanel::OnPromotionState(const Handle<UIElement>& invoker, const Handle<UIElement>& indicator,
                                               const Context& promotion, PromotionState state) {
    switch (state) {
        case PromotionState::Available: SlideIn(invokers, invoker, promotion); break;
        case PromotionState::NotAvailable:
        case PromotionState::Active:
        case PromotionState::Cooldown: SlideOut(invokers, invoker); break;
        default: throw std::out_of_range("state");
    }
    // The galley and the patron are followed without an indicator, so they end here.
    if (!indicator) return;
    state == PromotionState::Active ? SlideIn(indicators, indicator, promotion) : SlideOut(indicators, indicator);
}

void RewardedPromotionsPanel::SlideIn(Column& column, const Handle<UIElement>& element, const Context& promotion) {
    element->Show(promotion);
    // A repeated state shows the element again but gives it no second place and does not restart
    // its slide.
    if (std::ranges::count(column.elements, element) > 0) return;

    // The size before the push is the first free place: with two buttons listed, the third gets
    // places[2]. If no place is left, at() throws before the list changes.
    const PromotionPositionInfo& place = column.places.at(column.elements.size());
    column.elements.push_back(element);
    // The button may have been parked beside another place, so it first jumps to the hide position
    // of the one it now takes.
    Put(*element, *place.hidePosition);
    Slide(*element, *place.showPosition, showDuration, showEase);
}

void RewardedPromotionsPanel::SlideOut(Column& column, const Handle<UIElement>& element) {
    element->Hide();
    const auto found = std::ranges::find(column.elements, element);
    if (found == column.elements.end()) return;

    // Taken before the erase, which invalidates the iterator.
    const auto gap = static_cast<std::size_t>(found - column.elements.begin());
    column.elements.erase(found);
    Slide(*element, *column.places[gap].hidePosition, hideDuration, hideEase);
    // Those behind the gap each move up one place. If B leaves A, B, C, the gap is 1, B slides to
    // the hide position of places[1], and C, now at index 1, slides to its show position. By
    // default the delay equals hideDuration, so B is out before C moves in.
    for (std::size_t i = gap; i < column.elements.size(); ++i) {
        Slide(*column.elements[i], *column.places[i].showPosition, shiftDuration, shiftEase).SetDelay(shiftDelay);
    }
}

} // namespace Project
