#pragma once

#include "core/Namespaces.h"
#include "engine/reactive/Subscription.h"

namespace Core {

/// Something that the time system ticks. Destroying it unregisters it.
class IUpdatable {
public:
    IUpdatable() = default;
    /// A copy starts unregistered.
    IUpdatable(const IUpdatable&) {}
    IUpdatable& operator=(const IUpdatable&) { return *this; }
    virtual ~IUpdatable() {
        inGameTime.Dispose();
        inRealTime.Dispose();
    }

    virtual void OnUpdate(float gameDeltaTime) = 0;

private:
    friend class TimeSystem;

    Subscription inGameTime;
    Subscription inRealTime;
};

/// Something that a bar can show.
class IProgress {
public:
    virtual ~IProgress() = default;
    /// From 0 to 1.
    virtual float Progress() const = 0;
};

} // namespace Core
