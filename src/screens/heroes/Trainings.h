#pragma once

#include "app/localization/LocalizableText.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"

namespace Project {

/// Offers a pack of extra trainings for gems and, while today's tries last, for a video.
class TrainingsPopup final : public UIElement, public ILocalizationKeysSource {
public:
    static constexpr const char* Amount = "[amount]";

    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return {plusTrainingsText.LocalizationKeyValue()}; }

private:
    class TrainingsHandler;

    void OnShow(const Context&, TransitionMode) override;
    void OnHide(TransitionMode) override;
    void Refresh();
    void OfferVideo();

    Handle<Text> plusText;
    LocalizableText plusTrainingsText;
    Handle<AdsButton> adsButton;
    Handle<RegularGemsButton> gemsButton;
    /// Where the gems button stands beside the video button. Alone, it is in the middle.
    float gemsButtonX = -239.5f;
};

/// Counts the trainings that are left today.
class TrainingsPanel final : public UIElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return {heroesTrainings.LocalizationKeyValue()}; }

private:
    void OnShow(const Context&, TransitionMode) override;
    void OnHide(TransitionMode) override { trainingsPopup->Hide(); }

    Handle<Text> remainedText;
    Handle<TrainingsPopup> trainingsPopup;
    Handle<Button> addTrainingsButton;
    LocalizableText heroesTrainings;
};

} // namespace Project
