#pragma once

#include <memory>
#include <string_view>

#include "core/controllers/MainController.h"
#include "core/entities/Dimension.h"

/// The entity creation factory: makes entities together with their main controllers, and initializes none of them.
namespace Core::ECF {

/// A new controller of the entity's type, or null if that names no class. Throws if the entity has no type.
std::shared_ptr<MainController> SelectMainController(const Entity& entity);
/// The same, given its entity but not linked. Logs where it gives null.
std::shared_ptr<MainController> CreateMainController(const EntityPtr& entity);
/// Given its entity but not linked.
std::shared_ptr<EntityController> CreateController(const EntityPtr& entity, TypeAlias alias);

std::shared_ptr<MainController> CreateWithNewEntity(TypeAlias alias, Dimension& dimension = Dimension::Current());
/// Null for an unknown blueprint, or one whose type names no class.
std::shared_ptr<MainController> CreateWithEntityBuilder(std::string_view blueprintId,
                                                        Dimension& dimension = Dimension::Current());
std::shared_ptr<MainController> CreateWithEntityCreator(const IEntityCreator& creator,
                                                        Dimension& dimension = Dimension::Current());
/// Throws if the dimension has several entities of the type.
std::shared_ptr<MainController> CreateWithExistingOrNewEntity(TypeAlias alias,
                                                              Dimension& dimension = Dimension::Current());
/// Adds a new entity to a dimension under a main controller of the caller's making.
void AddWithMainController(const EntityPtr& entity, std::shared_ptr<MainController> main, Dimension& dimension);

template <class T>
std::shared_ptr<T> CreateWithNewEntity(Dimension& dimension = Dimension::Current()) {
    return CastTo<T>(CreateWithNewEntity(AliasOf<T>(), dimension));
}

template <class T>
std::shared_ptr<T> CreateWithEntityBuilder(std::string_view blueprintId, Dimension& dimension = Dimension::Current()) {
    return CastTo<T>(CreateWithEntityBuilder(blueprintId, dimension));
}

/// The main controller is a `T`, whatever the entity's type.
template <class T>
std::shared_ptr<T> CreateWithEntityCreator(const IEntityCreator& creator, Dimension& dimension = Dimension::Current()) {
    auto main = std::make_shared<T>();
    AddWithMainController(creator.CreateEntity(), main, dimension);
    return main;
}

template <class T>
std::shared_ptr<T> CreateWithExistingOrNewEntity(Dimension& dimension = Dimension::Current()) {
    return CastTo<T>(CreateWithExistingOrNewEntity(AliasOf<T>(), dimension));
}

} // namespace Core::ECF
