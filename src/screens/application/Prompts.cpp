/*
 * Runs three prompts: leaving the game, rating it, and the message shown when no session could
 * start. The first two connect their buttons once and keep them connected. The third picks its
 * text and button from a `TechScreenMode` at each show, so its button subscriptions last only
 * until the next purge.
 */
#include "screens/application/Prompts.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/AppEvents.h"
#include "app/cycle/GameCycleController.h"
#include "app/cycle/TechScreenMode.h"
#include "app/input/InputController.h"
#include "app/session/SessionController.h"
#include "app/startup/AppConfig.h"
#include "engine/content/Fields.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/rate/RateAppController.h"

namespace Project {
namespace {

// Shared by the accepted and the declined event, so both are logged under the same reason.
constexpr auto RateReason = "city_trigger";

} // namespace

void QuitGameScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("quitGameButton", quitGameButton);
}

void QuitGameScreen::OnCreated() {
    GenericUIScreen::OnCreated();
    quitGameButton->Clicked.Subscribe([] { Use<Application>().Quit(); }).AddTo(*this);
}

// Takes the back button only while the screen is up. `HideSelf` has to undo this, or a hidden
// screen would go on receiving it.
void QuitGameScreen::ShowSelf(const Context&, TransitionMode) {
    App::InputController().AddBackButtonHandler(*this);
}

void QuitGameScreen::HideSelf(TransitionMode) {
    App::InputController().RemoveBackButtonHandler(*this);
}

void RateScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("rateButton", rateButton);
}

void RateScreen::OnStart() {
    rateButton->Clicked.Subscribe([this] { Accept(); }).AddTo(*this);
    // Only logs the refusal; this handler does not hide the screen.
    closeButton->Clicked.Subscribe([] { RateEvent(/*accepted*/ false, RateReason).AutoLog(); }).AddTo(*this);
}

// Hides the screen directly rather than by way of `closeButton`, whose handler would log a refusal
// on top of the acceptance.
void RateScreen::Accept() {
    Game::SessionController().RateApp()->OnRateOfferAccepted();
    RateEvent(/*accepted*/ true, RateReason).AutoLog();
    Hide();
}

void TechMessageScreen::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("noInternet", noInternet);
    fields("updateApp", updateApp);
    fields("earlyAccessOver", earlyAccessOver);
    fields("loadFailed", loadFailed);
    fields("text", text);
    fields("retryButton", retryButton);
    fields("openMarketButton", openMarketButton);
}

// A text added to this class has to be listed here as well, or its key is not reported.
std::vector<KeyValue> TechMessageScreen::LocalizationKeyValue() const {
    return {noInternet.LocalizationKeyValue(), updateApp.LocalizationKeyValue(), earlyAccessOver.LocalizationKeyValue(),
            loadFailed.LocalizationKeyValue()};
}

void TechMessageScreen::OnShow(const Context& context, TransitionMode) {
    // Both buttons start out off, because the previous show may have been for another mode; the
    // chosen offer then turns on its own.
    retryButton->Object().SetActive(false);
    openMarketButton->Object().SetActive(false);
    App::InputController().SwitchToRegular();
    switch (context.Require<TechScreenMode>()) {
        case TechScreenMode::NoInternet: return OfferRetry(noInternet);
        case TechScreenMode::LoadFailed: return OfferRetry(loadFailed);
        case TechScreenMode::IncompatibleSave: return OfferUpdate(updateApp);
        case TechScreenMode::ObsoleteVersion: return OfferUpdate(earlyAccessOver);
    }
    // Each case returns, so this is reached only by a value outside the four modes.
    throw std::out_of_range("The tech-message screen has no such mode");
}

void TechMessageScreen::OfferRetry(const LocalizableText& reason) {
    text->Set(reason.Localize());
    retryButton->Object().SetActive(true);
    // Subscribed on each show, hence `UntilPurge`: with a lasting subscription, a second show
    // would make one tap continue twice. `Hide` comes first so that it cannot close a screen that
    // `Continue` may bring up.
    retryButton->Clicked.UntilPurge(*this).Subscribe([this] {
        Hide();
        App::GameCycleController().Continue();
    });
}

void TechMessageScreen::OfferUpdate(const LocalizableText& reason) {
    text->Set(reason.Localize());
    // With no store link the message stands alone, without a button. Opening the store does not
    // hide the screen, so it is still there when the player returns.
    openMarketButton->Object().SetActive(!AppConfig::StoreURL().empty());
    openMarketButton->Clicked.UntilPurge(*this).Subscribe([] { Use<Device>().OpenUrl(AppConfig::StoreURL()); });
}

} // namespace Project
