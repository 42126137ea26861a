/*
 * Brings the application up by running one ordered list of steps on a `SequenceSSM`. The steps
 * share `AppServices`: each service is put into its slot there, and later steps reach it through
 * `App`, so the order of the list is also the order of dependencies. Small steps are lambdas
 * wrapped by `Do`, larger ones have classes, and two of them replace themselves with lists of
 * their own. Systems that need no entities come first, then the application's state and its
 * controllers, and last the first game session.
 */
#include "app/AppHost.h"
#include "app/AppServices.h"
#include "app/ads/MaxSdkAdsController.h"
#include "app/analytics/AnalyticsEvent.h"
#include "app/analytics/InitAnalytics.h"
#include "app/cloud/SignInStates.h"
#include "app/cloud/Social.h"
#include "app/cycle/GameCycleController.h"
#include "app/input/InputController.h"
#include "app/localization/LocalizationController.h"
#include "app/saves/AllSavesController.h"
#include "app/scene/SceneController.h"
#include "app/startup/AppConfig.h"
#include "app/startup/ApplicationState.h"
#include "app/store/InAppStoreListener.h"
#include "core/assets/AssetSystem.h"
#include "core/controllers/ECF.h"
#include "core/controllers/LifecycleStates.h"
#include "core/serialization/Versions.h"
#include "core/states/Progress.h"
#include "core/states/SequenceSSM.h"
#include "core/time/ServerTimeController.h"
#include "core/time/TimeCounter.h"
#include "engine/base/TypeName.h"
#include "engine/content/Cloning.h"
#include "engine/platform/Application.h"
#include "engine/reactive/MessageBroker.h"
#include "presentation/audio/Audio.h"
#include "presentation/camera/CameraController.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/UiStates.h"
#include "visitors/agents/AnimationCommandBuffer.h"

namespace Project {

namespace {

constexpr int TargetFrameRate = 300;

AppServices& Services() {
    return Use<AppServices>();
}

// The action runs when its state is entered, not when the list is built, so it may use services
// that earlier steps of the same list install.
StatePtr Do(std::function<void()> action) {
    return State<ActionState>(std::move(action));
}

/// Stores a service before initializing it, since others may ask `App` for it meanwhile.
template <class T>
void Install(std::shared_ptr<T>& slot, std::shared_ptr<T> service) {
    // Checked before the slot is touched: missing content stops the start-up here, under the name
    // of the type, rather than at some later use of a null service.
    if (!service) throw std::runtime_error("The content has no " + TypeName<T>());
    slot = std::move(service);
    // Decided at compile time: a type without an `Initialize()` that takes no arguments is only
    // stored.
    if constexpr (requires { slot->Initialize(); }) slot->Initialize();
}

/// A start-up step that does its work at once. Each has a class of its own so that the start-up reads as its steps.
class StartUpStep : public InstantState {
public:
    // Final, so that a step supplies `Run` alone and can't forget to complete. If `Run` throws,
    // the step isn't completed.
    void Enter(IStackStateMachine& machine) final {
        Run();
        machine.StateCompleted(*this);
    }

protected:
    virtual void Run() = 0;
};

// Takes up behaviours that already stand in the scene instead of making them, and stores them
// without `Install`, so nothing is initialized here. It must come before `InitAppSystems`, where
// `CreateAssetSystem` asks for the input controller.
class FindAppBehaviours final : public StartUpStep {
    void Run() override {
        Services().gameAnalyticsController = FindInScene<GameAnalyticsController>();
        Services().serverTimeController = FindInScene<ServerTimeController>();
        Services().inputController = FindInScene<InputController>();
    }
};

class ConfigureEngineApplication final : public StartUpStep {
    void Run() override { Use<Application>().SetTargetFrameRate(TargetFrameRate); }
};

// The object to instantiate is held by the input controller. Until this has run,
// `AssetSystem::GetObject` has no initialized system behind it.
class CreateAssetSystem final : public StartUpStep {
    void Run() override { Instantiate(App::InputController().AssetSystemTemp())->Get<AssetSystem>()->Initialize(); }
};

class InitCamera final : public StartUpStep {
    void Run() override {
        // `Install` must come first, as the next line reaches the camera controller through its
        // slot.
        Install(Services().cameraController, std::make_shared<CameraController>());
        App::CameraController().Activate();
    }
};

class CreateTimeCounter final : public StartUpStep {
    void Run() override {
        SceneObject::Create("TimeCounter")->Add<TimeCounter>();
        SceneObject::Create("AnimationCommandBuffer")->Add<AnimationCommandBuffer>();
    }
};

// Makes one entity for each blueprint listed in the configuration. It needs both `AppConfig` and
// the application state, and must precede `InitAppControllers`, which looks for the localization
// controller in this same dimension.
class CreateTempAppEntities final : public StartUpStep {
    void Run() override {
        for (const BlueprintRef& config : App::AppConfig().configs) {
            App::ApplicationState().Temp().CreateEntity(config.id);
        }
    }
};

// Expects `AppTemp` to be the current dimension, which `InitAppControllers` sees to just before.
void InitTempControllers() {
    // Found, not made: it has to come from one of the entities that `CreateTempAppEntities` built,
    // and `Install` throws if none of them has it.
    Install(Services().localizationController, Dimension::Current().FirstMainController<LocalizationController>());
    Install(Services().gameCycleController, ECF::CreateWithNewEntity<GameCycleController>());
    Install(Services().sceneController, ECF::CreateWithNewEntity<SceneController>());
    Install(Services().allSavesController, ECF::CreateWithExistingOrNewEntity<AllSavesController>());
    ProjectAnalytics::Init();
}

/// Where a mediation service that can check its own set-up is asked to. This one can't.
class ValidateAdsIntegration final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
};

/// Starts the first session, which loads on a machine of its own.
class StartGameState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        App::GameCycleController().Continue();
        machine.StateCompleted(*this);
    }
};

