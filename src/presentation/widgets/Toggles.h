#pragma once

#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/buttons/TransitionButton.h"

namespace Project {

/// A button that is on or off; off is its handlers' disabled look.
class Toggle : public Behaviour {
public:
    void Describe(Fields& fields) override;

    bool IsSelected() const { return selected; }
    void SetSelected(bool value);

protected:
    void OnStart() override { SetSelected(selected); }

    Handle<Button> button;

private:
    TransitionHandlers transitionHandlers;
    bool selected = false;
};

/// A switch.
class OnOffButton final : public Toggle {
public:
    /// The state now, and after each click. It is the subscription that flips the switch, so keep one at a time.
    Stream<bool> Selected();
};

/// One of several choices. It reports its clicks to the nearest `IChildClickHandler` above it.
class RadioButton final : public Toggle {
    void OnCreated() override;
};

/// Keeps one of the radio buttons below it selected.
class RadioButtonsGroup final : public Behaviour, public IChildClickHandler<RadioButton> {
public:
    void Describe(Fields& fields) override;

    /// The index of each button that the player newly selects.
    Stream<int> OnRadioButtonSelected() const { return onRadioButtonSelected; }
    /// Emits nothing.
    void SetActiveButton(int index);
    int CurrentSelected() const { return currentSelected; }
    void SetCurrentSelected(int index) { currentSelected = index; }
    const std::vector<Handle<RadioButton>>& RadioButtons() const { return radioButtons; }

    void OnChildClick(RadioButton& child) override;

private:
    void OnDestroy() override { onRadioButtonSelected.Complete(); }

    std::vector<Handle<RadioButton>> radioButtons;
    Subject<int> onRadioButtonSelected;
    int currentSelected = 0;
};

} // namespace Project
