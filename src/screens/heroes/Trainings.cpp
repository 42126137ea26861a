/*
 * Shows how many trainings remain and offers more for gems or a video. The panel keeps its count
 * up to date and opens the popup, which redraws its offers whenever the same count changes, so a
 * purchase needs no redraw of its own. Each video offer carries a new handler that brings the
 * result back: success adds trainings through the controller, failure makes the offer again.
 */
#include "screens/heroes/Trainings.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/ads/RewardedAds.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PaymentButtons.h"
#include "visitors/heroes/TrainingsController.h"

namespace Project {

/// Hears how one video went. A popup that has closed since takes no notice.
class TrainingsPopup::TrainingsHandler final : public RewardedAdHandler {
public:
    explicit TrainingsHandler(Handle<TrainingsPopup> panel) : panel(std::move(panel)) {}

    Project::AdSource AdSource() const override { return Project::AdSource::Trainings; }

    void OnSuccess() override {
        // A handler serves a single video, so it withdraws itself before it looks at the popup.
        // OfferVideo creates a new one for the next try.
        SetAvailable(false);
        if (panel && panel->IsShowing()) Game::TrainingsController().AddForAds();
    }

    void OnFail() override {
        SetAvailable(false);
        // A failed video adds no trainings, so no change of the count calls Refresh, and the offer
        // has to be renewed here.
        if (panel && panel->IsShowing()) panel->OfferVideo();
    }

private:
    Handle<TrainingsPopup> panel;
};

void TrainingsPopup::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("plusText", plusText);
    fields("plusTrainingsText", plusTrainingsText);
    fields("adsButton", adsButton);
    fields("gemsButton", gemsButton);
    fields.Optional("gemsButtonX", gemsButtonX);
}

void TrainingsPopup::OnShow(const Context&, TransitionMode) {
    TrainingsController& trainings = Game::TrainingsController();
    // Puts the size of the pack in place of the Amount mark: with 5 trainings to add, "+[amount]"
    // would read "+5".
    plusText->Set(plusTrainingsText.Localize({{Amount, std::to_string(trainings.TrainingsToAdd())}}));
    trainings.TrainingsRemained().UntilPurge(*this).Subscribe([this] { Refresh(); });
    gemsButton->OnClick().UntilPurge(*this).Subscribe([] { Game::TrainingsController().BuyForGems(); });
}

void TrainingsPopup::OnHide(TransitionMode) {
    adsButton->Hide();
    gemsButton->Hide();
}

void TrainingsPopup::Refresh() {
    const TrainingsController& trainings = Game::TrainingsController();
    const bool withVideo = trainings.CanGetTrainingsForAds();

    gemsButton->Show(trainings.TrainingsForGemsCost());
    const auto gemsRect = gemsButton->Object().Get<RectTransform>();
    // Only x moves, and y stays as laid out. Beside the video button x is gemsButtonX, alone it is
    // 0.
    gemsRect->SetAnchoredPosition({withVideo ? gemsButtonX : 0, gemsRect->AnchoredPosition().y});

    adsButton->Object().SetActive(withVideo);
    if (withVideo) return OfferVideo();
    adsButton->Hide();
}

void TrainingsPopup::OfferVideo() {
    adsButton->Show(std::make_shared<TrainingsHandler>(this));
}

void TrainingsPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("remainedText", remainedText);
    fields("trainingsPopup", trainingsPopup);
    fields("addTrainingsButton", addTrainingsButton);
    fields("heroesTrainings", heroesTrainings);
}

void TrainingsPanel::OnShow(const Context&, TransitionMode) {
    // The popup starts closed each time the panel is shown, whatever state it was left in.
    trainingsPopup->Hide(TransitionMode::Force);
    addTrainingsButton->Clicked.UntilPurge(*this).Subscribe([this] { trainingsPopup->Show(); });

    TrainingsController& trainings = Game::TrainingsController();
    // The count is live, but the cap is captured here and holds until the next show. With 3 left
    // of 10, the label is followed by "3/10".
    trainings.TrainingsRemained().UntilPurge(*this).Subscribe([this, cap = trainings.TrainingsCap()](int remained) {
        remainedText->Set(fmt::format("{} {}/{}", heroesTrainings.Localize(), remained, cap));
    });
}

} // namespace Project
