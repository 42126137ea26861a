/*
 * Builds a panel of technical buttons and a language chooser. The panel copies a button template
 * for each behaviour it is given; the behaviour supplies the label, an optional setup and the
 * reaction to clicks. The chooser fills a dropdown with the available languages and stores the
 * selected one in the preferences when its button is clicked.
 */
#include "presentation/ui/TechUi.h"

#include "app/App.h"
#include "app/localization/LocalizationController.h"
#include "engine/content/Fields.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

namespace Project {

void GenericButtonBehaviour::Setup(TechButton& button) {
    // Either action may be empty, and calling an empty std::function would throw.
    if (onSetup) onSetup(button);
}

void GenericButtonBehaviour::HandleClick(TechButton& button) {
    if (onClick) onClick(button);
}

void TechButton::Describe(Fields& fields) {
    fields("button", button);
    fields("text", text);
}

void TechButton::SetBehaviour(std::shared_ptr<IButtonBehaviour> behaviour) {
    text->Set(behaviour->ButtonName());
    // Drops the previous behaviour's subscription, so that a click reaches just the latest one.
    clicks.Dispose();
    // The callback holds the shared pointer, which keeps the behaviour alive as long as the
    // subscription keeps the callback.
    clicks = button->Clicked.Subscribe([this, behaviour] { behaviour->HandleClick(*this); }).AddTo(*this);
    // Setup runs last, so that it finds the label in place and may change it.
    behaviour->Setup(*this);
}

void TechUi::Describe(Fields& fields) {
    fields("showHideButton", showHideButton);
    fields("root", root);
    fields("buttonTemplate", buttonTemplate);
    fields("fpsCounter", fpsCounter);
}

void TechUi::AddButton(std::shared_ptr<IButtonBehaviour> behaviour) {
    const auto button = Instantiate(buttonTemplate, root);
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    button->Object().SetActive(true);
    button->SetBehaviour(std::move(behaviour));
}

void TechUi::AddButton(std::string name, GenericButtonBehaviour::Action onClick,
                       GenericButtonBehaviour::Action onSetup) {
    AddButton(std::make_shared<GenericButtonBehaviour>(std::move(name), std::move(onClick), std::move(onSetup)));
}

void TechUi::OnCreated() {
    showHideButton->Clicked.Subscribe([this] { SetVisibility(!root->IsActiveSelf()); }).AddTo(*this);
}

void LocalizationDropdown::Describe(Fields& fields) {
    fields("dropdown", dropdown);
    fields("button", button);
}

void LocalizationDropdown::OnStart() {
    const LocalizationController& localization = App::LocalizationController();
    const std::vector<std::string> languages = localization.AvailableLanguages();
    const auto current = std::ranges::find(languages, localization.CurrentLanguage());
    dropdown->SetOptions(languages);
    // If the current language is not in the list, nothing is selected here. Otherwise the index is
    // its distance from the start: the third language gives 2.
    if (current != languages.end()) dropdown->Select(static_cast<int>(current - languages.begin()));

    // The text is read at the click, so changing the dropdown alone stores nothing.
    const auto store = [this] { Use<Preferences>().SetString("Language", dropdown->SelectedText()); };
    button->Clicked.Subscribe(store).AddTo(*this);
}

} // namespace Project
