#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/localization/Localization.h"
#include "core/assets/AuthoringAssets.h"
#include "engine/content/Asset.h"

namespace Engine {
class Font;
}

namespace Project {

using AssetReferenceTextFont = AssetRef<Font>;

/// One key's text in one language, with `{other.keys}` and `[tokens]` in it.
class Pattern : public ILocalizableContent {
public:
    explicit Pattern(std::string text);

    const std::string& PatternContent() const { return pattern; }
    const std::vector<std::string>& TokenKeys() const { return tokenKeys; }
    /// With their braces.
    const std::vector<std::string>& InnerPatternKeys() const { return innerPatternKeys; }

    /// A key without a text and a token without a value stay as they are written.
    std::string Localize(const Tokens& tokens) const;

private:
    std::string pattern;
    std::vector<std::string> tokenKeys;
    std::vector<std::string> innerPatternKeys;
};

/// The texts of one topic: each key with its translations side by side. Every such asset is picked up.
class Texts final : public Asset {
public:
    static std::vector<std::shared_ptr<Texts>> All();

    void Read(Record& record) override;

    std::map<std::string, std::vector<std::string>> translations;
};

/// The font in which to look for the glyphs that another lacks.
struct FallbackFontInfo {
    std::string fontName;
    AssetReferenceTextFont fontAsset;

    void Describe(Fields& fields);
};

/// The fonts that texts may name.
class FontsList final : public ChoicesAsset {
public:
    FontsList() : ChoicesAsset("fonts") {}
};

/// One language.
class LocalizationSource final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Gathers the language's texts, and starts loading its fallback fonts.
    void Prepare();
    /// A missing key gives the key, and so does one met again within its own text.
    std::string Localize(std::string_view key, const Tokens& tokens) const;
    /// Puts the codes of the characters that the language uses on the clipboard, for checking a font against.
    void CopyUnicode() const;

private:
    void LoadFallbackFonts() const;

    /// Its place among each key's translations.
    std::size_t column = 0;
    bool useFallbackFonts = false;
    AssetReferenceTextFont generalFallbackFont;
    std::vector<FallbackFontInfo> fallbackFonts;

    std::map<std::string, Pattern, std::less<>> patternsTable;
    mutable std::vector<const Pattern*> unfinished;
};

} // namespace Project
