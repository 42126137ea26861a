#pragma once

#include "app/input/InputInterfaces.h"
#include "app/localization/LocalizableText.h"
#include "presentation/ui/UIElement.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Project {

class AdsButton;
class IRewardedPromotionSource;

/// Asks whether the player will watch a video for a promotion, and gives the promotion the answer.
class RewardedPopup : public UIElement, public IBackButtonHandler {
public:
    void Describe(Fields& fields) override;
    void OnBackButton() override { Decline(); }

protected:
    void OnShow(const Context& context, TransitionMode mode) override;
    /// Once the promotion has fixed its reward.
    virtual void ShowReward(const IRewardedPromotionSource& source) = 0;

private:
    class AdHandler;

    void OnStart() override;
    void OnHide(TransitionMode mode) override;
    void Decline();
    void Conclude(bool isRewarded);

    Handle<AdsButton> adsButton;
    Handle<Button> rejectButton;
    Context promotionSource;
};

/// Offers a galley full of gladiators.
class GalleyPopup final : public RewardedPopup, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::GalleyPopup; }
    std::vector<KeyValue> LocalizationKeyValue() const override { return {visitors.LocalizationKeyValue()}; }

private:
    void ShowReward(const IRewardedPromotionSource& source) override;

    LocalizableText visitors;
    Handle<Text> visitorsText;
};

/// Offers the patron's gift. It needs no context, so a tap on the patron himself can open it.
class PatronPopup final : public RewardedPopup {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::PatronPopup; }
    bool CanShow(const Context& context) const override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void ShowReward(const IRewardedPromotionSource& source) override;

    Handle<Text> incomeText;
};

/// Offers a promotion that lasts for a while.
class PromotionPopup final : public RewardedPopup {
public:
    void Describe(Fields& fields) override;

private:
    void ShowReward(const IRewardedPromotionSource& source) override;

    Handle<Text> durationText;
};

} // namespace Project
