#pragma once

#include "core/Namespaces.h"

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

/// Told before the current city is taken down, while its scene and its guests still exist.
class IPrepareToCityUnload {
public:
    virtual ~IPrepareToCityUnload() = default;
    virtual void OnPreCityUnload() = 0;
};

} // namespace Project
