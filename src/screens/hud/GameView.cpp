/*
 * Runs the display over the city: balances, the income reward's countdown, shortcuts to offers, a
 * link to another game and the back key. The panels subscribe to the game's values when they are
 * shown and change as those do, with each such subscription tied to the purge of its element. The
 * back key is handled by registering on show and unregistering on hide, and these two must stay
 * paired.
 */
#include "screens/hud/GameView.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/AppEvents.h"
#include "app/input/InputController.h"
#include "app/session/SessionController.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UiManager.h"
#include "presentation/widgets/TimerText.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {

void GameViewElements::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields.Optional("androidPGSButton", androidPGSButton);
}

void GameViewElements::OnBackButton() {
    // Registers again at each press, before the quit element opens, so that whatever handler that
    // element may add comes after this one.
    App::InputController().AddBackButtonHandler(*this);
    UiManager::Instance()->ShowUiElements(UiElementType::QuitGame);
}

void GameViewElements::ShowSelf(const Context&, TransitionMode mode) {
    // The button is an optional field, so a layout may leave it out, and both show and hide check
    // for it.
    if (androidPGSButton) androidPGSButton->Show({}, mode);
    App::InputController().AddBackButtonHandler(*this);
}

void GameViewElements::HideSelf(TransitionMode mode) {
    if (androidPGSButton) androidPGSButton->Hide(mode);
    App::InputController().RemoveBackButtonHandler(*this);
}

void MoneyPanel::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("moneyText", moneyText);
    fields("gemsText", gemsText);
}

void MoneyPanel::ShowSelf(const Context&, TransitionMode) {
    Game::MoneyController().Money.UntilPurge(*this).Subscribe(
        [this](BigNumber money) { moneyText->Set(money.ToString()); });
    Game::GemsController().Gems.UntilPurge(*this).Subscribe([this](int gems) { gemsText->Set(std::to_string(gems)); });
}

void IncomeRewardIndicator::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("background", background);
    fields("timerText", timerText);
}

void IncomeRewardIndicator::OnShow(const Context&, TransitionMode) {
    Game::MasterOfCoins().IncomeReward.UntilPurge(*this).Subscribe(
        [this](bool isRunning) { OnIncomeRewardStatus(isRunning); });
}

void IncomeRewardIndicator::OnHide(TransitionMode) {
    // The reward may still be running when the indicator is hidden, so the timer is let go here
    // too and not only when the reward ends.
    timerText->RemoveTimer();
}

// Background and timer follow the same flag, so an ended reward leaves no empty frame behind.
void IncomeRewardIndicator::OnIncomeRewardStatus(bool isRunning) {
    background->SetEnabled(isRunning);
    if (isRunning) {
        timerText->SetTimer(Game::MasterOfCoins().IncomeRewardTimer());
    } else {
        timerText->RemoveTimer();
    }
}

void PurchasesPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("manager", manager);
    fields("noAds", noAds);
    fields("lamb", lamb);
}

void PurchasesPanel::OnShow(const Context&, TransitionMode) {
    // Ties one shortcut to one ownership flag. The handle is captured by value because the
    // subscription outlives this call. An offer bought while the panel is open loses its shortcut
    // at once, since the flag turns true.
    const auto offerUntil = [this](const Reactive<bool>& owned, const Handle<SceneObject>& shortcut) {
        owned.UntilPurge(*this).Subscribe([shortcut](bool isOwned) { shortcut->SetActive(!isOwned); });
    };
    offerUntil(Game::OfflineIncomeController().HasManager, manager);
    offerUntil(Game::SessionController().AdsController().NoAds, noAds);
    offerUntil(Game::MasterOfCoins().HasLamb, lamb);
}

void UselessButton::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("button", button);
}

void UselessButton::OnStart() {
    button->Clicked.Subscribe([] { OpenStorePage(); }).AddTo(*this);
}

void UselessButton::OnShow(const Context&, TransitionMode) {
    // The empty link is ruled out first, so the device is asked only about a link that exists. The
    // answer is worked out on show and holds until the next one.
    button->Object().SetActive(!Use<Settings>().links.crossPromotion.empty() && !TrundleIsInstalled());
}

bool UselessButton::TrundleIsInstalled() {
    // The settings value that OpenStorePage opens as a link is also what the device looks the app
    // up by.
    return Use<Device>().HasApp(Use<Settings>().links.crossPromotion);
}

void UselessButton::OpenStorePage() {
    // The event goes first, since opening the link can take the player out of the game.
    SendTrundleButtonEvent().AutoLog();
    Use<Device>().OpenUrl(Use<Settings>().links.crossPromotion);
}

} // namespace Project
