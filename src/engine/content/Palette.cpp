/*
 * Resolves a colour's text to a Colour and writes one back as hexadecimal. Reading goes through a
 * shared ColourReader, which tries its remembered answers, then a trailing modifier, then
 * hexadecimal digits, then the names in the loaded palettes. Palettes keep their entries as
 * unparsed text, so one entry may build on another, and a depth count stops entries that lead back
 * to themselves.
 */
#include "engine/content/Palette.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace Engine {

namespace {

/// Turns colours' texts into colours, remembering the answers.
class ColourReader final : public Module {
public:
    Colour Read(const std::string& text, const Node& node, int depth = 0) {
        if (const auto found = known.find(text); found != known.end()) return found->second;
        if (depth > 8) node.Fail(fmt::format("the colour \"{}\" is defined by itself", text));
        // The right side is evaluated first, so a text is remembered only once it has been
        // resolved; one that fails leaves no entry behind.
        return known[text] = Parse(text, node, depth);
    }

private:
    Colour Parse(const std::string& text, const Node& node, int depth) {
        const char* end = text.data() + text.size();
        if (const auto mark = text.find_last_of("*@"); mark != std::string::npos) {
            float amount = 0;
            if (std::from_chars(text.data() + mark + 1, end, amount) == std::from_chars_result{end, {}}) {
                // The depth stays the same because the text gets shorter each time; only a step
                // through a palette raises it.
                const Colour base = Read(text.substr(0, mark), node, depth);
                if (text[mark] == '@') return base.WithAlpha(amount);
                return {Clamp01(base.r * amount), Clamp01(base.g * amount), Clamp01(base.b * amount), base.a};
            }
        }
        std::uint32_t bits = 0;
        if (text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
            std::from_chars(text.data() + 1, end, bits, 16).ptr == end) {
            // Six digits get a full alpha: "#FF8000" becomes 0xFF8000FF.
            if (text.size() == 7) bits = bits << 8 | 0xFF;
            const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
            return {channel(24), channel(16), channel(8), channel(0)};
        }
        // If several palettes define the name, the first in the order of the ids wins.
        for (const std::string& id : Use<Content>().IdsOfType("Palette")) {
            const auto& colours = Load<Palette>(id)->colours;
            if (const auto found = colours.find(text); found != colours.end())
                return Read(found->second, node, depth + 1);
        }
        node.Fail(fmt::format("unknown colour \"{}\"", text));
    }

    std::unordered_map<std::string, Colour> known{
        {"white", Colour::White()}, {"black", Colour::Black()}, {"clear", Colour::Clear()}};
};

} // namespace

void Palette::Read(Record& record) {
    // The loop runs over a copy because Take removes names from the list.
    for (const std::string& name : std::vector(record.Remaining())) record.Take(name, colours[name]);
}

void Codec<Colour>::Read(Colour& value, const Node& node) {
    value = Use<ColourReader>().Read(node.AsString(), node);
}

std::string Codec<Colour>::Write(Colour value) {
    // A channel of 0.5 gives 127.5, which rounds to 128 and is written as 80. The alpha is written
    // even when it is full.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("\"#{:02X}{:02X}{:02X}{:02X}\"", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

} // namespace Engine
