/*
 * Moves a body along the navigation mesh and reports the end through a callback. A walk or warp
 * begins by cancelling the movement before it, then ends in CompleteMovement, which runs the
 * callback, or in InterruptMovement, which drops it. A walk that has a path is handed to
 * MovementSystem; both sides share its MovementInfo, whose status tells the system whether the
 * walk still counts.
 */
#include "visitors/agents/MoveToTargetBehaviour.h"

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "visitors/agents/MovementSystem.h"
#include "visitors/agents/NavigationUtilities.h"

namespace Project {
namespace {

/// More than the width of a city.
constexpr float RescueDistance = 500;

} // namespace

void MovementAgentBehaviour::Describe(Fields& fields) {
    fields.Optional("navMeshAgent", navMeshAgent);
}

const Handle<NavMeshAgent>& MovementAgentBehaviour::NavMeshAgent() const {
    if (!navMeshAgent) navMeshAgent = Object().Get<Engine::NavMeshAgent>();
    return navMeshAgent;
}

bool MovementAgentBehaviour::TargetAlreadyReached(Vec3 target) const {
    return glm::distance(Object().Position(), target) < NavMeshAgent()->stoppingDistance;
}

void MovementAgentBehaviour::BeginMovement(std::function<void()> callback) {
    // The qualified call skips the derived override, which would also stop the agent.
    MovementAgentBehaviour::InterruptMovement();
    movementComplete = std::move(callback);
    performingMovement = true;
}

void MovementAgentBehaviour::InterruptMovement() {
    // The system keeps its own pointer to this record and discards it, by its status, when its
    // turn comes.
    if (const auto info = std::exchange(movementInfo, {})) info->status = MovementStatus::Canceled;
    performingMovement = false;
    movementComplete = {};
}

void MovementAgentBehaviour::CompleteMovement() {
    if (const auto info = std::exchange(movementInfo, {})) info->status = MovementStatus::Completed;
    performingMovement = false;
    // Emptied before the call, because the callback may begin a movement and store its own
    // callback here.
    if (const auto callback = std::exchange(movementComplete, {})) callback();
}

void MoveToTargetBehaviour::MoveTo(Vec3 position, std::function<void()> callback) {
    BeginMovement(std::move(callback));
    Engine::NavMeshAgent& agent = *NavMeshAgent();
    agent.ResetPath();
    if (!agent.IsOnNavMesh()) ReturnToNavMesh();
    // Checked after any warp back to the mesh, since that changes the distance.
    if (TargetAlreadyReached(position)) return CompleteMovement();

    NavMeshPath path;
    if (!NavMeshSystem::PathExists(agent, position, path)) {
        Log::Error("Не нашли пути в точку {} завершаем движение", PositionText(position));
        // Counts as an arrival, so whoever waits for the callback isn't left waiting.
        return CompleteMovement();
    }
    agent.SetPath(std::move(path));
    agent.isStopped = false;
    // Comes after SetPath, because the system reads the path's corners and remaining distance for
    // its times.
    movementInfo = Game::MovementSystem().AddAgentsPath(*this);
}

void MoveToTargetBehaviour::ReturnToNavMesh() {
    Engine::NavMeshAgent& agent = *NavMeshAgent();
    const Vec3 position = agent.NextPosition();
    Log::Error("Этот персонаж не попал в navMesh {} {} помогите ему", agent.Object().Name(), PositionText(position));
    if (const auto nearest = Use<NavMesh>().NearestPoint(position, RescueDistance, agent.areaMask)) {
        agent.Warp(*nearest);
    }
}

void MoveToTargetBehaviour::WarpTo(Vec3 position, std::function<void()> callback) {
    BeginMovement(std::move(callback));
    NavMeshAgent()->Warp(position);
    CompleteMovement();
}

bool MoveToTargetBehaviour::CheckForComplete() const {
    return NavMeshAgent()->RemainingDistance() < NavMeshAgent()->stoppingDistance;
}

void MoveToTargetBehaviour::InterruptMovement() {
    MovementAgentBehaviour::InterruptMovement();
    if (const auto& agent = NavMeshAgent()) agent->isStopped = true;
}

void StopBehaviour::Stop(const std::function<void()>& callback) {
    NavMeshAgent()->isStopped = true;
    NavMeshAgent()->ResetPath();
    if (callback) callback();
}

} // namespace Project
