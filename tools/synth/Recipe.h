#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Synth {

enum class Wave { Sine, Saw, Noise, String };

/// One oscillator of an instrument, with its envelope and filter. Times are in seconds.
struct Partial {
    Wave wave = Wave::Sine;
    float ratio = 1;
    float gain = 1;
    float attack = 0.003f;
    /// Time to fall by 60 dB.
    float decay = 0.3f;
    /// The decay waits for the end of the note, as with a breath.
    bool held = false;
    /// The pitch starts multiplied by this and settles within about `glideTime`.
    float glide = 1;
    float glideTime = 0.05f;
    float vibratoRate = 0;
    float vibratoDepth = 0;
    /// Sharpness of the band filter, which noise and saws go through.
    float resonance = 1;
    /// Centre of that band in Hz; 0 follows the pitch.
    float formant = 0;
};

struct Instrument {
    /// What a hit without a note name sounds at, in Hz.
    float pitch = 440;
    std::vector<Partial> partials;
};

struct Note {
    float start = 0;
    float length = 0;
    /// In Hz; 0 is the instrument's own pitch.
    float pitch = 0;
    float strength = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0;
    /// Each note is moved at random by up to this many seconds, semitones and pan units.
    float loose = 0;
    float detune = 0;
    float spread = 0;
};

/// Everything needed to make one sound file.
struct Recipe {
    std::string name;
    /// Length of a loop in seconds; 0 for a sound that plays once and rings out.
    float loop = 0;
    /// Level of the loudest sample in dB.
    float peak = -6;
    /// Share of reverberation.
    float room = 0.1f;
    std::vector<Track> tracks;
};

/// Reads every recipe file of a folder. Throws with the file and the entry when one is faulty.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder);

} // namespace Synth
