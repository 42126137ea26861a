#pragma once

#include "app/localization/LocalizableText.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "visitors/adventures/Adventure.h"

namespace Project {

/// The lower part of a card on offer: its rewards, and how long the offer stands.
class AvailableAdventureState final : public TypedUIElement<AdventurePtr>, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

private:
    void OnShow(const AdventurePtr& adventure) override;
    void OnHide(TransitionMode) override;

    Handle<UIElement> rewardedInfoPanel;
    Handle<Text> bestBeforeText;
    Handle<TimerText> expirationTimer;
    LocalizableText bestBefore;
    LocalizableText rightAway;
};

/// The lower part of a card under way: its rewards, and the time until the heroes return.
class InProgressAdventureState final : public TypedUIElement<AdventurePtr>, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return {inProgress.LocalizationKeyValue()}; }

private:
    void OnShow(const AdventurePtr& adventure) override;
    void OnHide(TransitionMode) override;

    Handle<UIElement> rewardsInfoPanel;
    Handle<Text> stateText;
    LocalizableText inProgress;
    Handle<TimerText> timerText;
};

/// The lower part of a finished card: the way to its results.
class ClaimAdventureState final : public TypedUIElement<AdventurePtr> {
public:
    void Describe(Fields& fields) override;
    const AdventurePtr& GetAdventure() const { return adventure; }

private:
    void OnShow(const AdventurePtr& context) override;
    void OnHide(TransitionMode) override { adventure.reset(); }

    Handle<Button> toResultsButton;
    AdventurePtr adventure;
};

/// The duration and the start button of an unfolded card. Hiding it sends the picked heroes home.
class AvailableExpandedAdventureState final : public TypedUIElement<AdventurePtr> {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnShow(const AdventurePtr& context) override;
    void OnHide(TransitionMode) override;

    Handle<Text> durationText;
    Handle<Button> startButton;
    AdventurePtr adventure;
};

/// The speed-up button of an unfolded card.
class InProgressExpandedAdventureState final : public TypedUIElement<AdventurePtr> {
public:
    void Describe(Fields& fields) override;
    const AdventurePtr& GetAdventure() const { return adventure; }

private:
    void OnShow(const AdventurePtr& context) override;
    void OnHide(TransitionMode) override;

    Handle<Button> speedUpButton;
    AdventurePtr adventure;
};

} // namespace Project
