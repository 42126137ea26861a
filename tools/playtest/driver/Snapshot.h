#pragma once

#include "engine/content/Node.h"
#include "playtest/driver/Driver.h"

namespace Project {
class Guest;
}

namespace Playtest {

/// What the `state` command prints; see docs/playtest.md.
Json Snapshot(const Driver& driver);

/// Every guest alive, the oldest first.
std::vector<std::shared_ptr<Guest>> Guests();

/// The texts on screen, without their tags.
std::vector<std::string> Texts();

} // namespace Playtest
