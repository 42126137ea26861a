/*
 * Runs the start and the end of an entity's life through its main controller. `SetEntity` must
 * come first, since it fetches the component that records what to attach and whether this is the
 * first initialization. `Initialize` attaches controllers and the scene object, then notifies
 * components, the other controllers and itself in that order. `Disable` announces the end,
 * disables the others, lets go of the scene object and finally unlinks this controller.
 */
#include "core/controllers/MainController.h"

#include "core/assets/AssetSystem.h"
#include "core/controllers/EntityBehaviour.h"
#include "core/controllers/EntityBindings.h"
#include "core/entities/CoreComponents.h"
#include "core/entities/Dimension.h"

namespace Core {

namespace {

void Tell(const std::vector<ControllerRef>& controllers, void (Controller::*callback)()) {
    for (const ControllerRef& each : controllers) {
        // Checked for each call, since an earlier callback may have destroyed a behaviour in the
        // list.
        if (Controller* controller = each.Get()) (controller->*callback)();
    }
}

template <class Receiver>
void TellComponents(Entity& entity, void (Receiver::*callback)(Entity&)) {
    entity.ForEachComponent([&](Component& component) {
        // A cross-cast from the component to the callback interface; components that don't
        // implement it are skipped.
        if (auto* receiver = dynamic_cast<Receiver*>(&component)) (receiver->*callback)(entity);
    });
}

} // namespace

void MainController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    initializedComponent = entity->GetOrAdd<InitializedComponent>();
}

void MainController::Initialize() {
    // Keeps this controller alive to the end of the method, even if a callback unlinks it.
    const auto pinned = shared_from_this();
    PerformInitInstructions();
    PrimeInitialization();

    // A copy: whoever binds a controller from here on also initializes it.
    const auto others = entity->GetDimension().Bindings().GetAllControllersExceptMain(*entity);
    Tell(others, &Controller::Initialize);
    if (FirstTimeInitialization()) {
        OnBeforeCreated();
        TellComponents(*entity, &IOnAfterCreatedCallbackReceiver::OnAfterCreated);
        Tell(others, &Controller::OnAfterCreated);
        OnAfterCreated();
        // Cleared only after the created callbacks, so `FirstTimeInitialization` is true inside
        // them and already false in `FinishInitialization`. If one throws, the next attempt still
        // counts as the first.
        initializedComponent->firstTimeInitialization = false;
    } else {
        OnBeforeLoaded();
        TellComponents(*entity, &IOnAfterLoadedCallbackReceiver::OnAfterLoaded);
        Tell(others, &Controller::OnAfterLoaded);
        OnAfterLoaded();
    }
    FinishInitialization();
}

void MainController::PerformInitInstructions() {
    Entity& self = GetEntity();
    // Walks a copy, so the loop stays valid even if making a controller changes the recorded list.
    for (const TypeAlias alias : std::vector(initializedComponent->initializedControllers)) {
        self.GetOrCreateController(alias);
    }
    if (!initializedComponent->involveGameObject) return;
    switch (initializedComponent->mode) {
        case GameObjectInitializationMode::Custom: InitGameObject(); break;
        case GameObjectInitializationMode::LinkToExistingSceneObject: self.LinkToExistingSceneObject(); break;
        default: throw std::out_of_range(self.ToString() + " asks for its scene object in an unknown mode");
    }
    BindBehaviours();
}

void MainController::BindBehaviours() {
    const auto gameObject = GameObject();
    if (!gameObject) return;
    for (const auto& behaviour : gameObject->GetAllInChildren<EntityBehaviour>()) {
        // The entity is set before linking. Behaviours bound here are in the list before
        // `Initialize` copies it, so they receive its callbacks.
        behaviour->SetEntity(entity);
        entity->GetDimension().Bindings().LinkController(*entity, ControllerRef(*behaviour));
    }
}

void MainController::Disable() {
    // A nested or repeated call returns at once, so each step below runs once.
    if (std::exchange(isDisabling, true)) return;
    const auto pinned = shared_from_this();
    const auto dimension = GetEntity().FindDimension();
    // Must precede disabling the others, because the message travels on the entity's
    // `RxController`, which is one of them.
    DisableSendMessages();
    if (dimension) dimension->Bindings().DisableControllersExceptMain(*entity);
    DisableGameObject();
    DisableClearEvents();
    DisableMainController();
}

void MainController::DisableSendMessages() {
    entity->PublishPreDestroy(Shared(this));
}

void MainController::DisableGameObject() {
    // Read before the cache and the link are cleared, because afterwards the object could not be
    // found through the entity.
    const auto gameObject = GameObject();
    cachedGameObject = nullptr;
    entity->UnlinkGameObject();
    if (gameObject) ProceedGameObjectDisabling(gameObject);
}

void MainController::ProceedGameObjectDisabling(const Handle<SceneObject>& gameObject) {
    // With a `SceneObjectLinkComponent` the object is only unlinked and stays where it is.
    if (!entity->HasComponent(TypeAlias::SceneObjectLinkComponent)) ReleaseGameObject(gameObject);
}

void MainController::DisableMainController() {
    const auto dimension = entity->FindDimension();
    // Unlinks only while this is still the bound one, so a different main controller on the entity
    // is left alone.
    if (dimension && entity->ExistingMainController().get() == this)
        dimension->Bindings().UnlinkMainController(*entity);
}

void MainController::ReleaseGameObject(const Handle<SceneObject>& gameObject) {
    if (gameObject) AssetSystem::Release(*gameObject);
}

Handle<SceneObject> MainController::GameObject() const {
    // A null result is not remembered, so an object linked after an early call is still found.
    if (!cachedGameObject) cachedGameObject = GetEntity().GameObject();
    return cachedGameObject;
}

Vec3 MainController::Position() const {
    // Needs a linked scene object.
    return GameObject()->Position();
}

bool MainController::FirstTimeInitialization() const {
    return initializedComponent->firstTimeInitialization;
}

Stream<std::shared_ptr<MainController>> MainController::OnPreDestroy() {
    return GetEntity().OnPreDestroy().Select(&PreDestroy::destroyable);
}

} // namespace Core
