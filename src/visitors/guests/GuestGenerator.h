#pragma once

#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "core/time/Updatable.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class SplinePath;
}

namespace Project {

class Guest;
class Route;
struct Pose;

/// Who comes to the complex.
class GuestsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    std::vector<BlueprintRef> guests;
    std::vector<BlueprintRef> riders;
    /// Bodies for close-up views.
    std::vector<TemplateRef> previewAssets;
};

/// Where in a city guests and riders come and go. Each `Random…` is null for an empty list.
class GuestGeneratorBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Handle<Route> RandomEnterRoute() const;
    Handle<SceneObject> RandomSpawnTransform() const;
    Handle<SplinePath> RandomRiderEnterRoute() const;
    Handle<SplinePath> RandomRiderExitRoute() const;

    std::vector<Handle<Route>> pedestrianEnterRoutes;
    /// Inside the gym, for guests who are found training.
    std::vector<Handle<SceneObject>> spawnTransforms;
    // A rider walks back to the stable by these two.
    Handle<SceneObject> gymExit;
    Handle<SceneObject> gymExitForSure;
    Handle<SceneObject> horseSpawnTransform;
    std::vector<Handle<SplinePath>> riderEnterRoutes;
    std::vector<Handle<SplinePath>> riderExitRoutes;
};

/// Makes the current city's guests: walk-ins at the marketing's rate, and riders while the stable has room.
class GuestGenerator final : public MainController, public IUpdatable {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    void StartGenerator();
    void StopGenerator();
    void OnUpdate(float gameDeltaTime) override;

    /// A guest at the start of one of the routes, not yet initialized. Null without a blueprint or a route.
    std::shared_ptr<Guest> SpawnGuest(const std::vector<BlueprintRef>& blueprints,
                                      const std::vector<Handle<Route>>& routes) const;
    // These three also start the guest's visit.
    std::shared_ptr<Guest> SpawnWalkIn() const;
    std::shared_ptr<Guest> SpawnRider() const;
    std::shared_ptr<Guest> SpawnInGym() const;

    TemplateRef RandomGuestAsset() const;
    const Handle<SceneObject>& HorseSpawnTransform() const { return behaviour->horseSpawnTransform; }
    const Handle<Project::GuestGeneratorBehaviour>& GuestGeneratorBehaviour() const { return behaviour; }

private:
    void PrimeInitialization() override;
    void DisableSendMessages() override;
    static std::shared_ptr<Guest> Create(const std::vector<BlueprintRef>& blueprints, const Pose& pose);

    Handle<Project::GuestGeneratorBehaviour> behaviour;
    std::shared_ptr<GuestsComponent> guestsComponent;
    float spawnInterval = 0;
    float elapsedTime = 0;
    float riderInterval = 0;
    float riderElapsedTime = 0;
};

/// Fills the gym with guests who are training already, so that a loaded city doesn't start empty.
class GenerateGymGuests final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
