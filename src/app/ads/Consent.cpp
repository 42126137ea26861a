/*
 * Asks the player for consent and turns the answer into the outcome of a stack state.
 * `CheckConsentState` completes at once if no consent is required; otherwise it shows the dialog
 * with the current state as context. The dialog's button calls back into that state, which informs
 * the ads controller and then completes.
 */
#include "app/ads/Consent.h"

#include "app/App.h"
#include "app/ads/MaxSdkAdsController.h"
#include "app/cycle/GameCycleController.h"
#include "app/input/InputController.h"
#include "core/assets/AssetSystem.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"

namespace Project {

void CheckConsentState::Enter(IStackStateMachine& machine) {
    stateMachine = machine.weak_from_this();
    const auto* ads = MaxSdkAdsController::Installed();
    if (!ads || !ads->ConsentRequired()) return machine.StateCompleted(*this);

    // A state made without a dialog borrows the asset's, and finds it already set if entered
    // again.
    if (!consentDialog) consentDialog = AssetSystem::GetObject<ConsentStep>()->consentDialog;
    dialogInstance = UiManager::Instance()->InstantiateElement(*consentDialog);
    dialogInstance->Show(machine.CurrentState());
    App::GameCycleController().OnSessionClosed.UntilPurge(*dialogInstance).Subscribe([this, held = machine.Hold()] {
        if (held.IsCurrent()) HandleMessage(held.Machine(), Interruption::Cancel);
    });
}

void CheckConsentState::HandleMessage(IStackStateMachine& machine, std::string_view) {
    if (dialogInstance) dialogInstance->Object().Destroy();
    machine.StateFailed(*this);
}

void CheckConsentState::OnConsent() {
    if (auto* ads = MaxSdkAdsController::Installed()) ads->OnConsent();
    // The weak pointer yields nothing if the machine has gone in the meantime.
    if (const auto machine = stateMachine.lock()) machine->StateCompleted(*this);
}

void ConsentStep::Describe(Fields& fields) {
    fields("consentDialog", consentDialog);
}

void ConsentStep::Enter(IStackStateMachine& machine) {
    machine.ReplaceState(State<CheckConsentState>(consentDialog));
}

void ConsentDialog::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("accept", accept);
}

// Registers the dialog again instead of hiding it, so the back button leaves it open.
void ConsentDialog::OnBackButton() {
    App::InputController().AddBackButtonHandler(*this);
}

void ConsentDialog::OnShow(const Context& context, TransitionMode) {
    App::InputController().AddBackButtonHandler(*this);
    state = context.As<std::shared_ptr<CheckConsentState>>();
    accept->Clicked.First().Subscribe([this] { Accept(); }).AddTo(*this);
}

void ConsentDialog::OnHide(TransitionMode) {
    App::InputController().RemoveBackButtonHandler(*this);
    state.reset();
}

void ConsentDialog::Accept() {
    // The local copy keeps the state alive through the call, even if completing it hides the
    // dialog and resets `state`.
    if (const auto asking = state) asking->OnConsent();
    Hide();
}

} // namespace Project
