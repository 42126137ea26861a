/*
 * Keeps walks sorted by estimated arrival, the earliest at the back, and in each frame works from
 * the back until it meets one still under way. Finished walks are popped and their movers told to
 * complete; those already completed or canceled are just dropped. The estimate only sets the
 * order: whether a walk has ended is judged by IsOver.
 */
#include "visitors/agents/MovementSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "visitors/agents/MoveToTargetBehaviour.h"

namespace Project {
namespace {

constexpr std::size_t MaxCorners = 30;
constexpr std::size_t UsualWalkers = 120;
constexpr double OverdueSeconds = 5;

float EstimatedDistance(std::span<const Vec3> corners) {
    float sum = 0;
    for (std::size_t i = 1; i < std::min(corners.size(), MaxCorners); ++i) {
        sum += glm::distance(corners[i - 1], corners[i]);
    }
    return sum;
}

bool IsOver(const MovementInfo& info) {
    const MoveToTargetBehaviour& mover = *info.behaviour;
    if (!mover.NavMeshAgent() || !mover.NavMeshAgent()->IsEnabled()) {
        Log::Error("NavMeshAgent не включен {}", mover.Object().Name());
        return true;
    }
    return mover.CheckForComplete() || Frame::Time() > info.deadline;
}

} // namespace

std::shared_ptr<MovementInfo> MovementSystem::AddAgentsPath(MoveToTargetBehaviour& behaviour) {
    const NavMeshAgent& agent = *behaviour.NavMeshAgent();
    const auto after = [&](float distance) { return Frame::Time() + (agent.speed > 0 ? distance / agent.speed : 0); };
    auto info = std::make_shared<MovementInfo>();
    info->arriveTime = after(EstimatedDistance(agent.Corners()));
    // At speed 2 with 10 units left, the walk is due in 5 seconds and passes its deadline after
    // 10.
    info->deadline = after(agent.RemainingDistance()) + OverdueSeconds;
    info->behaviour = &behaviour;
    // With 9, 6, 4 in the list, a new 6 goes before the old one, which thus comes up first.
    infos.insert(std::ranges::lower_bound(infos, info->arriveTime, std::greater(), &MovementInfo::arriveTime), info);
    return info;
}

void MovementSystem::OnStart() {
    infos.reserve(UsualWalkers);
}

void MovementSystem::OnUpdate() {
    while (!infos.empty()) {
        const auto info = infos.back();
        const bool isActive = info->status == MovementStatus::Active && info->behaviour;
        if (isActive && !IsOver(*info)) return;
        // Popped first, as the callback may start a walk and insert it into this list.
        infos.pop_back();
        if (isActive) info->behaviour->CompleteMovement();
    }
}

} // namespace Project
