#pragma once

#include "Recipe.h"

#include <map>

namespace Synth {

using Phrases = std::map<std::string, std::string>;

/// Turns a line of notation (see docs/sound.md) into notes, one word every `step` seconds from `start` on.
std::vector<Note> ReadScore(const std::string& score, const Phrases& phrases, float start, float step);

} // namespace Synth
