#pragma once

#include "core/Namespaces.h"
#include "core/time/CityUnload.h"

namespace Project {

/// Marks a controller that runs one of the game's mechanics.
class IMechanic {
public:
    virtual ~IMechanic() = default;
};

/// Marks a place that takes agents in and hands them their next state.
class IAgentStateSource {
public:
    virtual ~IAgentStateSource() = default;
};

} // namespace Project
