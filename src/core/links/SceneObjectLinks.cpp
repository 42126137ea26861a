/*
 * Ties entities to objects that already stand in the scene. A type and a number are folded into
 * one id, by which `FindSceneObject` searches the links gathered at the last refresh.
 * `SceneObjectId` holds the way back from object to entity, and `SceneObjectEntityCreator` goes
 * the other way round, making an entity for an object.
 */
#include "core/links/SceneObjectLinks.h"

#include "core/Host.h"
#include "core/entities/Dimension.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

namespace Core {

std::int32_t SceneObjectLinkComponent::CalculateSceneObjectId(TypeAlias typeAlias, std::int32_t number) {
    constexpr std::uint32_t NumbersPerType = 23;
    // Type 4 with number 5 gives 97. Ids of different types stay apart only while numbers lie
    // within 0 to 22: type 3 with number 28 gives 97 as well. Unsigned arithmetic lets large
    // values wrap without undefined behaviour.
    return static_cast<std::int32_t>(number + static_cast<std::uint32_t>(typeAlias) * NumbersPerType);
}

void SceneObjectLinkComponent::Describe(Fields& fields) {
    fields("typeAlias", typeAlias);
    fields.Optional("number", number);
}

void SceneObjectLinkBehaviour::Describe(Fields& fields) {
    fields("typeAlias", typeAlias);
    fields.Optional("number", number);
}

const std::vector<Handle<SceneObjectLinkBehaviour>>& SceneInfoBehaviour::RefreshSceneObjectLinks() {
    return sceneObjectLinks = FindAllInScene<SceneObjectLinkBehaviour>();
}

Handle<SceneObjectLinkBehaviour> SceneInfoBehaviour::FindSceneObject(std::int32_t id) const {
    for (const auto& link : sceneObjectLinks) {
        // The list may be older than the scene, so links that have gone or whose object is doomed
        // are passed over.
        if (link && link->SceneObjectId() == id && !link->Object().IsDoomed()) return link;
    }
    return nullptr;
}

void RefreshSceneObjectLinksState::Enter(IStackStateMachine& machine) {
    if (const auto scene = Use<Host>().SceneLinks()) scene->RefreshSceneObjectLinks();
    // Completes even when there are no scene links to refresh, so the machine isn't held up.
    machine.StateCompleted(*this);
}

void SceneObjectId::SetEntity(Entity& value) {
    id = value.Id();
    // Held weakly, so the object doesn't keep its entity alive. The entity must already be owned
    // by a shared pointer.
    entity = value.shared_from_this();
}

void SceneObjectId::ClearEntity() {
    id = {};
    entity.reset();
}

EntityPtr SceneObjectId::GetEntity() const {
    EntityPtr linked = entity.lock();
    // Other owners can keep a destroyed entity in memory, so a successful lock alone isn't enough.
    return linked && !linked->IsDestroyed() && linked->FindDimension() ? linked : nullptr;
}

void SceneObjectLink::SaveBinary(BinaryWriter& writer) const {
    writer.Write(sceneObjectId);
}

void SceneObjectLink::LoadBinary(BinaryReader& reader) {
    reader.Read(sceneObjectId);
}

void SceneObjectEntityCreator::Describe(Fields& fields) {
    fields.Optional("entityType", entityType);
    fields("config", config);
    fields.Optional("creationPriority", creationPriority);
}

EntityPtr SceneObjectEntityCreator::CreateEntity() {
    EntityPtr entity = Dimension::Current().CreateEntity(config.id);
    if (!entity) return nullptr;
    if (const auto link = Object().Get<SceneObjectLinkBehaviour>()) {
        entity->AddOrReplace<SceneObjectLinkComponent>(link->typeAlias, link->number);
    }
    entity->LinkGameObject(&Object());
    return entity;
}

} // namespace Core
