/*
 * Turns keys into the texts of one language. Prepare gathers this language's column from the Texts
 * assets into a table of patterns; Localize finds a key's pattern there and lets it fill in its
 * inner keys and tokens. Inner keys go back through the current localization system, so a lookup
 * can re-enter this class, and the list of unfinished patterns keeps a key from expanding within
 * itself without end.
 */
#include "app/localization/LocalizationSource.h"

#include <algorithm>
#include <codecvt>
#include <locale>
#include <set>

#include "core/assets/AssetSystem.h"
#include "core/utilities/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Loading.h"
#include "engine/platform/Device.h"
#include "engine/text/Font.h"

namespace Project {
namespace {

/// The distinct stretches of a text between two marks, marks included.
std::vector<std::string> Enclosed(std::string_view text, char open, char close) {
    std::vector<std::string> found;
    std::size_t start = text.npos;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A new opening mark restarts the stretch, so "[a [b]" gives only "[b]". A closing mark
        // with no open one is passed over.
        if (text[at] == open) start = at;
        if (text[at] != close || start == text.npos) continue;
        const std::string_view stretch = text.substr(start, at - start + 1);
        if (std::ranges::count(found, stretch) == 0) found.emplace_back(stretch);
        start = text.npos;
    }
    return found;
}

const Token* FindToken(const std::string& key, const Tokens& tokens, const ILocalizationSystem* system) {
    // The caller's tokens win over registered ones. Keys are compared with their brackets on, as
    // in "[amount]".
    const auto given = std::ranges::find(tokens, key, &Token::Key);
    if (given != tokens.end()) return &*given;
    return system ? system->GetToken(key) : nullptr;
}

} // namespace

// Both key lists are read from `pattern`, since `text` has been moved from by then, so `pattern`
// must stay declared before them.
Pattern::Pattern(std::string text)
    : pattern(std::move(text)), tokenKeys(Enclosed(pattern, '[', ']')), innerPatternKeys(Enclosed(pattern, '{', '}')) {}

std::string Pattern::Localize(const Tokens& tokens) const {
    std::string text = pattern;
    for (const std::string& braced : innerPatternKeys) {
        // Cuts off the braces: "{shop.title}" has 12 characters, and the 10 from index 1 are the
        // key.
        const std::string key = braced.substr(1, braced.size() - 2);
        const std::string inner = Localization::Localize(key, tokens);
        // Getting the key back means that there is no text to insert, so the braces stay as
        // written.
        if (inner != key) text = ReplaceAll(std::move(text), braced, inner);
    }
    // These keys come from the pattern as written. Inserted inner texts have already had their own
    // tokens filled in, by their own call with the same tokens.
    for (const std::string& key : tokenKeys) {
        const Token* token = FindToken(key, tokens, Localization::Current().get());
        if (token) text = ReplaceAll(std::move(text), key, token->Localize(tokens));
    }
    return text;
}

std::vector<std::shared_ptr<Texts>> Texts::All() {
    std::vector<std::shared_ptr<Texts>> all;
    for (const std::string& id : Use<Content>().IdsOfType(TypeName<Texts>())) {
        if (auto texts = AssetSystem::GetObject<Texts>(id)) all.push_back(std::move(texts));
    }
    return all;
}

void Texts::Read(Record& record) {
    // Loops over a copy, because taking a key may change the record's list of remaining ones.
    for (const std::string& key : std::vector(record.Remaining())) record.Take(key, translations[key]);
}

void FallbackFontInfo::Describe(Fields& fields) {
    fields("fontName", fontName);
    fields("fontAsset", fontAsset);
}

void LocalizationSource::Describe(Fields& fields) {
    fields("column", column);
    fields.Optional("useFallbackFonts", useFallbackFonts);
    fields.Optional("generalFallbackFont", generalFallbackFont);
    fields.Optional("fallbackFonts", fallbackFonts);
}

void LocalizationSource::Prepare() {
    // Emptied first, so that preparing again leaves no old texts behind.
    patternsTable.clear();
    for (const auto& texts : Texts::All()) {
        for (const auto& [key, translations] : texts->translations) {
            // A key with too few translations gets no entry and is later shown as the key: with
            // column 2, it needs at least three. If two assets hold the same key, the one read
            // last wins.
            if (column < translations.size()) patternsTable.insert_or_assign(key, Pattern(translations[column]));
        }
    }
    if (useFallbackFonts) LoadFallbackFonts();
}

// The fallbacks are set in the callbacks, once each font has loaded; a load that yields no font
// changes nothing.
void LocalizationSource::LoadFallbackFonts() const {
    if (generalFallbackFont) {
        LoadAsync(generalFallbackFont).Then([](const std::shared_ptr<Font>& fallback) {
            if (fallback) Use<Fonts>().SetFallbacks({fallback});
        });
    }
    for (const auto& [fontName, fontAsset] : fallbackFonts) {
        // Content is asked first, so an entry for a font that it does not have is skipped without
        // a lookup.
        const auto font = Use<Content>().Has(fontName) ? AssetSystem::GetObject<Font>(fontName) : nullptr;
        if (!font) continue;
        LoadAsync(fontAsset).Then([font](const std::shared_ptr<Font>& fallback) {
            if (fallback) font->SetFallbacks({fallback});
        });
    }
}

std::string LocalizationSource::Localize(std::string_view key, const Tokens& tokens) const {
    const auto found = patternsTable.find(key);
    // A pattern that is still being expanded gives its key. If the text of "a" contains "{a}", the
    // inner lookup returns "a" and the braces stay in the text.
    if (found == patternsTable.end() || std::ranges::count(unfinished, &found->second) > 0) return std::string(key);

    // Works as a stack across nested lookups. It holds pointers into the table, so the table must
    // not be rebuilt during a lookup.
    unfinished.push_back(&found->second);
    std::string text = found->second.Localize(tokens);
    unfinished.pop_back();
    return text;
}

void LocalizationSource::CopyUnicode() const {
    // Yields UTF-16 units, so a character beyond U+FFFF adds two surrogate codes instead of one.
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> converter;
    std::set<std::uint16_t> codes;
    // Patterns are read as written, so the characters of inner keys, token names and their marks
    // are counted too.
    for (const auto& [key, pattern] : patternsTable) {
        for (const char16_t code : converter.from_bytes(pattern.PatternContent())) codes.insert(code);
    }
    // The set has sorted the codes and dropped duplicates: a language with only "B" and "A" gives
    // "41,42".
    const std::string list = fmt::format("{:X}", fmt::join(codes, ","));
    Use<Device>().SetClipboard(list);
    Log::Info("{}", list);
}

} // namespace Project
