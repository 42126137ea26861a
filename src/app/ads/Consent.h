#pragma once

#include <optional>

#include "app/input/InputInterfaces.h"
#include "app/scenarios/ScenarioStep.h"
#include "presentation/ui/UiManager.h"

namespace Engine {
class Button;
}

namespace Project {

/// If the player has yet to consent to personalised ads, shows the dialog and waits until they do.
class CheckConsentState final : public IStackState {
public:
    /// By default the dialog is that of the `ConsentStep` asset.
    explicit CheckConsentState(std::optional<ElementInfo> consentDialog = {})
        : consentDialog(std::move(consentDialog)) {}

    void Enter(IStackStateMachine& machine) override;
    /// Any message takes the dialog away and fails the state.
    void HandleMessage(IStackStateMachine& machine, std::string_view context) override;

    void OnConsent();

private:
    std::optional<ElementInfo> consentDialog;
    Handle<UIElement> dialogInstance;
    std::weak_ptr<IStackStateMachine> stateMachine;
};

/// Checks the consent as a step of a scenario. Its asset also names the dialog for everyone else.
class ConsentStep final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

    ElementInfo consentDialog;
};

/// Asks for consent; only its button closes it. Shown without a `CheckConsentState`, it merely informs.
class ConsentDialog final : public UIElement, public IBackButtonHandler {
public:
    void Describe(Fields& fields) override;
    void OnBackButton() override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void Accept();

    Handle<Button> accept;
    std::shared_ptr<CheckConsentState> state;
};

} // namespace Project
