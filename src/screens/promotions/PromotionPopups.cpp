/*
 * Offers a promotion's reward in exchange for watching a video and passes the player's answer back
 * to the promotion. On showing, the base popup keeps the promotion, lets it settle its decision,
 * has the subclass write the reward text and gives the ads button a new handler. The video's
 * result, the reject button and the back button all end in Conclude, which calls OnReward or
 * OnReject and then hides the popup. Hiding lets go of the promotion, so an empty promotionSource
 * means there is nothing left to answer.
 */
#include "screens/promotions/PromotionPopups.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/ads/RewardedAds.h"
#include "app/analytics/AdEvents.h"
#include "app/input/InputController.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/Glyphs.h"
#include "presentation/widgets/PaymentButtons.h"
#include "screens/promotions/PromotionContext.h"
#include "world/promotions/GalleyWithGladiators.h"
#include "world/promotions/Patron.h"

namespace Project {

/// Serves one showing. Its video may outlast the popup.
class RewardedPopup::AdHandler final : public RewardedAdHandler {
public:
    AdHandler(RewardedPopup& popup, Project::AdSource adSource) : popup(&popup), adSource(adSource) {}

    Project::AdSource AdSource() const override { return adSource; }
    void OnSuccess() override { Finish(true); }
    void OnFail() override { Finish(false); }

private:
    void Finish(bool isWatched) {
        // A handler is spent after one result, good or bad, and says so before the popup reacts.
        SetAvailable(false);
        if (popup) popup->Conclude(isWatched);
    }

    Handle<RewardedPopup> popup;
    Project::AdSource adSource;
};

void RewardedPopup::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("adsButton", adsButton);
    fields("rejectButton", rejectButton);
}

void RewardedPopup::OnStart() {
    rejectButton->Clicked.Subscribe([this] { Decline(); }).AddTo(*this);
}

void RewardedPopup::OnShow(const Context& context, TransitionMode) {
    // The check comes before anything is stored, logged or subscribed, so a wrong context leaves
    // the popup as it was.
    IRewardedPromotionSource* source = PromotionOf(context);
    if (!source) throw std::invalid_argument("A promotion's popup needs its promotion as the context");

    promotionSource = context;
    AdOpenPopupEvent(source->AdSource()).AutoLog();
    // Must run before ShowReward, which reads the reward that the promotion settles here.
    source->OnMakingDecision();
    ShowReward(*source);
    adsButton->Show(std::make_shared<AdHandler>(*this, source->AdSource()));
    App::InputController().AddBackButtonHandler(*this);
}

void RewardedPopup::OnHide(TransitionMode) {
    App::InputController().RemoveBackButtonHandler(*this);
    adsButton->Hide();
    promotionSource = {};
}

void RewardedPopup::Decline() {
    const IRewardedPromotionSource* source = PromotionOf(promotionSource);
    // Without a promotion there is nothing to reject, so neither the event nor the answer is sent.
    if (!source) return;
    AdRejectEvent(source->AdSource()).AutoLog();
    Conclude(false);
}

void RewardedPopup::Conclude(bool isRewarded) {
    // The answer may hide this popup, which lets go of the promotion.
    const Context held = promotionSource;
    // When no promotion is held, neither answer is given and only the Hide below takes effect.
    if (IRewardedPromotionSource* source = PromotionOf(held)) isRewarded ? source->OnReward() : source->OnReject();
    Hide();
}

void GalleyPopup::Describe(Fields& fields) {
    RewardedPopup::Describe(fields);
    fields("visitors", visitors);
    fields("visitorsText", visitorsText);
}

void GalleyPopup::ShowReward(const IRewardedPromotionSource&) {
    // With the visitors text "Gladiators" and 12 to spawn, this reads "Gladiators 12".
    visitorsText->Set(fmt::format("{} {}", visitors.Localize(), Game::GalleyWithGladiators().GladiatorsToSpawn()));
}

void PatronPopup::Describe(Fields& fields) {
    RewardedPopup::Describe(fields);
    fields("incomeText", incomeText);
}

bool PatronPopup::CanShow(const Context&) const {
    const auto patron = Game::FindPatronMechanicBehaviour();
    return patron && !IsShowing() && patron->State.Value() == PromotionState::Available;
}

void PatronPopup::OnShow(const Context&, TransitionMode mode) {
    // The context passed in is ignored. The base gets the current patron instead and throws if
    // there is none.
    RewardedPopup::OnShow(Game::FindPatronMechanicBehaviour(), mode);
}

void PatronPopup::ShowReward(const IRewardedPromotionSource&) {
    // The patron exists here, because the base OnShow has already rejected an empty one from the
    // same lookup.
    const PatronMechanicBehaviour& patron = *Game::FindPatronMechanicBehaviour();
    const std::string gift = patron.RewardCurrency() == Currency::Gems
                                 ? Glyphs::GemSmall + std::to_string(patron.GemsReward())
                                 : patron.CoinsReward().ShortNameWithCoin();
    incomeText->Set(fmt::format("{}: {}", App::CommonLocalizationKeys().Income(), gift));
}

void PromotionPopup::Describe(Fields& fields) {
    RewardedPopup::Describe(fields);
    fields("durationText", durationText);
}

void PromotionPopup::ShowReward(const IRewardedPromotionSource& source) {
    durationText->Set(App::CommonLocalizationKeys().TwoSectionsTime(source.Duration(), false, true));
}

} // namespace Project
