#pragma once

#include "world/locations/LocationType.h"

namespace Project {

enum class AngrySmileSource { None, Entrance, Lockers, Workouts };

/// What a guest is angry about. The game's broker carries it when the player taps the guest's bubble.
struct AngrySmileMessage {
    static AngrySmileMessage Entrance() { return {AngrySmileSource::Entrance}; }
    static AngrySmileMessage Lockers() { return {AngrySmileSource::Lockers}; }
    static AngrySmileMessage Workouts(LocationType type) { return {AngrySmileSource::Workouts, type}; }

    AngrySmileSource source = AngrySmileSource::None;
    LocationType location = LocationType::None;
};

} // namespace Project
