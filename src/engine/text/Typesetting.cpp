/*
 * Turns tagged UTF-8 into letters and breaks these into lines. ReadLetters tries TakeTag at each
 * position and falls back to TakeCharacter, while a Reader holds the stacks of sizes and fonts
 * that the tags push and pop. Paragraph::Set then asks FindBreak for one line after another and
 * stacks them downwards. The letters carry unscaled advances, so the same ones can be set again at
 * another scale.
 */
#include "engine/text/Typesetting.h"

#include <charconv>
#include <optional>

#include "engine/content/Content.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// In fractions of the font size.
constexpr float LineHeight = 1.2f;
constexpr float CapMiddle = 0.36f;
constexpr float SpriteHeight = 1.08f;
constexpr float SpriteGap = 0.16f;

constexpr char32_t Replacement = 0xFFFD;
constexpr const char* SpritesId = "TextSprites";

// Needs a text that is not empty, and takes at least one byte from it. The three bytes E2 82 AC
// give 2, then 0x82, then 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0) return Replacement;

    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The longer the sequence, the fewer bits its lead byte carries: 5, 4 or 3.
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following) {
        // The byte that does not fit stays in the text, so a letter after a cut-off sequence is
        // still read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

struct Tag {
    enum class Kind { Sprite, Size, Font, EndSize, EndFont };

    Kind kind;
    std::string_view argument;
};

// Takes a tag off the front of a text that is not empty, or leaves the text as it was. For
// `<size=50%>` the argument is `50%`.
std::optional<Tag> TakeTag(std::string_view& text) {
    static constexpr std::pair<std::string_view, Tag::Kind> Openings[] = {{"<sprite=", Tag::Kind::Sprite},
                                                                          {"<size=", Tag::Kind::Size},
                                                                          {"<font=", Tag::Kind::Font},
                                                                          {"</size", Tag::Kind::EndSize},
                                                                          {"</font", Tag::Kind::EndFont}};
    if (text.front() != '<') return std::nullopt;
    const std::size_t end = text.find('>');
    for (const auto& [opening, kind] : Openings) {
        if (!text.starts_with(opening) || end == std::string_view::npos) continue;
        const Tag tag{kind, text.substr(opening.size(), end - opening.size())};
        text.remove_prefix(end + 1);
        return tag;
    }
    return std::nullopt;
}

std::optional<float> Number(std::string_view text) {
    float number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // Characters after the number are ignored, which lets `50%` through as 50. The range also
    // turns away infinity and not-a-number, which from_chars accepts.
    return result.ec == std::errc() && number >= 0 && number < 10'000 ? std::optional(number) : std::nullopt;
}

// Takes the next quoted part and leaves what follows it: `"Title" material="Gold"` gives Title,
// and a second call gives Gold. Without a pair of quotes it takes the whole text.
std::string_view TakeQuoted(std::string_view& text) {
    const std::size_t open = text.find('"');
    const std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
    if (close == std::string_view::npos) return std::exchange(text, {});
    return std::exchange(text, text.substr(close + 1)).substr(open + 1, close - open - 1);
}

/// Content keeps what it has loaded, so the pointer stays good.
template <class T>
T* FindAsset(std::string_view id) {
    // An asset of another type gives null, just as an unknown id does.
    return Use<Content>().Has(id) ? dynamic_cast<T*>(LoadAsset(id).get()) : nullptr;
}

/// Follows the tags of one text. One that names something unknown changes nothing.
class Reader {
public:
    // The bottom of each stack is the text's own look, which Pop never removes.
    Reader(Font& font, float size) : inks{{&font, nullptr}}, sizes{size} {}

    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case Tag::Kind::Sprite: return AddSprite(tag.argument);
            case Tag::Kind::Size: return PushSize(tag.argument);
            case Tag::Kind::Font: return PushFont(tag.argument);
            case Tag::Kind::EndSize: return Pop(sizes);
            case Tag::Kind::EndFont: return Pop(inks);
        }
    }

    void AddCharacter(char32_t character) {
        if (character == '\r') return;
        // A line feed gets the glyph of a space but keeps its character, by which FindBreak knows
        // it.
        const Font::Glyph glyph = inks.back().font->Find(character < ' ' ? ' ' : character);
        // Kerning belongs to a pair from one font, so it is added to the advance of the letter
        // before. A sprite has no glyph font and so does not match.
        if (!letters.empty() && letters.back().glyph.font == glyph.font) {
            letters.back().advance += glyph.font->Kerning(letters.back().glyph.index, glyph.index) * sizes.back();
        }
        letters.push_back(
            {character, glyph, nullptr, inks.back().material, sizes.back(), glyph.advance * sizes.back()});
    }

    std::vector<Letter> letters;

