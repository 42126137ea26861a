/*
 * Two-state buttons and the group that lets one of them be chosen. A radio button doesn't change
 * its own state on a click: it reports upwards, and the group sets all its buttons and then tells
 * its listeners.
 */
#include "presentation/widgets/Toggles.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace Project {

void Toggle::Describe(Fields& fields) {
    fields("button", button);
    fields("transitionHandlers", transitionHandlers);
    fields.Optional("selected", selected);
}

void Toggle::SetSelected(bool value) {
    selected = value;
    transitionHandlers.Show(selected ? ButtonState::Normal : ButtonState::Disabled);
}

Stream<bool> OnOffButton::Selected() {
    // This runs for each subscription, so with two of them a single click would flip the state and
    // flip it back.
    const auto flip = [this](Unit) {
        SetSelected(!IsSelected());
        return IsSelected();
    };
    return button->Clicked.Select(flip).StartWith(IsSelected());
}

void RadioButton::OnCreated() {
    button->Clicked.Subscribe([this] { ReportChildClick(*this); }).AddTo(*this);
}

void RadioButtonsGroup::Describe(Fields& fields) {
    fields("radioButtons", radioButtons);
}

void RadioButtonsGroup::SetActiveButton(int index) {
    // An index outside the list deselects every button, and is still stored below.
    for (int i = 0; i < std::ssize(radioButtons); ++i) radioButtons[i]->SetSelected(i == index);
    currentSelected = index;
}

void RadioButtonsGroup::OnChildClick(RadioButton& child) {
    // A click on the selected button neither turns it off nor emits again.
    if (child.IsSelected()) return;
    const auto found = std::ranges::find(radioButtons, &child, &Handle<RadioButton>::Get);
    if (found == radioButtons.end()) {
        return Log::Error("{} не входит в группу {}", child.Object().Name(), Object().Name());
    }
    const auto index = static_cast<int>(found - radioButtons.begin());
    // The state is set before the event, so listeners that read CurrentSelected get the new index.
    SetActiveButton(index);
    onRadioButtonSelected.Emit(index);
}

} // namespace Project
