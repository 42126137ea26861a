#pragma once

#include "engine/content/Node.h"
#include "playtest/driver/Driver.h"

namespace Playtest {

/// What the `state` command prints; see docs/playtest.md.
Json Snapshot(const Driver& driver);

/// The texts on screen, without their tags.
std::vector<std::string> Texts();

} // namespace Playtest
