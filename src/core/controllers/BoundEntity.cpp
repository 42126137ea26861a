/*
 * Connects an entity to its controllers and its scene object, which are held by the bindings of
 * its dimension. Lookups go through FindBindings and come back empty once the dimension is gone,
 * while calls that create or link go through GetDimension. A new controller is given its entity
 * first and linked second, and from then on lookups can find it.
 */
#include "core/Host.h"
#include "core/controllers/ECF.h"
#include "core/controllers/EntityBindings.h"
#include "core/controllers/EntityLogic.h"
#include "core/entities/CoreComponents.h"
#include "core/links/SceneObjectLinks.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

// The part of `Entity` that goes through its dimension's bindings.

namespace Core {

EntityBindings* Entity::FindBindings() const {
    // The lock is released on return, so the pointer is good only while something else keeps the
    // dimension alive. Use it at once and don't store it.
    const auto live = dimension.lock();
    return live ? &live->Bindings() : nullptr;
}

std::shared_ptr<MainController> Entity::FindMainController() const {
    const EntityBindings* bindings = FindBindings();
    return bindings ? bindings->ExistingMainController(*this) : nullptr;
}

std::shared_ptr<MainController> Entity::GetOrCreateMainController() {
    EntityBindings& bindings = GetDimension().Bindings();
    // An existing controller is returned as it is. A new one is linked but not initialized, and if
    // the factory gives null, nothing is linked.
    if (auto main = bindings.ExistingMainController(*this)) return main;
    auto main = ECF::CreateMainController(shared_from_this());
    if (main) bindings.LinkMainController(*this, main);
    return main;
}

void Entity::LogWrongMainController(const MainController& main, const std::type_info& wanted) const {
    Log::Error("Главный контроллер для {} не является типом {} , он является типом {}", ToString(), TypeName(wanted),
               TypeName(typeid(main)));
}

Controller* Entity::FindController(const std::function<bool(Controller&)>& matches) const {
    const EntityBindings* bindings = FindBindings();
    if (!bindings) return nullptr;
    for (const ControllerRef& each : bindings->GetAllControllersExceptMain(*this)) {
        // Entries that yield no controller are skipped, and the first match in list order wins.
        if (Controller* controller = each.Get(); controller && matches(*controller)) return controller;
    }
    return nullptr;
}

Controller* Entity::GetExistingController(TypeAlias alias) const {
    const auto* entry = Use<TypeRegistry>().Find(alias);
    // Compares the exact class, so a controller derived from the wanted one does not match. An
    // alias unknown to the registry gives null.
    return entry ? FindController([entry](Controller& each) { return typeid(each) == *entry->type; }) : nullptr;
}

std::shared_ptr<EntityController> Entity::GetOrCreateController(TypeAlias alias) {
    Controller* existing = GetExistingController(alias);
    // The cast is to a reference, so a match that is no EntityController throws std::bad_cast
    // instead of giving null.
    return existing ? dynamic_cast<EntityController&>(*existing).shared_from_this() : CreateController(alias);
}

std::shared_ptr<EntityController> Entity::CreateController(TypeAlias alias) {
    EntityBindings& bindings = GetDimension().Bindings();
    auto controller = ECF::CreateController(shared_from_this(), alias);
    bindings.LinkController(*this, ControllerRef(controller));
    return controller;
}

std::shared_ptr<EntityLogic> Entity::CreateController(const EntityLogic& source) {
    // The source is only copied, so one template can serve many entities.
    auto controller = CastTo<EntityLogic>(Use<TypeRegistry>().Copy(source));
    controller->SetEntity(shared_from_this());
    GetDimension().Bindings().LinkController(*this, ControllerRef(controller));
    return controller;
}

std::shared_ptr<EntityController> Entity::GetOrInitController(TypeAlias alias) {
    // A controller that already exists is returned without a second Initialize.
    return GetExistingController(alias) ? GetOrCreateController(alias) : InitController(alias);
}

std::shared_ptr<EntityController> Entity::InitController(TypeAlias alias) {
    const auto initialized = GetOrAdd<InitializedComponent>();
    auto controller = CreateController(alias);
    controller->Initialize();
    controller->OnAfterCreated();
    auto& recorded = initialized->initializedControllers;
    // Recorded last, so a throw from Initialize leaves no entry, and only once, so a second
    // controller of the same type adds no duplicate.
    if (std::ranges::find(recorded, alias) == recorded.end()) recorded.push_back(alias);
    return controller;
}

void Entity::ForEachController(const std::function<void(Controller&)>& action) const {
    const EntityBindings* bindings = FindBindings();
    if (!bindings) return;
    // Walks a copy of the list, because an action may create or remove controllers and so change
    // the original during the loop.
    for (const ControllerRef& each : std::vector(bindings->GetAllControllersExceptMain(*this))) {
        if (Controller* controller = each.Get()) action(*controller);
    }
}

void Entity::Disable() {
    // Keeps the entity alive to the end of the call, even if the teardown drops the last other
    // reference.
    const auto pinned = shared_from_this();
    // A main controller takes over the whole teardown, and nothing below runs. Without one, the
    // announcement goes out while the other controllers are still enabled; they are disabled next,
    // and the entity is destroyed last.
    if (const auto main = FindMainController()) return main->Disable();
    PublishPreDestroy();
    if (const auto live = dimension.lock()) live->Bindings().DisableControllersExceptMain(*this);
    Destroy();
}

Handle<SceneObject> Entity::GameObject() const {
    const EntityBindings* bindings = FindBindings();
    return bindings ? bindings->GameObject(*this) : nullptr;
}

bool Entity::LinkGameObject(const Handle<SceneObject>& gameObject) {
    return GetDimension().Bindings().LinkGameObject(*this, gameObject);
}

bool Entity::LinkToExistingSceneObject() {
    const auto wanted = Get<SceneObjectLinkComponent>();
    if (!wanted) {
        Log::Error("Нет SceneObjectLinkComponent в конфиге {}", ToString());
        return false;
    }
    const auto scene = Use<Host>().SceneLinks();
    // Having no scene and having no object with this id both end in a null link, and so in the
    // same error.
    const auto link = scene ? scene->FindSceneObject(wanted->SceneObjectId()) : nullptr;
    if (!link) {
        Log::Error("Нет объекта в сцене с id = {} для {}", wanted->SceneObjectId(), ToString());
        return false;
    }
    return LinkGameObject(&link->Object());
}

void Entity::UnlinkGameObject() {
    if (EntityBindings* bindings = FindBindings()) bindings->UnlinkGameObject(*this);
}

Handle<SceneObject> Entity::GetMainUiItem() const {
    throw std::invalid_argument("Нет главного Ui элемента для " + EnumName(Type()));
}

EntityPtr Entity::Of(const SceneObject& gameObject) {
    const auto stamp = gameObject.Get<SceneObjectId>();
    return stamp ? stamp->GetEntity() : nullptr;
}

} // namespace Core
