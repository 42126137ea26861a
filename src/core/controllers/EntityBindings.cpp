/*
 * Tracks, by entity guid, the main controller, the other controllers and the scene object bound to
 * an entity. Linking refuses a second main controller, a second controller of the same class and a
 * second scene object. Unlinking takes the controllers out of their table first and then retires
 * them: their subscriptions end at once, while the reference itself is kept until the end of the
 * frame. Disabling runs on a sorted copy before that unlinking.
 */
#include "core/controllers/EntityBindings.h"

#include <algorithm>

#include "core/controllers/EntityBehaviour.h"
#include "core/controllers/MainController.h"
#include "core/links/SceneObjectLinks.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Frame.h"

namespace Core {

namespace {

/// Keeps unlinked controllers to the end of the frame, since their own code may still be running.
class RetiredControllers final : public Module {
public:
    RetiredControllers() {
        Frame::Every(Phase::EndOfFrame).Subscribe([this] { Release(); }).AddTo(lifetime);
    }

    void Shutdown() override { Release(); }
    void Keep(ControllerRef controller) { controllers.push_back(std::move(controller)); }

private:
    // Taken out first, because a controller's destructor may retire others.
    void Release() { const auto released = std::exchange(controllers, {}); }

    std::vector<ControllerRef> controllers;
    Lifetime lifetime;
};

} // namespace

ControllerRef::ControllerRef(EntityBehaviour& controller) : behaviour(Handle<EntityBehaviour>(&controller)) {}

EntityBindings::~EntityBindings() {
    // A dimension may be dropped with its controllers still running; nothing may call into them afterwards.
    for (const auto& main : GetAllMainControllers()) EndSubscriptions(ControllerRef(main));
    for (const auto& [id, controllers] : otherControllers) std::ranges::for_each(controllers, EndSubscriptions);
}

// Only an `EntityController` has a lifetime to end. Other kinds fail the cast, and so does a
// destroyed behaviour, because `dynamic_cast` of null gives null.
void EntityBindings::EndSubscriptions(const ControllerRef& controller) {
    if (auto* plain = dynamic_cast<EntityController*>(controller.Get())) plain->lifetime.End();
}

void EntityBindings::Retire(ControllerRef controller) {
    // Ended now and not at the end of the frame, so the waiting controller is already cut off from
    // what was tied to its lifetime.
    EndSubscriptions(controller);
    Use<RetiredControllers>().Keep(std::move(controller));
}

std::shared_ptr<MainController> EntityBindings::ExistingMainController(const Entity& entity) const {
    const auto found = mainControllers.find(entity.Guid());
    return found != mainControllers.end() ? found->second.controller : nullptr;
}

// Returns a copy that shares ownership, so a caller may disable controllers, and so change the
// table, while walking the result.
std::vector<std::shared_ptr<MainController>> EntityBindings::GetAllMainControllers() const {
    std::vector<BoundMain> bound;
    for (const auto& [id, main] : mainControllers) bound.push_back(main);
    // The hash map has no useful order, so the binding numbers restore it. With 0, 1 and 2 bound,
    // unlinking 1 and binding another leaves 0, 2 and 3, and the newcomer comes last.
    std::ranges::sort(bound, {}, &BoundMain::order);
    std::vector<std::shared_ptr<MainController>> controllers;
    for (BoundMain& main : bound) controllers.push_back(std::move(main.controller));
    return controllers;
}

bool EntityBindings::LinkMainController(const Entity& entity, std::shared_ptr<MainController> main) {
    // The number is used up even when the link is refused. The gap does no harm, since sorting
    // only needs later numbers to be larger.
    if (mainControllers.try_emplace(entity.Guid(), BoundMain{std::move(main), mainControllersBound++}).second)
        return true;
    Log::Error("Уже есть IMainController для сущности {}", entity.ToString());
    return false;
}

void EntityBindings::UnlinkMainController(const Entity& entity) {
    // An entity without a main controller gives an empty node, so unlinking twice is harmless.
    if (auto bound = mainControllers.extract(entity.Guid())) Retire(ControllerRef(bound.mapped().controller));
}

// The reference is to the live list. Linking to the same entity may reallocate it and unlinking
// destroys it, so copy it before calling into the controllers.
const std::vector<ControllerRef>& EntityBindings::GetAllControllersExceptMain(const Entity& entity) const {
    static const std::vector<ControllerRef> none;
    const auto found = otherControllers.find(entity.Guid());
    return found != otherControllers.end() ? found->second : none;
}

bool EntityBindings::LinkController(const Entity& entity, ControllerRef controller) {
    // The reference must still point at a controller here, since it is dereferenced for its class.
    Controller& added = *controller.Get();
    if (auto* main = dynamic_cast<MainController*>(&added)) {
        return LinkMainController(entity, MainController::Shared(main));
    }
    std::vector<ControllerRef>& controllers = otherControllers[entity.Guid()];
    // Compares exact dynamic classes, so a base and its subclass can both be bound. A destroyed
    // behaviour never matches and does not block a replacement.
    const auto isOfSameClass = [&](const ControllerRef& each) {
        const Controller* linked = each.Get();
        return linked && typeid(*linked) == typeid(added);
    };
    if (std::ranges::any_of(controllers, isOfSameClass)) {
        Log::Error("Контроллер типа {} уже есть на Entity {}", TypeName(typeid(added)), entity.ToString());
        return false;
    }
    controllers.push_back(std::move(controller));
    return true;
}

void EntityBindings::DisableControllersExceptMain(const Entity& entity) {
    std::vector<ControllerRef> controllers = GetAllControllersExceptMain(entity);
    // Highest priority first: 100 for `DisposableController`, then 99 for a logic, 98 for a
    // behaviour, 50 for a plain controller by default, and 0 for `RxController`. Equal priorities
    // keep their binding order.
    std::ranges::stable_sort(controllers, std::greater(),
                             [](const ControllerRef& each) { return each.Get() ? each.Get()->DisablePriority() : 0; });
    for (const ControllerRef& each : controllers) {
        // Asked again for each one, because disabling an earlier controller may have destroyed
        // this behaviour.
        if (Controller* controller = each.Get()) controller->Disable();
    }
    UnlinkAllControllersExceptMain(entity);
}

void EntityBindings::UnlinkAllControllersExceptMain(const Entity& entity) {
    if (const auto bound = otherControllers.extract(entity.Guid())) std::ranges::for_each(bound.mapped(), Retire);
}

Handle<SceneObject> EntityBindings::GameObject(const Entity& entity) const {
    const auto found = gameObjects.find(entity.Guid());
    return found != gameObjects.end() ? found->second : nullptr;
}

bool EntityBindings::LinkGameObject(Entity& entity, const Handle<SceneObject>& gameObject) {
    // Any existing link refuses the new one, even to the same object, so unlink first.
    // `gameObject` must not be null.
    if (const auto linked = GameObject(entity)) {
        Log::Error("{} – уже связан с {}, пытаемся связать с {}", entity.ToString(), linked->Name(),
                   gameObject->Name());
        return false;
    }
    // The link is kept on both sides: the stamp leads from the object to the entity, and the table
    // from the entity to the object.
    gameObject->GetOrAdd<SceneObjectId>()->SetEntity(entity);
    gameObjects[entity.Guid()] = gameObject;
    return true;
}

void EntityBindings::UnlinkGameObject(const Entity& entity) {
    const auto linked = GameObject(entity);
    if (const auto stamp = linked ? linked->Get<SceneObjectId>() : nullptr) stamp->ClearEntity();
    // Erased even if the object or its stamp is gone, so that the entity can be linked again.
    gameObjects.erase(entity.Guid());
}

} // namespace Core
