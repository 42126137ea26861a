#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Runtime.h"

namespace Project {

/// Tries the indices below `count` from a random one upwards, and then downwards from it. `attempt` gives a result, or
/// -1 to go on; so does this when every attempt has.
template <class Attempt>
int SearchFromRandom(int count, Attempt attempt) {
    const int start = Chance().Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int index = start + step < count ? start + step : count - 1 - step;
        if (const int result = attempt(index); result >= 0) return result;
    }
    return -1;
}

} // namespace Project
