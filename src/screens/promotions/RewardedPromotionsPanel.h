#pragma once

#include "engine/tween/Tween.h"
#include "presentation/ui/UIElement.h"
#include "screens/promotions/PromotionPositionInfo.h"
#include "world/promotions/IRewardedPromotionSource.h"

namespace Project {

/// A column of the promotions on offer, and a smaller one of those that are running. Buttons take their places in
/// the order of arrival. They and the places must have the same parent and anchors.
class RewardedPromotionsPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    struct Column {
        std::vector<PromotionPositionInfo> places;
        std::vector<Handle<UIElement>> elements;
    };

    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void PlaceToHidePositions();
    void Follow(const Context& promotion, Handle<UIElement> invoker, Handle<UIElement> indicator = {});
    void OnPromotionState(const Handle<UIElement>& invoker, const Handle<UIElement>& indicator,
                          const Context& promotion, PromotionState state);
    void SlideIn(Column& column, const Handle<UIElement>& element, const Context& promotion);
    void SlideOut(Column& column, const Handle<UIElement>& element);

    Handle<UIElement> galley, patron, fastEntrance, fastTrainings;
    Handle<UIElement> fastEntranceIndicator, fastTrainingsIndicator;
    Column invokers;
    Column indicators;
    float showDuration = 0.4f;
    Ease showEase = Ease::OutBack;
    float hideDuration = 0.4f;
    Ease hideEase = Ease::InBack;
    float shiftDuration = 0.4f;
    float shiftDelay = 0.4f;
    Ease shiftEase = Ease::OutBack;
};

} // namespace Project
