/*
 * Hands out the long-lived services by looking them up in the shared `AppServices` module at the
 * moment of the call, so nothing is cached here. Nearly all accessors go through `Service`, which
 * turns an empty slot into an exception that names it. Start-up must therefore fill a slot before
 * its accessor is first called. `IsInited`, `UserDataPath` and `Social` do without that check.
 */
#include "app/App.h"

#include <stdexcept>

#include "app/AppServices.h"
#include "app/localization/LocalizationController.h"
#include "core/serialization/Versions.h"
#include "engine/platform/DataFolder.h"

namespace Project::App {

namespace {

// `Pointer` is deduced from the member, so one template serves both the `shared_ptr` and the
// `Handle` slots. The result is a plain reference that shares no ownership, so it must not be kept
// past the moment when the slot is emptied or refilled.
template <class Pointer>
auto& Service(Pointer AppServices::*field, const char* name) {
    const Pointer& service = Use<AppServices>().*field;
    if (!service) throw std::logic_error(std::string("Start-up has not made the ") + name);
    return *service;
}

} // namespace

bool IsInited() {
    return Use<AppServices>().isInited;
}

// Needs the `versionsController` slot, so it throws if asked too early.
int Version() {
    return VersionsController().Version();
}

std::filesystem::path UserDataPath() {
    return Use<DataFolder>().Path() / "userData.dat";
}

Project::ApplicationState& ApplicationState() {
    return Service(&AppServices::applicationState, "ApplicationState");
}

const Project::AppConfig& AppConfig() {
    return Service(&AppServices::appConfig, "AppConfig");
}

Engine::MessageBroker& MessageBroker() {
    return Service(&AppServices::messageBroker, "MessageBroker");
}

Core::ServerTimeController& ServerTimeController() {
    return Service(&AppServices::serverTimeController, "ServerTimeController");
}

Project::GameAnalyticsController& GameAnalyticsController() {
    return Service(&AppServices::gameAnalyticsController, "GameAnalyticsController");
}

Core::VersionsController& VersionsController() {
    return Service(&AppServices::versionsController, "VersionsController");
}

Project::CameraController& CameraController() {
    return Service(&AppServices::cameraController, "CameraController");
}

UserDataController& UserData() {
    return Service(&AppServices::userData, "UserData");
}

Project::InputController& InputController() {
    return Service(&AppServices::inputController, "InputController");
}

Project::GameCycleController& GameCycleController() {
    return Service(&AppServices::gameCycleController, "GameCycleController");
}

Project::SceneController& SceneController() {
    return Service(&AppServices::sceneController, "SceneController");
}

Project::AllSavesController& AllSavesController() {
    return Service(&AppServices::allSavesController, "AllSavesController");
}

Project::LocalizationController& LocalizationController() {
    return Service(&AppServices::localizationController, "LocalizationController");
}

// The keys have no slot of their own, so a call that comes too early is reported under the name
// `LocalizationController`.
const Project::CommonLocalizationKeys& CommonLocalizationKeys() {
    return LocalizationController().CommonLocalizationKeys();
}

InAppStoreListener& InApps() {
    return Service(&AppServices::inApps, "InApps");
}

AndroidPlayGamesServicesController& AndroidPlayGamesServices() {
    return Service(&AppServices::androidPlayGamesServices, "AndroidPlayGamesServices");
}

// Goes round `Service` because null is a valid answer here; callers have to test the pointer.
ISocialController* Social() {
    return Use<AppServices>().social.get();
}

IRewardedAdsController& RewardedAdsController() {
    return Service(&AppServices::rewardedAdsController, "RewardedAdsController");
}

} // namespace Project::App
