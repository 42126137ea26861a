/*
 * Greets a returning player with the income earned while away, and pays it when the screen closes.
 * The screen switches between a welcome panel and a manager panel, and the back button follows
 * whichever is showing. WelcomeBackPanel fills in the figures and offers a bonus for a video or
 * for gems. Screen and panel each hold the income controller weakly, so neither keeps an ended
 * session's controller alive.
 */
#include "screens/welcome/WelcomeBackScreen.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/ads/RewardedAds.h"
#include "app/input/InputController.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "app/session/SessionController.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PaymentButtons.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {

void WelcomeBackScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("welcomeBackPanel", welcomeBackPanel);
    fields("buyManagerPanel", buyManagerPanel);
    fields("hireButton", hireButton);
    fields("continueButton", continueButton);
    fields("closeBuyManagerButton", closeBuyManagerButton);
}

void WelcomeBackScreen::OnCreated() {
    GenericUIScreen::OnCreated();
    continueButton->Clicked.Subscribe([this] { Continue(); }).AddTo(*this);
    hireButton->Clicked.Subscribe([this] { ToManagerPanel(); }).AddTo(*this);
    closeBuyManagerButton->Clicked.Subscribe([this] { BackToWelcomePanel(); }).AddTo(*this);
}

void WelcomeBackScreen::ShowSelf(const Context&, TransitionMode mode) {
    offer = EntityController::Weak(&Game::OfflineIncomeController());
    // Each showing starts from the welcome panel, whichever one was open last.
    buyManagerPanel->Hide(mode);
    welcomeBackPanel->Show({}, mode);
    App::InputController().AddBackButtonHandler(*this);
}

void WelcomeBackScreen::HideSelf(TransitionMode mode) {
    App::InputController().RemoveBackButtonHandler(*this);
    // A session that is closing has saved the offer unpaid, and makes it again.
    if (const auto income = std::exchange(offer, {}).lock(); income && Game::FindCity()) {
        // The exchange above has emptied `offer`, so a repeated HideSelf neither pays nor touches
        // the session state.
        income->AddIncome();
        Game::SessionController().SetSessionState(SessionState::InGame);
    }
    welcomeBackPanel->Hide(mode);
    buyManagerPanel->Hide(mode);
}

void WelcomeBackScreen::OnBackButton() {
    // From the manager panel the button goes one step back; from the welcome panel it collects the
    // income and closes.
    buyManagerPanel->IsShowing() ? BackToWelcomePanel() : Continue();
}

void WelcomeBackScreen::Continue() {
    // Before the hide, so that the save which that makes has the coins in it.
    if (const auto income = offer.lock()) income->AddIncome();
    // HideSelf calls AddIncome again on the same controller, so this path relies on a second call
    // adding nothing.
    Hide();
}

void WelcomeBackScreen::ToManagerPanel() {
    // A click that arrives when the screen isn't showing must not bring a panel back.
    if (!IsShowing()) return;
    welcomeBackPanel->Hide(TransitionMode::Next);
    buyManagerPanel->Show({}, TransitionMode::Next);
}

void WelcomeBackScreen::BackToWelcomePanel() {
    if (!IsShowing()) return;
    // Removing and adding again makes this the most recently added handler.
    App::InputController().RemoveBackButtonHandler(*this);
    App::InputController().AddBackButtonHandler(*this);
    buyManagerPanel->Hide(TransitionMode::Next);
    welcomeBackPanel->Show({}, TransitionMode::Next);
}

/// A video that ends after the panel has closed changes nothing.
class WelcomeBackPanel::IncreaseOfflineIncome final : public RewardedAdHandler {
public:
    explicit IncreaseOfflineIncome(WelcomeBackPanel& panel) : panel(&panel) {}

    Project::AdSource AdSource() const override { return Project::AdSource::IncreaseOfflineIncome; }

    void OnSuccess() override {
        // Done before the check, so it also happens for a video whose panel has since closed.
        SetAvailable(false);
        const auto income = IsCurrent() ? panel->offlineIncomeController.lock() : nullptr;
        if (!income) return;
        income->IncreaseForAds();
        panel->OnBonusChanged();
    }

    void OnFail() override {
        // A failed video blocks the video button but leaves the gems button as it was.
        if (IsCurrent()) panel->adsButton->SetBlocked(true);
    }

private:
    // The panel must still exist and still hold this very handler. Closing drops the handler and
    // the next showing makes a new one, so a late callback from an earlier showing doesn't match.
    bool IsCurrent() const { return panel && panel->incomeHandler.get() == this; }

    Handle<WelcomeBackPanel> panel;
};

void WelcomeBackPanel::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("incomeText", incomeText);
    fields("ifWithManagerText", ifWithManagerText);
    fields("ifWithManager", ifWithManager);
    fields("youCanGetMoreText", youCanGetMoreText);
    fields("maxHoursText", maxHoursText);
    fields("offlineDurationText", offlineDurationText);
    fields("adsButton", adsButton);
    fields("gemsButton", gemsButton);
    fields("hireButton", hireButton);
    fields("hiredState", hiredState);
}

void WelcomeBackPanel::ShowSelf(const Context&, TransitionMode) {
    OfflineIncomeController& income = Game::OfflineIncomeController();
    offlineIncomeController = EntityController::Weak(&income);
    ShowManager();
    const auto& words = App::CommonLocalizationKeys();
    maxHoursText->Set(std::to_string(income.GymOfflineHours()) + words.HoursShort());
    offlineDurationText->Set(words.FromTimespan(income.OfflineDuration()));

    // The handler is still there after a trip to the manager panel, and is then used again.
    if (!incomeHandler) incomeHandler = std::make_shared<IncreaseOfflineIncome>(*this);
    adsButton->Show(incomeHandler);
    gemsButton->SetGems(income.Settings().gemsPrice);
    gemsButton->OnClick().UntilPurge(*this).Subscribe([this] {
        Game::OfflineIncomeController().IncreaseForGems();
        OnBonusChanged();
    });
    // Comes after both buttons have been set up, so that the blocked state is applied to them
    // last.
    OnBonusChanged();
}

void WelcomeBackPanel::HideSelf(TransitionMode mode) {
    // Next means a switch between the screen's panels, not a close, so the handler stays current.
    // Other modes drop it, which cuts off a video still running.
    if (mode != TransitionMode::Next) incomeHandler = nullptr;
    offlineIncomeController.reset();
    adsButton->Hide();
    gemsButton->Hide();
}

void WelcomeBackPanel::SetIncome() {
    incomeText->Set(Game::OfflineIncomeController().OfflineIncome().ShortNameWithBigCoin());
}

void WelcomeBackPanel::ShowManager() {
    const OfflineIncomeController& income = Game::OfflineIncomeController();
    // Read once per showing; a later change of manager appears here when the panel is next shown.
    const bool hired = income.HasManager.Value();
    youCanGetMoreText->SetEnabled(hired);
    ifWithManagerText->SetEnabled(!hired);
    ifWithManagerText->Set(ifWithManager.Localize() + " " + income.WithManagerIncome().ShortNameWithCoin());
    hiredState->SetActive(hired);
    hireButton->SetActive(!hired);
}

void WelcomeBackPanel::OnBonusChanged() {
    // One answer governs both buttons: once the bonus can't be taken, neither the video nor the
    // gems can be used.
    const bool taken = !Game::OfflineIncomeController().CanTakeBonus();
    adsButton->SetBlocked(taken);
    gemsButton->SetBlocked(taken);
    SetIncome();
}

} // namespace Project
