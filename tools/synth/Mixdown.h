#pragma once

#include "Recipe.h"

#include <array>

namespace Synth {

/// The left and the right channel, of equal length.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays all tracks of a recipe into one finished sound.
Stereo MixDown(const Recipe& recipe);

/// Writes a 16-bit WAV file.
void WriteWav(const std::filesystem::path& file, const Stereo& sound);

} // namespace Synth
