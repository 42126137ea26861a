/*
 * Reaches an agent's navigation agent through its mover, or gives null without one.
 */
#include "visitors/agents/IAgent.h"

#include "visitors/agents/MoveToTargetBehaviour.h"

namespace Project {

Handle<NavMeshAgent> IAgent::NavMeshAgent() const {
    const auto mover = MoveToTargetBehaviour();
    return mover ? mover->NavMeshAgent() : nullptr;
}

} // namespace Project
