#pragma once

#include <iosfwd>

#include "playtest/driver/Driver.h"

namespace Playtest {

enum class ScriptEnd { Finished, Killed };

/// Runs the commands of docs/playtest.md, one a line, until they run out or the game ends. Results are written as
/// they come, one JSON object a line. The first command that doesn't work throws a `Failure` that names its line.
ScriptEnd RunScript(Driver& driver, std::istream& commands, std::ostream& results);

} // namespace Playtest
