/*
 * Finds where an agent can stand to use an object. A controller picks a set by context; the set
 * either computes the best position for one agent or returns a cached list that ignores the agent.
 * The base class owns that cache and decides when it is stale, and the subclasses supply the
 * search and the refill: fixed points, a circle, or steps outwards over the navigation mesh.
 * Occupancy lives in the position objects, which are shared by pointer, so whoever holds one sees
 * the same state.
 */
#include "visitors/interactions/InteractionPositions.h"

#include "core/entities/Entity.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "visitors/agents/NavigationUtilities.h"

namespace Project {
namespace {

/// An object that has moved no farther keeps its positions.
constexpr float CacheTolerance = 0.01f;
/// How near to the mesh a step must land.
constexpr float SampleDistance = 0.2f;
constexpr AreaMask WalkableOnly = 1;

// A null agent counts as standing at the world origin, so the searches still get a point to
// measure from.
Vec3 PositionOf(const Handle<SceneObject>& agent) {
    return agent ? agent->Position() : Vec3(0);
}

} // namespace

void InteractionPositionInfo::Occupy(Entity& entity) {
    // Dropping the previous occupier's subscription first matters: otherwise its destruction would
    // later free a place that now belongs to someone else.
    Release();
    occupier = entity.Id();
    occupied = true;
    entity.OnPreDestroy().Subscribe([this] { Release(); }).AddTo(subscription);
}

void InteractionPositionInfo::Release() {
    occupier = {};
    occupied = false;
    subscription.Clear();
}

bool InteractionPositionInfo::OccupiedBy(const Entity& entity) const {
    return occupied && occupier == entity.Id();
}

void InteractionPositions::Describe(Fields& fields) {
    fields.Optional("maxInteractionDistance", maxInteractionDistance);
}

InteractionPosition InteractionPositions::GetBestInteractionPosition(const Entity& agent) {
    return FindBest(agent.GameObject());
}

InteractionPosition InteractionPositions::GetBestInteractionPosition(const Handle<SceneObject>& agent) {
    return FindBest(agent);
}

const InteractionPositions::List& InteractionPositions::GetAllInteractionPositions() {
    const Vec3 here = Object().Position();
    // The comparison is with the place of the last refresh, not of the last call, so slow drift
    // adds up and does trigger a refresh in the end. The optional is empty at first, which forces
    // the first fill.
    if (!positionForCalculatingCache || glm::distance(*positionForCalculatingCache, here) > CacheTolerance) {
        positionForCalculatingCache = here;
        Refresh(cachedInteractionInfos);
    }
    return cachedInteractionInfos;
}

InteractionPosition InteractionPositions::NewPosition(Vec3 position) const {
    return std::make_shared<InteractionPositionInfo>(position, maxInteractionDistance);
}

// Height is dropped before normalizing, so a tilted object still gives a direction along the
// ground.
Vec3 InteractionPositions::LevelForward() const {
    return Normalized(WorldService::LandPosition(Object().Forward()));
}

Vec3 InteractionPositions::DirectionTo(const Handle<SceneObject>& agent) const {
    return Normalized(WorldService::LandPosition(PositionOf(agent) - Object().Position()));
}

void TransformInteractionPositions::Describe(Fields& fields) {
    InteractionPositions::Describe(fields);
    fields("positions", positions);
}

void TransformInteractionPositions::ReleasePosition(const Entity& agent) {
    for (const auto& info : GetAllInteractionPositions()) {
        // Stops at the first match, so one call frees at most one point for the agent.
        if (info->OccupiedBy(agent)) return info->Release();
    }
}

void TransformInteractionPositions::ReleaseAllPositions() {
    const List& infos = GetAllInteractionPositions();
    // Points still taken at this stage are reported as an error before they are freed; a count of
    // zero logs nothing.
    if (const auto count = std::ranges::count_if(infos, &InteractionPositionInfo::Occupied)) {
        Log::Error("Занято {} точек", count);
    }
    for (const auto& info : infos) info->Release();
}

InteractionPosition TransformInteractionPositions::FindBest(const Handle<SceneObject>& agent) {
    const List& infos = GetAllInteractionPositions();
    const auto best = std::ranges::min_element(infos, {}, [from = PositionOf(agent)](const auto& info) {
        // Pairs compare the flag first, and false sorts before true, so a free point 9 units away
        // beats an occupied one 1 unit away. Distance only decides between points with the same
        // flag.
        return std::pair(info->Occupied(), glm::distance(info->position, from));
    });
    return best == infos.end() ? nullptr : *best;
}

// Existing entries are moved rather than replaced, so their occupiers and the pointers held by
// agents outlive a refresh. Clearing the list here, as the other sets do, would lose both.
void TransformInteractionPositions::Refresh(List& infos) {
    while (infos.size() < positions.size()) infos.push_back(NewPosition({}));
    for (std::size_t i = 0; i < positions.size(); ++i) infos[i]->position = positions[i]->Position();
}

void RadiusInteractionPositions::Describe(Fields& fields) {
    InteractionPositions::Describe(fields);
    fields.Optional("radius", radius);
    fields.Optional("totalPositionsTries", totalPositionsTries);
}

// Gives a new position on the side facing the agent, at `radius` from the centre. It is not one of
// the cached entries.
InteractionPosition RadiusInteractionPositions::FindBest(const Handle<SceneObject>& agent) {
    return NewPosition(Object().Position() + DirectionTo(agent) * radius);
}

void RadiusInteractionPositions::Refresh(List& infos) {
    infos.clear();
    for (int i = 0; i < totalPositionsTries; ++i) {
        // The step is cut to whole degrees: 4 tries give 0, 90, 180 and 270. With no tries the
        // loop never runs, so nothing is divided by zero.
        const int wholeDegrees = i * (360 / totalPositionsTries);
        infos.push_back(NewPosition(Object().Position() + Euler({0, wholeDegrees, 0}) * LevelForward() * radius));
    }
}

void NearestOnNavMeshPositions::Describe(Fields& fields) {
    InteractionPositions::Describe(fields);
    fields.Optional("positionIsUnique", positionIsUnique);
    fields.Optional("centerOffset", centerOffset);
    fields.Optional("stepSize", stepSize);
    fields.Optional("stepCount", stepCount);
    fields.Optional("totalPositionsTries", totalPositionsTries);
}

// Tries points ever farther along the direction and returns the first that has mesh near it. With
// the default fields they lie 2.4, 2.9, 3.4 and 3.9 units from the object. If none lands near the
// mesh, the result is empty.
std::optional<Vec3> NearestOnNavMeshPositions::GetPositionOnNavMesh(Vec3 direction, AreaMask areaMask) const {
    for (int i = 0; i < stepCount; ++i) {
        // The mesh lies on the ground, whatever the height of the object that asks.
        const Vec3 step = WorldService::LandPosition(Object().Position() +
                                                     direction * (static_cast<float>(i) * stepSize + centerOffset));
        if (const auto point = Use<NavMesh>().NearestPoint(step, SampleDistance, areaMask)) return point;
    }
    return std::nullopt;
}

InteractionPosition NearestOnNavMeshPositions::FindBest(const Handle<SceneObject>& agent) {
    const auto controller = agent ? agent->GetInChildren<NavMeshAgentController>() : nullptr;
    // An agent with a navigation controller is searched for on the areas it may use itself; others
    // get the plain walkable mask.
    const AreaMask areas = controller ? controller->navMeshAgent->areaMask : WalkableOnly;
    const auto point = GetPositionOnNavMesh(DirectionTo(agent), areas);
    return point ? NewPosition(*point) : nullptr;
}

void NearestOnNavMeshPositions::Refresh(List& infos) {
    infos.clear();
    for (int i = 0; i < totalPositionsTries; ++i) {
        const float angle = static_cast<float>(i) * (360.f / static_cast<float>(totalPositionsTries));
        // Directions that meet no mesh are left out, so the list can be shorter than the number of
        // tries, or empty. With the default 6 tries the directions are 60 degrees apart.
        if (const auto point = GetPositionOnNavMesh(RotatedDirection(LevelForward(), angle), WalkableOnly)) {
            infos.push_back(NewPosition(*point));
        }
    }
}

void Interaction::Describe(Fields& fields) {
    fields.Optional("context", context);
    fields.Optional("interactionPositions", interactionPositions);
}

void InteractionPositionsController::Describe(Fields& fields) {
    fields("interactions", interactions);
}

Handle<InteractionPositions> InteractionPositionsController::GetInteractionPositions(InteractionContext context) const {
    const auto found = std::ranges::find(interactions, context, &Interaction::context);
    // Only the first entry with this context is considered. If its handle is empty, the fallback
    // below is used just as if the context were absent.
    if (found != interactions.end() && found->interactionPositions) return found->interactionPositions;
    Log::Error("Нет интерактивных позиций типа {} на объекте {} в {}", EnumName(context), Object().Name(),
               PositionText(Object().Position()));
    // The first interaction's handle can itself be empty, so callers have to test the result in
    // either case.
    return interactions.empty() ? nullptr : interactions.front().interactionPositions;
}

InteractionPosition InteractionPositionsController::GetBestInteractionPosition(InteractionContext context,
                                                                               const Handle<SceneObject>& agent) const {
    const auto set = GetInteractionPositions(context);
    return set ? set->GetBestInteractionPosition(agent) : nullptr;
}

InteractionPosition InteractionPositionsController::GetBestInteractionPosition(InteractionContext context,
                                                                               const Entity& agent) const {
    return GetBestInteractionPosition(context, agent.GameObject());
}

// Returns a copy of the list, but its elements still point to the set's own positions, so
// occupying one through the copy affects the set.
InteractionPositions::List InteractionPositionsController::GetAllInteractionPosition(InteractionContext context) const {
    const auto set = GetInteractionPositions(context);
    return set ? set->GetAllInteractionPositions() : InteractionPositions::List();
}

void InteractionPositionsController::ReleaseAllPositions() const {
    for (const Interaction& interaction : interactions) {
        if (interaction.interactionPositions) interaction.interactionPositions->ReleaseAllPositions();
    }
}

} // namespace Project