/// Makes the services that need no entities.
class InitAppSystems final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        // The list takes this step's place, so there is no `StateCompleted` here, and the outer
        // sequence goes on only after the last of these. The asset system has to precede
        // `AppConfig`, which is fetched from it.
        machine.ReplaceState({
            State<InitAnalytics>(),
            State<CreateAssetSystem>(),
            Do([] { Install(Services().appConfig, AssetSystem::GetObject<AppConfig>()); }),
            State<InitAds>(),
            State<ValidateAdsIntegration>(),
            Do([] { Install(Services().inApps, std::make_shared<InAppStoreListener>()); }),
            Do([] { Install(Services().versionsController, std::make_shared<VersionsController>()); }),
            State<InitCamera>(),
            State<CreateTimeCounter>(),
        });
    }
};

/// Makes the controllers of the application's two dimensions.
class InitAppControllers final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        // The controllers are looked up and made in whichever dimension is current, so each switch
        // must stand before the step that relies on it. `Application` stays current afterwards.
        machine.ReplaceState({
            State<SetCurrentDimension>(DimensionName::AppTemp),
            Do(InitTempControllers),
            State<SetCurrentDimension>(DimensionName::Application),
            Do([] { Install(Services().userData, ECF::CreateWithExistingOrNewEntity<UserDataController>()); }),
        });
    }
};

} // namespace

void App::Initialize() {
    if (IsInited()) return;
    // Added before any step runs, since framework code reaches the application through
    // `Use<Host>()`.
    Runtime::Current().Add<Host, AppHost>();
    // The loading screen comes first, with its progress set by hand to 0.05, 0.15 and 0.2 as the
    // stages pass. Temporary entities need the configuration from `InitAppSystems` and the state
    // from `LoadOrCreateAppState`. The state is saved after the controllers exist, so that the
    // file includes what they added. `isInited` is set before audio is told of it and before the
    // first session starts.
    SequenceSSM::CreateAndRun({
        Do([] { UiManager::Instance()->Initialize(); }),
        State<ShowUiElements>(UiElementType::Loading, SetLoadingState::ManualProgress()),
        Do([] { Install(Services().messageBroker, std::make_shared<Engine::MessageBroker>()); }),
        State<FindAppBehaviours>(),
        State<ConfigureEngineApplication>(),
        State<SetLoadingState>(0.05f, true),
        State<InitAppSystems>(),
        State<AndroidPGSInit>(),
        State<SocialInit>(),
        State<SocialSignIn>(SocialSignInInteractivity::CanPromptOnce),
        State<SetLoadingState>(0.15f),
        State<LoadOrCreateAppState>(),
        State<CreateTempAppEntities>(),
        State<InitAppControllers>(),
        Do([] { Audio::Instance()->Initialize(); }),
        State<SaveApplicationState>(),
        State<SetLoadingState>(0.2f),
        Do([] { Services().isInited = true; }),
        Do([] { Audio::Instance()->OnAppInited(); }),
        State<StartGameState>(),
        State<EmptyState>(),
    });
}

} // namespace Project
