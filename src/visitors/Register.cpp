/*
 * Registers the types for visitors and what they do: moving agents, guests, riders, heroes and
 * adventures. RegisterVisitors is the single way in; it hands the same registry to one helper per
 * group. Each helper sends some types through RegisterAliases and the others straight to
 * `types.Add`. The types are template arguments, so a class that is renamed or removed stops the
 * build here instead of failing at run time.
 */
#include "visitors/Register.h"

#include "core/serialization/RegisterAliases.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/agents/MoveToTargetBehaviour.h"
#include "visitors/agents/MovementSystem.h"
#include "visitors/agents/NavigationUtilities.h"
#include "visitors/equipment/ArcherController.h"
#include "visitors/equipment/EquipmentController.h"
#include "visitors/guests/DisableOnClickBehaviour.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/guests/Routes.h"
#include "visitors/heroes/HeroTent.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/SkillsConfig.h"
#include "visitors/heroes/TrainingsController.h"
#include "visitors/interactions/InteractionPositions.h"
#include "visitors/riders/BezierSplineV2.h"
#include "visitors/riders/HaveYouEverSeenStable.h"
#include "visitors/riders/HorseTools.h"
#include "visitors/riders/MountBehaviour.h"
#include "visitors/riders/SimpleHorseController.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"

namespace Project {
namespace {

// Holds what the groups below can share, such as movement and obstacles, together with the
// archer's types.
void RegisterAgents(Types& types) {
    RegisterAliases<NavMeshSystem, SpeedComponent, EquipmentController>(types);
    types.Add<AnimationCommandBuffer, MoveToTargetBehaviour, StopBehaviour, MovementSystem>();
    types.Add<NavMeshSource, NavMeshSimpleObstacleController, NavMeshComplexObstacleController, NavMeshAgentController,
              AdjustPicture, AdjustSortingLayer>();
    types.Add<SimpleItem, Arrow, ArcherController>();
    types.Add<TransformInteractionPositions, RadiusInteractionPositions, NearestOnNavMeshPositions,
              InteractionPositionsController>();
}

void RegisterGuests(Types& types) {
    // Guest equipment is registered here with the guests, apart from the EquipmentController of
    // the agents' group.
    RegisterAliases<Guest, GuestEquipmentController, GuestGenerator, GuestsComponent>(types);
    types.Add<GuestGeneratorBehaviour, SplineRoute, WaypointsRoute, ExitRoutesBehaviour, DisableOnClickBehaviour>();
}

void RegisterRiders(Types& types) {
    RegisterAliases<Stable, StableSettingsComponent, StableStatusComponent, HorsesComponent, MountBehaviour>(types);
    types.Add<StableBehaviour, Stall, HaveYouEverSeenStable, SimpleHorseController>();
    types.Add<BezierSplineV2, SplineAgent, BezierPathAgent, HorseController, SplineHorse, DebugBezierAgentLauncher>();
}

// The first alias list is for a single hero, the second for the mechanic that has its own settings
// and status.
void RegisterHeroes(Types& types) {
    RegisterAliases<Hero, HeroSettingsComponent, HeroStatusComponent>(types);
    RegisterAliases<HeroesMechanic, HeroesMechanicSettings, HeroesMechanicStatus, TrainingsController>(types);
    types.Add<HeroBehaviour, HeroTentInputHandler, SkillsConfig>();
}

void RegisterAdventures(Types& types) {
    RegisterAliases<Adventure, AdventureSettings, AdventureAvailabilitySettings, AdventureStatusComponent>(types);
    RegisterAliases<AdventuresMechanic, AdventuresMechanicSettings, AdventuresStatusComponent,
                    AdventuresStatisticsComponent, AdventureStatistics>(types);
    // A new kind of reward has to be added to this list as well, or this function won't register
    // it.
    types.Add<CoinsReward, GemsReward, IncomeReward, LocationReward, HeroReward, RewardsConfig, RanksConfig>();
}

} // namespace

void RegisterVisitors(Types& types) {
    // The helpers have internal linkage, so a new one takes effect only if it is called here. None
    // of them uses a result of another.
    RegisterAgents(types);
    RegisterGuests(types);
    RegisterRiders(types);
    RegisterHeroes(types);
    RegisterAdventures(types);
}

} // namespace Project
