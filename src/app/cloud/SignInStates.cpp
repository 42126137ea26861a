/*
 * Start-up steps that install the games-service controller, start a sign-in and wait for its
 * outcome; AndroidPGSInit has to run first, as the other two look up the controller it installs.
 */
#include "app/cloud/SignInStates.h"

#include "app/AppServices.h"
#include "app/cloud/AndroidPlayGamesServicesController.h"
#include "engine/platform/Preferences.h"

namespace Project {

namespace {

constexpr auto FirstLaunchKey = "first_launch";

} // namespace

void AndroidPGSInit::Enter(IStackStateMachine& machine) {
    const auto controller = std::make_shared<AndroidPlayGamesServicesController>();
    Use<AppServices>().androidPlayGamesServices = controller;
    controller->Initialize();

    // A missing key reads as 1, which marks the first launch.
    if (Use<Preferences>().GetInt(FirstLaunchKey, 1) != 1) {
        return machine.ReplaceState(State<AndroidPGSSignIn>(SignInInteractivity::CanPromptOnce));
    }
    Use<Preferences>().SetInt(FirstLaunchKey, 0);
    // This launch starts no sign-in, so without this the waiting step would have nothing to end
    // it.
    controller->ForceReady();
    machine.StateCompleted(*this);
}

void AndroidPGSSignIn::Enter(IStackStateMachine& machine) {
    App::AndroidPlayGamesServices().SignIn(mode);
    machine.StateCompleted(*this);
}

Subscription AndroidWaitForAuthenticationCompleted::StartWaiting(HeldState done) {
    return App::AndroidPlayGamesServices().AnyAuthenticationCompleted.First(std::identity()).Subscribe(std::move(done));
}

} // namespace Project
