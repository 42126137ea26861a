#pragma once

#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "core/states/StackState.h"

namespace Project {

/// The ways in which a game can begin. A new game uses the first.
class GameConfigs final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded(const Node& node) override;

    std::vector<BlueprintRef> gameConfigs;
};

/// An entity to make, and where.
struct EntityCreationInfo {
    void Describe(Fields& fields);

    BlueprintRef config;
    DimensionName dimensionName = DimensionName::None;
};

/// The entities that a new game or a new city starts with. A blueprint may give the list alone.
class EntitiesComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    /// Makes them, in order, without controllers.
    void CreateEntities() const;

    std::vector<EntityCreationInfo> entityCreationInfos;
};

/// Makes an empty game the loaded one, and fills it with the entities that a new-game entity lists.
class CreatingNewGameStateState final : public InstantState {
public:
    explicit CreatingNewGameStateState(EntityPtr newGameEntity) : newGameEntity(std::move(newGameEntity)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    EntityPtr newGameEntity;
};

/// Has every `SceneObjectEntityCreator` of the scene make its entity, in the order of their priorities.
class CreateEntitiesFromSceneObjectsState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Where a new game would load a scene of its own. Every game runs in the one scene, so it only completes.
class LoadSceneState final : public InstantState {
public:
    explicit LoadSceneState(const EntityPtr& /*sceneSource*/) {}
    void Enter(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
};

} // namespace Project