private:
    struct Ink {
        Font* font;
        const TextMaterial* material;
    };

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (stack.size() > 1) stack.pop_back();
    }

    void AddSprite(std::string_view argument) {
        const auto* table = FindAsset<TextSprites>(SpritesId);
        const auto index = Number(argument);
        // The bound is checked before the cast, and a fraction is cut off: 2.7 picks sprite 2.
        if (!table || !index || *index >= static_cast<float>(table->sprites.size())) return;
        const auto& sprite = table->sprites[static_cast<std::size_t>(*index)];
        if (!sprite) return;
        // A square sprite at size 36 advances (1.08 + 0.16) * 36 = 44.64.
        const float advance = (SpriteBounds(*sprite).Width() + SpriteGap) * sizes.back();
        letters.push_back({0, {}, sprite, nullptr, sizes.back(), advance});
    }

    void PushSize(std::string_view argument) {
        const auto number = Number(argument);
        // Something is pushed even for an unreadable number, so that the closing tag has its own
        // entry to pop. Percentages are of the text's own size, not of the enclosing tag's: in a
        // text of 40, 50% is 20 at any depth.
        sizes.push_back(!number ? sizes.back() : argument.ends_with('%') ? sizes.front() * *number / 100 : *number);
    }

    void PushFont(std::string_view argument) {
        Font* font = FindAsset<Font>(TakeQuoted(argument));
        // An unknown font keeps the current one, but a missing material goes back to the text's
        // own. The font must be read first, as each TakeQuoted uses up part of the argument.
        inks.push_back({font ? font : inks.back().font, FindAsset<TextMaterial>(TakeQuoted(argument))});
    }

    std::vector<Ink> inks;
    std::vector<float> sizes;
};

/// Where a line that starts at `begin` ends, and where the next one starts.
struct Break {
    std::size_t end;
    std::size_t next;
    bool withinWord = false;
};

// Walks on until the width is exceeded, then goes back to the last space or hyphen. With letters
// 10 wide and room for 40, "ab cd" overflows at d, so the line ends before the space and the next
// starts at c.
Break FindBreak(const std::vector<Letter>& letters, std::size_t begin, float maxWidth) {
    std::optional<Break> lastChance;
    float width = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n') return {i, i + 1};
        width += letters[i].advance;
        if (character == ' ') {
            // A space is left out at a break, and one that sticks out does not cause a break
            // itself.
            lastChance = {i, i + 1};
        } else if (width > maxWidth && i > begin) {
            // Since `i > begin`, a line holds at least one letter before it is cut within a word,
            // so Set moves on even when nothing fits.
            return lastChance.value_or(Break{i, i, true});
        } else if (character == '-' && i > begin && letters[i - 1].character != ' ') {
            // The hyphen stays on its line. One that follows a space, as in " -5", is kept with
            // what comes after it.
            lastChance = {i + 1, i + 1};
        }
    }
    return {letters.size(), letters.size()};
}

} // namespace

std::vector<Letter> ReadLetters(std::string_view text, Font& font, float size) {
    Reader reader(font, size);
    while (!text.empty()) {
        if (const auto tag = TakeTag(text)) {
            reader.Apply(*tag);
        } else {
            reader.AddCharacter(TakeCharacter(text));
        }
    }
    // A member of a local object is not moved by itself on return.
    return std::move(reader.letters);
}

// Copying single bytes keeps UTF-8 whole, because `<` never occurs inside a longer sequence.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeTag(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

Rect SpriteBounds(const Sprite& sprite) {
    const float width = SpriteHeight * sprite.Size().x / sprite.Size().y;
    // The sprite is centred on the middle of the capitals, from -0.18 to 0.9.
    return {{0, CapMiddle - SpriteHeight / 2}, {width, CapMiddle + SpriteHeight / 2}};
}

Paragraph Paragraph::Set(const std::vector<Letter>& letters, float scale, float maxWidth) {
    Paragraph paragraph;
    paragraph.scale = scale;
    for (std::size_t begin = 0; begin < letters.size();) {
        // The advances are unscaled, so the width is divided by the scale instead.
        const Break found = FindBreak(letters, begin, maxWidth / scale);
        Line line{begin, found.end};
        // An empty line takes its height from the letter that ended it, such as a line feed.
        float size = found.end == begin ? letters[begin].size * scale : 0;
        for (std::size_t i = begin; i < found.end; ++i) {
            line.width += letters[i].advance * scale;
            size = std::max(size, letters[i].size * scale);
        }
        // Puts the middle of the capitals at the middle of the line: at size 100 the line is 120
        // high, the baseline lies at 96 and the capitals' middle at 60. It needs the height of the
        // lines before, so it comes before the size grows.
        line.baseline = paragraph.size.y + size * (LineHeight / 2 + CapMiddle);
        paragraph.lines.push_back(line);
        paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + size * LineHeight};
        paragraph.brokeWord |= found.withinWord;
        begin = found.next;
    }
    return paragraph;
}

} // namespace Engine
