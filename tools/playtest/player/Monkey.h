#pragma once

#include "playtest/driver/Driver.h"

namespace Playtest {

/// Makes that many random inputs, or fewer if one of them quits the game, and says how many it made.
int Monkey(Driver& driver, int inputs);

} // namespace Playtest
