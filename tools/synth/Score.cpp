/*
 * Converts a line of notation into timed notes in two passes. Expand flattens bar lines, repeats
 * and nested phrases into a plain list of words, then ReadScore walks that list, where a word's
 * index fixes its start time. Words that are no hit, rest or extension go to PitchOf, which throws
 * on a malformed name.
 */
#include "Score.h"

#include <cmath>
#include <ranges>
#include <sstream>
#include <stdexcept>

namespace Synth {
namespace {

constexpr int DeepestPhrase = 8;
constexpr float SoftHit = 0.45f;
constexpr float StrumGap = 0.022f;

void Expand(const std::string& score, const Phrases& phrases, int depth, std::vector<std::string>& words) {
    if (depth > DeepestPhrase) throw std::runtime_error("a phrase contains itself");
    std::istringstream stream(score);
    for (std::string word; stream >> word;) {
        if (word == "|") continue;
        // `x*4` becomes four words, and a phrase can be repeated likewise; a count of zero or less
        // yields nothing.
        const auto star = word.find('*');
        const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
        word = word.substr(0, star);
        const auto phrase = phrases.find(word);
        for (int i = 0; i < times; ++i) {
            if (phrase == phrases.end()) {
                words.push_back(word);
            } else {
                Expand(phrase->second, phrases, depth + 1, words);
            }
        }
    }
}

float PitchOf(std::string_view name) {
    constexpr std::string_view Scale = "C.D.EF.G.A.B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    if (name.size() != (sharp ? 3u : 2u) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back())) {
        throw std::runtime_error("'" + std::string(name) + "' is neither a note nor a phrase");
    }
    // The index in Scale counts semitones above C, which puts A at 9. C#5 gives 12 + 0 + 1 - 9 = 4
    // semitones above A4, about 554 Hz.
    const int fromA4 = (name.back() - '4') * 12 + static_cast<int>(Scale.find(name[0])) + sharp - 9;
    return 440 * std::exp2(fromA4 / 12.0f);
}

} // namespace

std::vector<Note> ReadScore(const std::string& score, const Phrases& phrases, float start, float step) {
    std::vector<std::string> words;
    Expand(score, phrases, 0, words);

    std::vector<Note> notes;
    size_t sounding = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "-") {
            // `sounding` is the first note of the latest word, so a whole chord grows; after a
            // rest it equals the size and nothing does.
            for (Note& note : notes | std::views::drop(sounding)) note.length += step;
            continue;
        }
        sounding = notes.size();
        float time = start + step * i;
        if (word == "x" || word == "o") {
            notes.push_back({time, step, 0, word == "x" ? 1 : SoftHit});
        } else if (word != ".") {
            for (const auto name : word | std::views::split('+')) {
                notes.push_back({time, step, PitchOf({name.begin(), name.end()})});
                time += StrumGap;
            }
        }
    }
    return notes;
}

} // namespace Synth
