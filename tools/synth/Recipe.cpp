/*
 * Turns a folder of JSON recipe files into Recipe values. Instruments.recipe is read first, since
 * the tracks in the other files look up their instruments by name. Each JSON object travels in a
 * Reader, from which the Read functions take the keys they know before calling Finish, so a
 * misspelt key raises an error instead of being ignored. Exceptions from an entry pass through
 * ForEachEntry, which puts the file and the entry's name in front.
 */
#include "Recipe.h"

#include "Score.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace Synth {
namespace {

using Json = nlohmann::json;
using Instruments = std::map<std::string, Instrument>;

/// Hands out the keys of an object and refuses those that nobody asked for.
class Reader {
public:
    explicit Reader(Json object) : rest(std::move(object)) {}

    template <class T>
    T Take(const char* key, T fallback) {
        // A missing key yields the fallback, whose type also decides the conversion; a value of an
        // unfitting type makes the library throw.
        T value = rest.value(key, fallback);
        // Erasing marks the key as known, so a second Take of it would return the fallback.
        rest.erase(key);
        return value;
    }
    // The current content of `value` is the fallback, so defaults live in the structs of Recipe.h
    // and a missing key changes nothing.
    template <class T>
    void Into(const char* key, T& value) {
        value = Take(key, value);
    }
    void Finish() const {
        if (!rest.empty()) throw std::runtime_error("unknown key '" + rest.begin().key() + "'");
    }

private:
    Json rest;
};

template <class T>
const T& Find(const std::map<std::string, T>& known, const std::string& name, const std::string& kind) {
    const auto found = known.find(name);
    if (found == known.end()) throw std::runtime_error("unknown " + kind + " '" + name + "'");
    return found->second;
}

Partial ReadPartial(Reader reader) {
    static const std::map<std::string, Wave> Waves{
        {"sine", Wave::Sine}, {"saw", Wave::Saw}, {"noise", Wave::Noise}, {"string", Wave::String}};
    Partial partial;
    partial.wave = Find(Waves, reader.Take<std::string>("wave", "sine"), "wave");
    reader.Into("ratio", partial.ratio);
    reader.Into("gain", partial.gain);
    reader.Into("attack", partial.attack);
    reader.Into("decay", partial.decay);
    reader.Into("held", partial.held);
    reader.Into("glide", partial.glide);
    reader.Into("glideTime", partial.glideTime);
    reader.Into("vibratoRate", partial.vibratoRate);
    reader.Into("vibratoDepth", partial.vibratoDepth);
    reader.Into("resonance", partial.resonance);
    reader.Into("formant", partial.formant);
    reader.Finish();
    return partial;
}

Instrument ReadInstrument(Reader reader) {
    Instrument instrument;
    reader.Into("pitch", instrument.pitch);
    for (const Json& partial : reader.Take("partials", Json::array())) {
        instrument.partials.push_back(ReadPartial(Reader(partial)));
    }
    reader.Finish();
    return instrument;
}

Track ReadTrack(Reader reader, const Instruments& instruments, const Phrases& phrases, float step) {
    Track track;
    // This is a copy, so the pitch override below stays within this track.
    track.instrument = Find(instruments, reader.Take<std::string>("play", ""), "instrument");
    reader.Into("pitch", track.instrument.pitch);
    reader.Into("gain", track.gain);
    reader.Into("pan", track.pan);
    reader.Into("loose", track.loose);
    reader.Into("detune", track.detune);
    reader.Into("spread", track.spread);
    // `step` came by value, so a track's own step affects neither other tracks nor the loop
    // length. It must be taken before the score is read.
    reader.Into("step", step);
    track.notes = ReadScore(reader.Take<std::string>("notes", "x"), phrases, reader.Take("start", 0.0f), step);
    reader.Finish();
    return track;
}

Recipe ReadRecipe(const std::string& name, Reader reader, const Instruments& instruments) {
    Recipe recipe{name};
    const float step = reader.Take("step", 0.1f);
    const auto phrases = reader.Take("phrases", Phrases{});
    // The loop is given in whole steps and stored in seconds: with a step of 0.1, 32 becomes 3.2.
    recipe.loop = step * reader.Take("loop", 0);
    reader.Into("peak", recipe.peak);
    reader.Into("room", recipe.room);
    for (const Json& track : reader.Take("tracks", Json::array())) {
        recipe.tracks.push_back(ReadTrack(Reader(track), instruments, phrases, step));
    }
    reader.Finish();
    return recipe;
}

template <class Visit>
void ForEachEntry(const std::filesystem::path& file, Visit visit) {
    // Names the file alone until the loop reaches an entry, which suits parse errors. It is
    // declared outside the try so that the handler can read it.
    std::string where = file.string();
    try {
        // The last two arguments make syntax errors throw and allow comments in the files.
        const Json entries = Json::parse(std::ifstream(file), nullptr, true, true);
        for (const auto& [name, entry] : entries.items()) {
            where = file.string() + ": " + name;
            visit(name, Reader(entry));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
}

} // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder) {
    const auto instrumentsFile = folder / "Instruments.recipe";
    Instruments instruments;
    ForEachEntry(instrumentsFile, [&](const std::string& name, Reader reader) {
        instruments[name] = ReadInstrument(std::move(reader));
    });

    std::vector<Recipe> recipes;
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".recipe" || file.path() == instrumentsFile) continue;
        ForEachEntry(file.path(), [&](const std::string& name, Reader reader) {
            // The set spans all files because the name becomes that of the WAV file, where a
            // second sound would overwrite the first.
            if (!names.insert(name).second) throw std::runtime_error("another sound has this name");
            recipes.push_back(ReadRecipe(name, std::move(reader), instruments));
        });
    }
    return recipes;
}

} // namespace Synth
