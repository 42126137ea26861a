#pragma once

#include <memory>

#include "core/utilities/SingletonBehaviour.h"

namespace Core {

class TimeSystem;

/// Feeds the frame time to the session's time system.
class TimeCounter final : public SingletonBehaviour<TimeCounter> {
public:
    std::weak_ptr<TimeSystem> timeSystem;

private:
    void OnUpdate() override;
};

} // namespace Core
