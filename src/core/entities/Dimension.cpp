/*
 * Ties entities to the dimension that holds them and turns dimension names into live dimensions. A
 * new entity goes from its creator to `AddEntity`, where the entity manager gives it an id and
 * indexes it before the dimension puts its name and a back link on it. Loading keeps the saved ids
 * and restores only the links. Copying between dimensions takes the same path as creation, with
 * the source entity as the creator.
 */
#include "core/entities/Dimension.h"

#include <algorithm>

#include "core/Host.h"
#include "core/blueprints/EntityBuilder.h"
#include "core/controllers/EntityBindings.h"
#include "core/entities/CoreComponents.h"
#include "core/serialization/Binary.h"
#include "engine/base/Log.h"

namespace Core {

namespace {

/// Remembers which dimension is current, without keeping it alive.
struct CurrentDimension final : Module {
    std::weak_ptr<Dimension> dimension;
};

[[noreturn]] void ThrowNoDimension(DimensionName name) {
    throw std::invalid_argument("Нет Dimension для – " + EnumName(name));
}

} // namespace

Dimension::Dimension(DimensionName name) : dimensionName(name), bindings(std::make_unique<EntityBindings>()) {}

Dimension::~Dimension() = default;

Dimension& Dimension::Current() {
    // A current dimension that has since been destroyed counts as none. The local pointer ends
    // with this call, so the reference stays valid only while someone else owns the dimension.
    if (const auto current = Use<CurrentDimension>().dimension.lock()) return *current;
    throw std::logic_error("No dimension is current");
}

void Dimension::SetCurrent(Dimension* dimension) {
    Use<CurrentDimension>().dimension = dimension ? dimension->shared_from_this() : nullptr;
}

std::string Dimension::ToString() const {
    return fmt::format("{}, {} Entities", EnumName(dimensionName), EntitiesCount());
}

EntityPtr Dimension::CreateEntity(const IEntityCreator* creator) {
    if (!creator) return nullptr;
    // A copy of an entity still carries its source's id and dimension name here; adding it
    // replaces both.
    EntityPtr entity = creator->CreateEntity();
    AddEntity(entity);
    return entity;
}

EntityPtr Dimension::CreateEntity(std::string_view blueprintId) {
    return CreateEntity(EntityBuilder::Find(blueprintId).get());
}

void Dimension::AddEntity(const EntityPtr& entity) {
    // The manager goes first because it may refuse the entity by throwing, which then leaves the
    // name and the link as they were.
    entityManager.AddEntity(entity);
    entity->SetDimension(dimensionName);
    entity->dimension = shared_from_this();
}

EntityPtr Dimension::GetEntityByBlueprint(std::string_view blueprintId) const {
    const auto& entities = entityManager.GetAllEntities();
    const auto found = std::ranges::find(entities, blueprintId, &Entity::BlueprintId);
    // An entity without a blueprint reports an empty id, so an empty `blueprintId` would otherwise
    // match the first of those.
    return found != entities.end() && !blueprintId.empty() ? *found : nullptr;
}

EntityPtr Dimension::FirstEntityOfType(TypeAlias type) const {
    const auto& entities = entityManager.GetEntitiesByType(type);
    return entities.empty() ? nullptr : entities.front();
}

std::vector<std::shared_ptr<MainController>> Dimension::GetAllMainControllers() const {
    return bindings->GetAllMainControllers();
}

void Dimension::SaveBinary(BinaryWriter& writer) const {
    // The bindings are not written, so a save holds no controllers.
    writer.Write(dimensionName, entityManager);
}

void Dimension::LoadBinary(BinaryReader& reader) {
    reader.Read(dimensionName, entityManager);
    for (const EntityPtr& entity : entityManager.GetAllEntities()) {
        if (entity->dimensionName != dimensionName) throw SerializationError("An entity lies in the wrong dimension");
        // The link is a weak pointer that no save contains, and loaded entities do not pass
        // through `AddEntity`, so it is set here.
        entity->dimension = shared_from_this();
    }
}

Dimension* DimensionsUtility::FindDimension(DimensionName name) {
    switch (name) {
        case DimensionName::Application:
        case DimensionName::AppTemp:
        case DimensionName::General:
        case DimensionName::GameTemp:
        case DimensionName::Realm1: return Use<Host>().FindDimension(name);
        case DimensionName::Test: return nullptr;
        // `None` ends here and throws, while `Test` above quietly gives null.
        default: ThrowNoDimension(name);
    }
}

Dimension& DimensionsUtility::GetDimension(DimensionName name) {
    if (Dimension* dimension = FindDimension(name)) return *dimension;
    ThrowNoDimension(name);
}

EntityPtr DimensionsUtility::CopyToDimension(const Entity& entity, DimensionName name) {
    Dimension& target = GetDimension(name);
    // Compares the live dimensions, not the names: an entity left over from a closed game may
    // still be copied into the new dimension of the same name.
    if (&target == entity.FindDimension().get()) {
        Log::Error("Нельзя скопировать {} в {}, исходная сущность уже там", entity.ToString(), EnumName(name));
        return nullptr;
    }
    EntityPtr copy = target.CreateEntity(&entity);
    // The copy was cloned with the source's flag, which may already be false.
    if (const auto initialized = copy->Get<InitializedComponent>()) initialized->firstTimeInitialization = true;
    return copy;
}

MessageBroker& DimensionsUtility::GetDimensionBroker(const Entity& entity) {
    const DimensionName name = entity.GetDimensionName();
    if (name == DimensionName::Application || name == DimensionName::AppTemp) return Use<Host>().AppBroker();
    // An entity of a closed game must not be heard by the next one.
    const bool isInGame = name != DimensionName::Test && entity.FindDimension();
    if (MessageBroker* broker = isInGame ? Use<Host>().GameBroker() : nullptr) return *broker;
    throw std::out_of_range("dimensionName: Нет MessageBroker для этого измерения");
}

} // namespace Core
