#pragma once

#include <memory>
#include <vector>

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Project {

class MoveToTargetBehaviour;

enum class MovementStatus : std::int32_t { Active, Completed, Canceled };

/// One walk. Its times are on the frame clock.
struct MovementInfo {
    MovementStatus status = MovementStatus::Active;
    double arriveTime = 0;
    /// When the walk counts as over wherever the agent is, so that it can't hold up those behind it.
    double deadline = 0;
    Handle<MoveToTargetBehaviour> behaviour;
};

/// Notices arrivals for a whole city, by watching only the agent that is due next.
class MovementSystem final : public Behaviour {
public:
    /// The mover's agent has just been given its path.
    std::shared_ptr<MovementInfo> AddAgentsPath(MoveToTargetBehaviour& behaviour);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { infos.clear(); }

    /// The earliest arrival last.
    std::vector<std::shared_ptr<MovementInfo>> infos;
};

} // namespace Project
