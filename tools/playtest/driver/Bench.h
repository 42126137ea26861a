#pragma once

#include "engine/content/Node.h"
#include "playtest/driver/Driver.h"

namespace Playtest {

/// Times frames of the running game, with at least that many guests in the city; see docs/playtest.md.
Json Bench(Driver& driver, double seconds, int guests = 0);
double ResidentMegabytes();

} // namespace Playtest
