/*
 * Shows one tutorial message at a time: the dialogue box, an optional background, the text and the
 * speaker's portrait. ShowSelf takes these from a TutorialInfo and passes the speaker part to
 * ShowSpeaker, which decides whether the portrait stays, changes or leaves. The portrait on screen
 * and its character are remembered between messages, so a speaker who goes on talking isn't
 * brought in again.
 */
#include "screens/tutorial/TutorialScreen.h"

#include "engine/content/Cloning.h"
#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Project {
namespace {

constexpr int MostCentredLines = 2;

} // namespace

void CharacterInfo::Describe(Fields& fields) {
    fields("character", character);
    fields("element", element);
}

void TutorialScreen::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("text", text);
    fields("canvas", canvas);
    fields.Optional("sortingOrder", sortingOrder);
    fields("characterRoot", characterRoot);
    fields("message", message);
    fields("background", background);
    fields("characterTemplates", characterTemplates);
}

void TutorialScreen::ShowSelf(const Context& context, TransitionMode) {
    const auto info = context.Require<TutorialInfo>();
    StartRoutine(ResortCanvas());
    ShowSpeaker(info);
    info.showBackground ? background->Show() : background->Hide();
    SetText(info.GetText());
}

void TutorialScreen::HideSelf(TransitionMode) {
    HideCharacter(TransitionMode::OpenOrClose);
    message->Hide();
    background->Hide();
    text->Set("");
}

void TutorialScreen::ShowSpeaker(const TutorialInfo& info) {
    // CurrentSpeaker leaves the portrait alone. NewSpeaker opens one if there is none, swaps it
    // for a different character, and keeps it when the same character is named again.
    switch (info.speakerMode) {
        case SpeakerMode::CurrentSpeaker: return message->Show(info);
        case SpeakerMode::NewSpeaker:
            if (!currentSpeaker) {
                ShowCharacter(info.character, TransitionMode::OpenOrClose);
            } else if (info.character != currentCharacter) {
                ShowCharacter(info.character, TransitionMode::Next);
            }
            return message->Show(info);
        case SpeakerMode::None:
        case SpeakerMode::NoSpeaker: HideCharacter(TransitionMode::OpenOrClose); return message->Hide();
    }
    throw std::out_of_range("A message has no such speaker mode");
}

void TutorialScreen::ShowCharacter(Character character, TransitionMode mode) {
    HideCharacter(mode);
    const auto found = std::ranges::find(characterTemplates, character, &CharacterInfo::character);
    // Without a template the old portrait has still left and `currentCharacter` is None, so the
    // next NewSpeaker message opens afresh.
    if (found == characterTemplates.end()) return;
    currentSpeaker = Instantiate(found->element, characterRoot)->Get<UIElement>();
    currentSpeaker->Show({}, mode);
    currentCharacter = character;
}

void TutorialScreen::HideCharacter(TransitionMode mode) {
    // The field is emptied before the portrait is told to leave.
    if (const auto leaving = std::exchange(currentSpeaker, {})) leaving->Hide(mode);
    currentCharacter = Character::None;
}

void TutorialScreen::SetText(std::string value) {
    // The lines are counted before `value` is moved away.
    text->SetAlign(text->CountLines(value) <= MostCentredLines ? TextAlign::Centre : TextAlign::Left);
    text->Set(std::move(value));
}

Routine TutorialScreen::ResortCanvas() {
    co_await Wait::Frames(2);
    // With the default order of 200 this goes to 199 and then back to 200, so the value really
    // changes for each message.
    canvas->sortingOrder = sortingOrder - 1;
    co_await Wait::Frames(2);
    canvas->sortingOrder = sortingOrder;
}

} // namespace Project
