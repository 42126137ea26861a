/*
 * Shows one food tent at a time and moves the camera, the texts and the selection indicator along
 * with it. ShowSelf takes the first tent from the context, and the two buttons ask
 * FoodsTentMechanic for its neighbours. Both ways go through Select, which stores the tent before
 * the panel is shown with it.
 */
#include "screens/mechanics/TentsScreen.h"

#include "app/App.h"
#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/SelectionIndicator.h"
#include "world/tents/FoodsTentBehaviour.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Project {
namespace {

constexpr float ZoomSpeed = 20;

} // namespace

void TentsScreen::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("tentPanel", tentPanel);
    fields("nextButton", nextButton);
    fields("previousButton", previousButton);
    fields("description", description);
    fields("unlockDescription", unlockDescription);
    fields.Optional("focusDuration", focusDuration);
    fields.Optional("targetZoom", targetZoom);
    fields("selection", selection);
}

bool TentsScreen::CanShow(const Context& context) const {
    return context.Is<Handle<FoodsTentBehaviour>>();
}

void TentsScreen::OnCreated() {
    // These subscriptions are made once and outlast a hide, which is why ShowNext and ShowPrevious
    // check foodsTent first.
    nextButton->Clicked.Subscribe([this] { ShowNext(); }).AddTo(*this);
    previousButton->Clicked.Subscribe([this] { ShowPrevious(); }).AddTo(*this);
}

void TentsScreen::ShowSelf(const Context& context, TransitionMode mode) {
    selection->SetTotal(Game::FoodsTentMechanic().TotalInCurrentCity());
    // Require relies on CanShow, which accepts only a context that holds a tent handle.
    Select(context.Require<Handle<FoodsTentBehaviour>>());
    tentPanel->Show(foodsTent, mode);
}

void TentsScreen::HideSelf(TransitionMode mode) {
    tentPanel->Hide(mode);
    foodsTent = nullptr;
}

void TentsScreen::ShowNext() {
    if (foodsTent) TurnTo(Game::FoodsTentMechanic().Next(foodsTent->Index()), TransitionMode::Next);
}

void TentsScreen::ShowPrevious() {
    if (foodsTent) TurnTo(Game::FoodsTentMechanic().Previous(foodsTent->Index()), TransitionMode::Previous);
}

void TentsScreen::TurnTo(const Handle<FoodsTentBehaviour>& tent, TransitionMode mode) {
    // If the mechanic gives back the tent already shown, the camera is left alone, but the panel
    // still plays its transition.
    if (tent != foodsTent) Select(tent);
    tentPanel->Hide(mode);
    tentPanel->Show(foodsTent, mode);
}

void TentsScreen::Select(const Handle<FoodsTentBehaviour>& tent) {
    foodsTent = tent;
    description->Object().SetActive(tent->State() == TentState::Unlocked);
    unlockDescription->Object().SetActive(tent->State() == TentState::Locked);
    App::CameraController().SetPositionDurationBased(tent->GetTarget()->Position(), focusDuration);
    App::CameraController().SetZoomSpeedBased(targetZoom, ZoomSpeed);
    selection->SetSelected(tent->Index());
}

} // namespace Project
