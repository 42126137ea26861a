/*
 * Makes controllers from type aliases through the type registry and joins them to entities and
 * dimensions. The routes differ in where the entity comes from: newly made, built by a creator
 * such as a blueprint, or already in the dimension. Those that add an entity all end in
 * AddWithMainController.
 */
#include "core/controllers/ECF.h"

#include "core/blueprints/EntityBuilder.h"
#include "core/controllers/EntityBindings.h"
#include "core/entities/CoreComponents.h"
#include "engine/base/Log.h"

namespace Core::ECF {

namespace {

template <class T>
std::shared_ptr<T> Make(TypeAlias alias) {
    return CastTo<T>(Use<TypeRegistry>().GetTypeAliasInstance(alias));
}

template <class T>
std::shared_ptr<T> MakeOrThrow(TypeAlias alias) {
    // A null instance becomes an exception here, so callers can use the result unchecked.
    if (auto controller = Make<T>(alias)) return controller;
    throw std::invalid_argument(EnumName(alias) + " names no controller");
}

} // namespace

std::shared_ptr<MainController> SelectMainController(const Entity& entity) {
    const TypeAlias type = entity.Type();
    // Null is left for the caller to handle: CreateMainController logs it, while
    // CreateWithEntityCreator passes it on.
    if (type != TypeAlias::None) return Make<MainController>(type);
    throw std::logic_error("Невозможно создать IMainController, не указан тип для " + entity.ToString());
}

std::shared_ptr<MainController> CreateMainController(const EntityPtr& entity) {
    auto main = SelectMainController(*entity);
    if (main) {
        main->SetEntity(entity);
    } else {
        Log::Error("Нет контроллера в фабрике для {}", entity->ToString());
    }
    return main;
}

std::shared_ptr<EntityController> CreateController(const EntityPtr& entity, TypeAlias alias) {
    auto controller = MakeOrThrow<EntityController>(alias);
    controller->SetEntity(entity);
    return controller;
}

void AddWithMainController(const EntityPtr& entity, std::shared_ptr<MainController> main, Dimension& dimension) {
    // The entity joins the dimension before SetEntity, so an override can already rely on that
    // dimension. Linking comes last, so lookups find only a controller that has its entity.
    dimension.AddEntity(entity);
    main->SetEntity(entity);
    dimension.Bindings().LinkMainController(*entity, std::move(main));
}

std::shared_ptr<MainController> CreateWithNewEntity(TypeAlias alias, Dimension& dimension) {
    // Made before the entity, so a bad alias throws with the dimension unchanged.
    auto main = MakeOrThrow<MainController>(alias);
    const auto entity = std::make_shared<Entity>();
    entity->Add<TypeComponent>(alias);
    AddWithMainController(entity, main, dimension);
    return main;
}

std::shared_ptr<MainController> CreateWithEntityBuilder(std::string_view blueprintId, Dimension& dimension) {
    const auto blueprint = EntityBuilder::Find(blueprintId);
    return blueprint ? CreateWithEntityCreator(*blueprint, dimension) : nullptr;
}

std::shared_ptr<MainController> CreateWithEntityCreator(const IEntityCreator& creator, Dimension& dimension) {
    const EntityPtr entity = creator.CreateEntity();
    auto main = SelectMainController(*entity);
    // Without a controller the new entity is never added, and it goes away when this function
    // returns.
    if (main) AddWithMainController(entity, main, dimension);
    return main;
}

std::shared_ptr<MainController> CreateWithExistingOrNewEntity(TypeAlias alias, Dimension& dimension) {
    const auto entities = dimension.GetEntitiesByType(alias);
    // With 0 entities one is made, and with 1 its main controller is returned. With 2 or more
    // nothing tells which is meant, so the call throws.
    if (entities.empty()) return CreateWithNewEntity(alias, dimension);
    if (entities.size() == 1) return entities.front()->GetMainController();
    throw std::logic_error(
        fmt::format("Существует {} сущностей типа {} в {}. Для"
                    "операции CreateWithExistingOrNewEntity сущность должна быть или одна, или не существовать вовсе",
                    entities.size(), EnumName(alias), dimension.ToString()));
}

} // namespace Core::ECF
