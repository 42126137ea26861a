/*
 * Points the shared close-up camera at an action view while a screen element is shown, and
 * releases it on hiding. For a location the view may not exist yet, so a routine polls for it each
 * frame, and a change of grade restarts that routine. The lockers room loads its view directly.
 * Both hand the view to StopFilming by exchange, which leaves their own handle null.
 */
#include "screens/facilities/CloseUps.h"

#include "app/App.h"
#include "app/Game.h"
#include "presentation/actionviews/ActionViewBehaviour.h"
#include "presentation/actionviews/UiActionViewCamera.h"
#include "presentation/audio/Audio.h"
#include "presentation/camera/CameraController.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"
#include "world/lockers/LockersRoom.h"
#include "world/lockers/LockersRoomBehaviour.h"

namespace Project {

namespace {

void StartFilming(ActionViewBehaviour& view) {
    view.StartAction();
    App::CameraController().ActionViewCamera()->Activate(view.TargetPosition(), view.OrthographicSize());
}

// The camera is released even without a view, since the view may have been destroyed or may never
// have loaded.
void StopFilming(const Handle<ActionViewBehaviour>& view) {
    App::CameraController().ActionViewCamera()->Deactivate();
    if (view) view->StopAction();
}

} // namespace

void LocationActionView::OnShow(const LocationPtr& location) {
    PurgePrevious();
    location->CurrentGrade.UntilPurge(*this).Subscribe([this, site = location->LocationBehaviour()] {
        // Ends a wait begun for the former grade, so that only one routine at a time can set
        // actionView.
        loading.Dispose();
        loading = StartRoutine(ShowActionView(site));
    });
}

void LocationActionView::PurgePrevious() {
    // The routine has to stop first; otherwise it could start filming again after the camera was
    // released.
    loading.Dispose();
    StopFilming(std::exchange(actionView, nullptr));
    StopSounds();
}

Routine LocationActionView::ShowActionView(Handle<LocationBehaviour> site) {
    while (site && !site->GetActionView()) co_await Wait::NextFrame();
    // The location's behaviour can vanish during the wait, which ends the loop without a view.
    if (!site) co_return;
    actionView = site->GetActionView();
    StartFilming(*actionView);
    PlaySounds(*actionView);
}

void LocationActionView::PlaySounds(const ActionViewBehaviour& view) {
    StopSounds();
    // Keeps its own list, so the sounds can still be stopped once the view is gone.
    currentSounds = view.sounds;
    for (const SoundType sound : currentSounds) Audio::PlaySound(sound);
}

void LocationActionView::StopSounds() {
    for (const SoundType sound : std::exchange(currentSounds, {})) Audio::StopSound(sound, StopMode::AllowFadeOut);
}

void LockersRoomActionView::OnShow(const Context&, TransitionMode) {
    actionView = Game::LockersRoom().LockersRoomBehaviour()->LoadActionView();
    StartFilming(*actionView);
}

void LockersRoomActionView::OnHide(TransitionMode) {
    StopFilming(std::exchange(actionView, nullptr));
}

} // namespace Project
