/*
 * Decides, one stop at a time, where a training guest goes next. `Enter` runs again each time a
 * visit that it pushed is over, and asks in a fixed order: whether the workout has ended, then for
 * a meal, a group location, the next individual one on the tour, and at last for a way to give up.
 * What must last between passes is split: the tour index, skipped queues and meal are kept in the
 * state, the tour and the visited mask in the guest. For a guest who is found training,
 * `GenerateGymGeneratedOrder` has to fill the latter two before the brains are entered.
 */
#include "visitors/guests/GuestBrains.h"

#include "app/Game.h"
#include "core/states/WaitStates.h"
#include "core/utilities/Lists.h"
#include "presentation/effects/EffectStates.h"
#include "visitors/agents/MoveState.h"
#include "visitors/guests/VisitStates.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/tents/FoodsTentBehaviour.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Project {
namespace {

// In order of preference: the first that is opened, unvisited and able to take the guest wins. The
// tours below leave out 3, 7 and 10.
constexpr std::array GroupLocations{LocationType::_03_Galley, LocationType::_07_Marching,
                                    LocationType::_10_HorseRacing};

/// By location number.
constexpr std::array<std::array<int, 7>, 7> Orders{{
    {4, 1, 2, 6, 5, 8, 9},
    {1, 2, 6, 9, 8, 5, 4},
    {2, 6, 9, 8, 5, 4, 1},
    {6, 9, 8, 5, 4, 1, 2},
    {5, 4, 1, 2, 6, 9, 8},
    {9, 8, 5, 4, 1, 2, 6},
    {8, 9, 6, 2, 1, 4, 5},
}};

/// With fewer locations opened than this, guests aren't choosy about queues.
constexpr int LocationsForSkipping = 5;

} // namespace

GuestBrains::GuestBrains(Guest& guest)
    : GuestStep(guest),
      maxQueue(Game::City().Settings().maxQueue),
      visitTentChance(Game::FoodsTentMechanic().VisitChance()) {
    // A tour given earlier is kept. After this line the guest has one, which the dereferences
    // below rely on.
    if (!guest.individualVisitOrder) guest.individualVisitOrder = RandomOrder();
}

VisitOrder GuestBrains::RandomOrder() {
    VisitOrder order;
    std::ranges::transform(RandomTypedElement(Orders), order.begin(), [](int number) { return LocationType(number); });
    // The first tour backwards is 9, 8, 5, 6, 2, 1, 4.
    if (Chance().Value() > 0.5f) std::ranges::reverse(order);
    return order;
}

void GuestBrains::Enter(IStackStateMachine& machine) {
    guest.guestState = GuestState::Training;
    if (guest.IsWorkoutOver()) return machine.StateCompleted(*this);
    if (StatePtr meal = TryVisitTent()) return machine.PushState(std::move(meal));

    const LocationsController& locations = *Game::City().LocationsController();
    Location location = ChooseGroupLocation(locations);
    if (!location) location = ChooseIndividualLocation(locations);
    if (!location) return GiveUp(machine, locations);

    lastVisited = location->LocationType();
    // For a group location this mark bars a second visit. The choice of individual locations
    // doesn't look at the mask, so a tour can go round more than once.
    guest.visitedLocations |= ToFlag(lastVisited);
    machine.PushState(location->AccommodateGuest(guest));
}

StatePtr GuestBrains::TryVisitTent() {
    // The index stays -1 until an individual location is taken, so a guest who has only been to
    // group locations gets no meal. The chance is rolled anew on each pass until a tent takes the
    // guest.
    if (tentVisited || lastVisitIndex < 0 || Chance().Value() >= visitTentChance) return nullptr;
    const auto tent = Game::FoodsTentMechanic().GetTentForLocation(lastVisited);
    if (!tent || !tent->CanAccomodateGuest(guest)) return nullptr;
    tentVisited = true;
    return tent->AccommodateGuest(guest);
}

GuestBrains::Location GuestBrains::ChooseGroupLocation(const LocationsController& locations) const {
    for (const LocationType type : GroupLocations) {
        // A location that can't take the guest now isn't marked, so a later pass tries it again.
        if (!locations.IsOpened(type) || (guest.visitedLocations & ToFlag(type))) continue;
        if (auto location = locations.GetLocationInstance(type); location->CanAccomodateGuest(guest)) return location;
    }
    return nullptr;
}

GuestBrains::Location GuestBrains::ChooseIndividualLocation(const LocationsController& locations) {
    const int opened = locations.OpenedLocations.Count.Value();
    const auto index = NextOnTour(locations, [&](LocationInstance& location) {
        if (!location.CanAccomodateGuest(guest)) return false;
        // With 7 opened, 7 / 2 = 3: the guest passes by three long queues and then joins the next
        // one, whatever its length. The count runs through the whole workout, not one pass.
        const bool skips =
            opened >= LocationsForSkipping && location.QueueLength() > maxQueue && queuesSkipped < opened / 2;
        if (skips) ++queuesSkipped;
        return !skips;
    });
    if (!index) return nullptr;
    lastVisitIndex = *index;
    return locations.GetLocationInstance((*guest.individualVisitOrder)[*index]);
}

void GuestBrains::GiveUp(IStackStateMachine& machine, const LocationsController& locations) const {
    // Any opened stop will do here, even one that has just refused the guest. There is none if
    // nothing on the tour is opened but the stop last taken, and then the state completes without
    // a complaint.
    const auto index = NextOnTour(locations, [](LocationInstance&) { return true; });
    if (!index) return machine.StateCompleted(*this);

    const LocationType type = (*guest.individualVisitOrder)[*index];
    // Replacing the brains, instead of pushing onto them, means that the guest doesn't choose
    // again after complaining.
    machine.ReplaceState({
        State<MoveState>(locations.GetLocationInstance(type)->LocationBehaviour()->heroWaitingPosition, guest),
        State<ShowAngrySmileState>(guest.Transform(), true, Game::City().FastTrainingsPromotion(),
                                   AngrySmileMessage::Workouts(type)),
        State<WaitState>(AngerSeconds),
    });
}

std::optional<int> GuestBrains::NextOnTour(const LocationsController& locations,
                                           const std::function<bool(LocationInstance&)>& suits) const {
    const VisitOrder& order = *guest.individualVisitOrder;
    const int stops = static_cast<int>(order.size());
    for (int step = 1; step <= stops; ++step) {
        // From index 5 the steps give 6, 0, 1, 2, 3, 4 and then 5, which is left out. From -1 they
        // give 0 to 6, and none is left out.
        const int index = (lastVisitIndex + step) % stops;
        if (index == lastVisitIndex || !locations.IsOpened(order[index])) continue;
        if (suits(*locations.GetLocationInstance(order[index]))) return index;
    }
    return std::nullopt;
}

void GenerateGymGeneratedOrder::Enter(IStackStateMachine& machine) {
    guest.individualVisitOrder = GuestBrains::RandomOrder();
    for (const LocationType type : GroupLocations) {
        // The mark makes `ChooseGroupLocation` pass these over. A group location that opens later
        // isn't marked and can still be chosen.
        if (Game::City().LocationsController()->IsOpened(type)) guest.visitedLocations |= ToFlag(type);
    }
    machine.StateCompleted(*this);
}

} // namespace Project
