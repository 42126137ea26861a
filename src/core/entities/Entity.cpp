/*
 * Looks up, adds and saves an entity's components, and finds its blueprint and dimension. A lookup
 * by alias goes to the blueprint for read-only components and to the entity's own store for the
 * others. The type and the blueprint name are components too, so `Type` and `BlueprintId` use that
 * same lookup. Copies are made through the binary form and hold only what `SaveBinary` writes.
 */
#include "core/entities/Entity.h"

#include <fmt/format.h>

#include "core/blueprints/EntityBuilder.h"
#include "core/entities/CoreComponents.h"
#include "core/entities/Dimension.h"
#include "core/serialization/BinarySerializer.h"

// What an entity does with its controllers, its scene object and its bus is in "controllers/".

namespace Core {

EntityPtr EntityId::Resolve() const {
    // The empty check must come first, since `FindDimension` throws for `None`, the name in a
    // default id.
    const Dimension* dimension = IsEmpty() ? nullptr : DimensionsUtility::FindDimension(dimensionName);
    return dimension ? dimension->GetEntityById(guid) : nullptr;
}

std::string EntityId::ToString() const {
    const EntityPtr entity = Resolve();
    return entity ? entity->ToString() : fmt::format("{}, {}", EnumName(dimensionName), guid);
}

void EntityId::SaveBinary(BinaryWriter& writer) const {
    writer.Write(guid, dimensionName);
}

void EntityId::LoadBinary(BinaryReader& reader) {
    reader.Read(guid, dimensionName);
}

TypeAlias Entity::Type() const {
    const auto type = Get<TypeComponent>();
    // A missing component gives `None`, but one whose alias was never set makes `Alias` throw, and
    // `ToString` with it.
    return type ? type->Alias() : TypeAlias::None;
}

std::shared_ptr<EntityBuilder> Entity::Blueprint() const {
    // A builder once found is kept, so a later change of `blueprintName` goes unnoticed. A failed
    // search is repeated on the next call.
    if (!blueprint) blueprint = EntityBuilder::Find(BlueprintId());
    return blueprint;
}

std::string Entity::BlueprintId() const {
    // `BlueprintComponent` must not become read-only: that lookup goes through `Blueprint`, which
    // calls this method, and the two would recurse without end.
    const auto component = Get<BlueprintComponent>();
    return component ? component->blueprintName : std::string();
}

std::string Entity::ToString() const {
    const std::string name = BlueprintId();
    return fmt::format("[{}, {}, {}]", name.empty() ? "NoBlueprint" : name, EnumName(Type()), EnumName(dimensionName));
}

Dimension& Entity::GetDimension() const {
    if (const auto live = dimension.lock()) return *live;
    throw std::logic_error(ToString() + " is in no dimension");
}

std::shared_ptr<Component> Entity::GetComponent(TypeAlias alias) const {
    return Component::IsReadOnly(alias) ? GetStaticComponent(alias) : GetInstanceComponent(alias);
}

std::shared_ptr<Component> Entity::RequireComponent(TypeAlias alias) const {
    if (auto component = GetComponent(alias)) return component;
    throw std::runtime_error(fmt::format("{} has no {}", ToString(), EnumName(alias)));
}

std::shared_ptr<Component> Entity::GetStaticComponent(TypeAlias alias) const {
    const auto builder = Blueprint();
    return builder ? builder->GetComponent(alias) : nullptr;
}

std::shared_ptr<Component> Entity::GetOrAddComponent(TypeAlias alias) {
    // Looks only in the entity's own store. It is meant for components that are not read-only, as
    // `GetComponent` would not find a read-only one added here.
    if (auto component = GetInstanceComponent(alias)) return component;
    return AddInstanceComponent(alias);
}

std::shared_ptr<Component> Entity::AddInstanceComponent(TypeAlias alias) {
    auto component = CastTo<Component>(Use<TypeRegistry>().GetTypeAliasInstance(alias));
    if (!component) throw std::invalid_argument(EnumName(alias) + " names no component");
    AddInstanceComponent(alias, component);
    return component;
}

void Entity::AddInstanceComponent(TypeAlias alias, std::shared_ptr<Component> component) {
    componentStructure.Add(alias, std::move(component));
}

void Entity::AddOrReplace(std::shared_ptr<Component> component) {
    // Read before the move: within one call the order of arguments is unspecified, and the pointer
    // might already be empty.
    const TypeAlias alias = component->GetTypeAlias();
    componentStructure.AddOrReplace(alias, std::move(component));
}

void Entity::ForEachComponent(const std::function<void(Component&)>& action) const {
    // Walks a copy, since an action that adds a component could invalidate the iterators.
    // Components added meanwhile are not visited.
    for (const auto& component : std::vector(componentStructure.Elements())) action(*component);
}

void Entity::Destroy() {
    // The dimension may hold the last reference to this entity, so nothing here may touch its
    // members after the call.
    if (const auto live = dimension.lock()) live->DestroyEntity(*this);
}

EntityPtr Entity::CreateEntity() const {
    return CastTo<Entity>(BinarySerializer::CreateBinaryClone(*this));
}

void Entity::SaveBinary(BinaryWriter& writer) const {
    // The cached blueprint, the dimension link and the destroyed flag stay out; the blueprint is
    // found again by its saved name.
    writer.Write(guid, dimensionName, isUnique, componentStructure);
}

void Entity::LoadBinary(BinaryReader& reader) {
    reader.Read(guid, dimensionName, isUnique, componentStructure);
}

} // namespace Core
