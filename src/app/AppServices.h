/*
 * Holds the slots that the accessors of `App` read. They are independent of one another, so a test
 * needs to set just those that its code reaches. `AppHost` reads `applicationState` from here
 * directly because it must cope with an empty slot.
 */
#pragma once

#include <memory>

#include "app/App.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Runtime.h"

namespace Project {

/// What stands behind `App`. Only start-up states and tests fill it in: `Use<AppServices>().inApps = ...`.
class AppServices final : public Module {
public:
    std::shared_ptr<ApplicationState> applicationState;
    std::shared_ptr<AppConfig> appConfig;
    std::shared_ptr<MessageBroker> messageBroker;
    // `App` tests and dereferences the `Handle` slots exactly as it does the shared ones.
    Handle<ServerTimeController> serverTimeController;
    Handle<GameAnalyticsController> gameAnalyticsController;
    std::shared_ptr<VersionsController> versionsController;
    std::shared_ptr<CameraController> cameraController;
    std::shared_ptr<UserDataController> userData;
    Handle<InputController> inputController;
    std::shared_ptr<GameCycleController> gameCycleController;
    std::shared_ptr<SceneController> sceneController;
    std::shared_ptr<AllSavesController> allSavesController;
    std::shared_ptr<LocalizationController> localizationController;
    std::shared_ptr<InAppStoreListener> inApps;
    std::shared_ptr<AndroidPlayGamesServicesController> androidPlayGamesServices;
    // May stay null, since `App::Social` passes it on unchecked.
    std::shared_ptr<ISocialController> social;
    std::shared_ptr<IRewardedAdsController> rewardedAdsController;
    // Reported by `App::IsInited`; it is separate from the slots, and filling them does not change
    // it.
    bool isInited = false;
};

} // namespace Project
