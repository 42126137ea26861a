/*
 * Turns the passing of game time into new guests. `OnUpdate` runs two separate timers, one for
 * walk-ins and one for riders, and each spawn goes the same way: pick a blueprint, create the
 * entity, give it a pose, initialize it and start the visit that suits its kind. The timers run
 * between `StartGenerator` and `StopGenerator`, and need the intervals and the scene behaviour
 * which `PrimeInitialization` sets. Guests inside the gym don't come from the timers but from a
 * state that makes a batch at once.
 */
#include "visitors/guests/GuestGenerator.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/session/GameState.h"
#include "app/startup/AppConfig.h"
#include "core/controllers/ECF.h"
#include "core/time/TimeSystem.h"
#include "core/utilities/Lists.h"
#include "engine/content/Fields.h"
#include "visitors/guests/Routes.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/marketing/Marketing.h"

namespace Project {
namespace {

Pose PoseOf(const SceneObject& point) {
    return {point.Position(), point.Rotation()};
}

// Passes a null guest through, so the spawn methods needn't check what `Create` gave them.
// Initialization comes first because the visit runs on an initialized guest.
std::shared_ptr<Guest> Start(std::shared_ptr<Guest> guest, void (Guest::*visit)()) {
    if (!guest) return nullptr;
    guest->Initialize();
    std::invoke(visit, *guest);
    return guest;
}

} // namespace

void GuestsComponent::Describe(Fields& fields) {
    fields("guests", guests);
    fields.Optional("riders", riders);
    fields.Optional("previewAssets", previewAssets);
}

void GuestGeneratorBehaviour::Describe(Fields& fields) {
    fields("pedestrianEnterRoutes", pedestrianEnterRoutes);
    fields("spawnTransforms", spawnTransforms);
    fields("gymExit", gymExit);
    fields("gymExitForSure", gymExitForSure);
    fields("horseSpawnTransform", horseSpawnTransform);
    fields("riderEnterRoutes", riderEnterRoutes);
    fields("riderExitRoutes", riderExitRoutes);
}

Handle<Route> GuestGeneratorBehaviour::RandomEnterRoute() const {
    return RandomTypedElement(pedestrianEnterRoutes);
}

Handle<SceneObject> GuestGeneratorBehaviour::RandomSpawnTransform() const {
    return RandomTypedElement(spawnTransforms);
}

Handle<SplinePath> GuestGeneratorBehaviour::RandomRiderEnterRoute() const {
    return RandomTypedElement(riderEnterRoutes);
}

Handle<SplinePath> GuestGeneratorBehaviour::RandomRiderExitRoute() const {
    return RandomTypedElement(riderExitRoutes);
}

void GuestGenerator::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    guestsComponent = entity->Require<GuestsComponent>();
}

void GuestGenerator::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void GuestGenerator::PrimeInitialization() {
    behaviour = GameObject()->Get<Project::GuestGeneratorBehaviour>();
    riderInterval = Game::Stable().RiderInterval();
    // The flow is in guests per minute: 12 gives an interval of 60 / 12 = 5 seconds. At zero flow
    // the interval is infinite, which the elapsed time can't reach, so walk-ins stop without a
    // special case in `OnUpdate`. The subscription is tied to this controller because its callback
    // uses `this`.
    Game::Marketing()
        .PedestriansFlow
        .Subscribe(
            [this](float flow) { spawnInterval = flow > 0 ? 60 / flow : std::numeric_limits<float>::infinity(); })
        .AddTo(*this);
}

void GuestGenerator::DisableSendMessages() {
    // Updates are stopped before the base class goes on with disabling.
    StopGenerator();
    MainController::DisableSendMessages();
}

void GuestGenerator::StartGenerator() {
    Game::TimeSystem().AddUpdatable(*this);
}

void GuestGenerator::StopGenerator() {
    // Unlike starting, stopping allows for a time system that is already gone.
    if (const auto time = Game::FindTimeSystem()) time->RemoveUpdatable(*this);
}

void GuestGenerator::OnUpdate(float gameDeltaTime) {
    elapsedTime += gameDeltaTime;
    if (elapsedTime >= spawnInterval) {
        // The surplus is dropped, not carried over: with an interval of 5, a timer that gets to
        // 5.2 starts again from 0. One update thus makes at most one walk-in, however long it was.
        elapsedTime = 0;
        SpawnWalkIn();
    }

    riderElapsedTime += gameDeltaTime;
    if (riderElapsedTime >= riderInterval) {
        // The timer restarts even if no stall is free. A rider who finds no room isn't made up for
        // later, and the next chance comes after a full interval.
        riderElapsedTime = 0;
        const auto& stable = Game::Stable().StableBehaviour();
        if (stable && stable->AnyStallAvailable()) SpawnRider();
    }
}

std::shared_ptr<Guest> GuestGenerator::SpawnGuest(const std::vector<BlueprintRef>& blueprints,
                                                  const std::vector<Handle<Route>>& routes) const {
    const Handle<Route> route = RandomTypedElement(routes);
    // The route is drawn first because its start gives the guest its pose. The same route is then
    // stored for the guest to walk in by.
    auto guest = route ? Create(blueprints, route->StartPoint()) : nullptr;
    if (guest) guest->entranceRoute = route;
    return guest;
}

std::shared_ptr<Guest> GuestGenerator::SpawnWalkIn() const {
    return Start(SpawnGuest(guestsComponent->guests, behaviour->pedestrianEnterRoutes), &Guest::RunRegularBehaviour);
}

std::shared_ptr<Guest> GuestGenerator::SpawnRider() const {
    // The pose is read before `Create` looks at the blueprints, so a horse spawn point is needed
    // even when the list of riders is empty.
    return Start(Create(guestsComponent->riders, PoseOf(*HorseSpawnTransform())), &Guest::RunRiderBehaviour);
}

std::shared_ptr<Guest> GuestGenerator::SpawnInGym() const {
    const auto point = behaviour->RandomSpawnTransform();
    if (!point) return nullptr;
    return Start(Create(guestsComponent->guests, PoseOf(*point)), &Guest::RunGeneratedInGymBehaviour);
}

TemplateRef GuestGenerator::RandomGuestAsset() const {
    return RandomTypedElement(guestsComponent->previewAssets);
}

std::shared_ptr<Guest> GuestGenerator::Create(const std::vector<BlueprintRef>& blueprints, const Pose& pose) {
    if (blueprints.empty()) return nullptr;
    auto guest = ECF::CreateWithEntityBuilder<Guest>(RandomTypedElement(blueprints).id, Game::GameState().Temp());
    // Set before the guest is handed out, and so before `Start` initializes it.
    if (guest) guest->spawnPosition = pose;
    return guest;
}

void GenerateGymGuests::Enter(IStackStateMachine& machine) {
    const float flow = Game::Marketing().PedestriansFlow.Value();
    // The fraction is cut off: a flow of 7 with a factor of 0.5 gives 3.5, so 3 guests.
    const int count = static_cast<int>(flow * App::AppConfig().generatedInGymGuestsFlowFactor);
    for (int i = 0; i < count; ++i) Game::GuestGenerator().SpawnInGym();
    machine.StateCompleted(*this);
}

} // namespace Project
