/*
 * Films a stall in close-up. StableActionView takes the view behaviour from the stable, starts its
 * action and aims the close-up camera with the position and size it reports; hiding turns the
 * camera off and stops that same behaviour. StableActionActivator sets the horse and rider
 * animators once, on start.
 */
#include "screens/stable/StableCloseUp.h"

#include "app/App.h"
#include "app/Game.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "presentation/actionviews/UiActionViewCamera.h"
#include "presentation/camera/CameraController.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"

namespace Project {

void StableActionView::OnShow(const Context&, TransitionMode) {
    actionViewBehaviour = Game::Stable().StableBehaviour()->GetActionView();
    actionViewBehaviour->StartAction();
    App::CameraController().ActionViewCamera()->Activate(actionViewBehaviour->TargetPosition(),
                                                         actionViewBehaviour->OrthographicSize());
}

void StableActionView::OnHide(TransitionMode) {
    App::CameraController().ActionViewCamera()->Deactivate();
    // The handle is emptied before the stop, so a second hide finds nothing to stop.
    if (const auto view = std::exchange(actionViewBehaviour, nullptr)) view->StopAction();
}

void StableActionViewBehaviour::Unload() {
    StaticActionView::Unload();
    // Comes last, so the base unloads while the object is still there.
    Object().Destroy();
}

void StableActionActivator::Describe(Fields& fields) {
    fields("horse", horse);
    fields("rider", rider);
}

void StableActionActivator::OnStart() {
    horse->SetInteger("State", 0);
    rider->Play("Mounted");
    rider->SetFloat("Speed", 0);
}

} // namespace Project
