/*
 * Fills a fresh game with its first entities, from the list in a blueprint and from creators
 * placed in the scene. Both states finish within Enter.
 */
#include "app/session/NewGame.h"

#include <algorithm>

#include "app/Game.h"
#include "app/session/GameState.h"
#include "core/links/SceneObjectLinks.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

namespace Project {

void GameConfigs::Describe(Fields& fields) {
    fields("gameConfigs", gameConfigs);
}

void GameConfigs::OnLoaded(const Node& node) {
    if (gameConfigs.empty()) node["gameConfigs"].Fail("expected at least one");
}

void EntityCreationInfo::Describe(Fields& fields) {
    fields("config", config);
    fields("dimensionName", dimensionName);
}

void EntitiesComponent::Describe(Fields& fields) {
    fields("entityCreationInfos", entityCreationInfos);
}

void EntitiesComponent::Read(const Node& node) {
    // A bare array is taken as the list itself; anything else is read field by field.
    node.IsArray() ? node.ReadInto(entityCreationInfos) : Component::Read(node);
}

void EntitiesComponent::CreateEntities() const {
    for (const EntityCreationInfo& info : entityCreationInfos) {
        DimensionsUtility::GetDimension(info.dimensionName).CreateEntity(info.config.id);
    }
}

void CreatingNewGameStateState::Enter(IStackStateMachine& machine) {
    // The new state has to be installed first, because the next line takes its General dimension
    // through Game.
    Game::SetGameState(std::make_shared<GameState>());
    Dimension::SetCurrent(&Game::GameState().General());
    // Without an entity or a list the game stays empty, and the state still completes.
    if (const auto entities = newGameEntity ? newGameEntity->Get<EntitiesComponent>() : nullptr) {
        entities->CreateEntities();
    }
    machine.StateCompleted(*this);
}

void CreateEntitiesFromSceneObjectsState::Enter(IStackStateMachine& machine) {
    auto creators = FindAllInScene<SceneObjectEntityCreator>();
    // Lower priorities go first, and equal ones keep the order they were found in: 2, 1, 1 runs as
    // both 1s, then 2.
    std::ranges::stable_sort(creators, {}, &SceneObjectEntityCreator::creationPriority);
    for (const auto& creator : creators) creator->CreateEntity();
    machine.StateCompleted(*this);
}

} // namespace Project
