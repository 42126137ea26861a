/*
 * Gathers the texts of all content into one map from key to translations, one column per language,
 * and checks it in two directions. The first test looks inside the texts for gaps, leftovers and
 * tokens that differ between languages. The second starts from the keys that content uses and
 * looks for them in the map. Both depend on the fixture having read all the texts first.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "app/localization/LocalizableText.h"
#include "app/localization/LocalizationSource.h"
#include "engine/content/Content.h"
#include "screens/Launch.h"

namespace Project {
namespace {

class GameTexts : public testing::Test {
protected:
    GameTexts() {
        PrepareGame({});
        for (const std::string& id : Use<Content>().IdsOfType("Texts")) {
            for (const auto& entry : Load<Texts>(id)->translations) {
                // On a duplicate, insert keeps the first entry and reports false, so the later
                // definition is named here but not tested.
                EXPECT_TRUE(texts.insert(entry).second) << entry.first << " is defined again in " << id;
            }
        }
    }

    VirtualClock clock;
    Runtime runtime{clock, 1};
    std::map<std::string, std::vector<std::string>> texts;
};

TEST_F(GameTexts, EachIsTranslatedIntoEveryLanguageWithTheSameTokensAndRealInnerKeys) {
    const std::size_t languages = Use<Content>().IdsOfType("LocalizationSource").size();
    // A language may leave out the possessive or the plain form of a name.
    const auto tokensOf = [](const Pattern& pattern) {
        std::set<std::string> tokens;
        // Both forms count as one token, so "[hero's] bow" matches a translation that has only
        // "[hero]".
        for (const std::string& token : pattern.TokenKeys()) tokens.insert(token == "[hero's]" ? "[hero]" : token);
        return tokens;
    };

    // Tokens, inner keys and tags are not read as they stand, and capitals such as "VIP" may stay as they are.
    static const std::regex unread(R"(\[[^\]]*\]|\{[^}]*\}|<[^>]*>)");
    // Two small letters in a row make a word to translate. "VIP [hero]" is reduced to "VIP " and
    // may stay the same, while "Open {key}" leaves "Open " and must differ.
    static const std::regex word("[a-z]{2}");
    static const std::regex placeholder(R"(TODO|TBD|FIXME|\?\?\?|lorem ipsum)", std::regex::icase);

    for (const auto& [key, translations] : texts) {
        SCOPED_TRACE(key);
        EXPECT_EQ(translations.size(), languages);
        // Column 0 is the reference for the others, so the comparison starts at 1.
        for (std::size_t column = 1; column < translations.size(); ++column) {
            const bool same = translations[column] == translations.front();
            EXPECT_FALSE(same && std::regex_search(std::regex_replace(translations.front(), unread, ""), word))
                << "left untranslated: " << translations.front();
        }
        for (const std::string& translation : translations) {
            EXPECT_FALSE(std::regex_search(translation, placeholder)) << translation;
            const Pattern pattern(translation);
            EXPECT_NE(translation, "");
            EXPECT_EQ(tokensOf(pattern), tokensOf(Pattern(translations.front())));
            for (const std::string& inner : pattern.InnerPatternKeys()) {
                // Inner keys come with their braces, so the first and last characters are cut off:
                // "{Key}" is looked up as "Key".
                EXPECT_TRUE(texts.contains(inner.substr(1, inner.size() - 2))) << inner;
            }
        }
    }
}

TEST_F(GameTexts, EveryKeyThatContentNamesExists) {
    // The check must run first, as loading the content is what records the keys. The assertion
    // below stops the test from passing on an empty list.
    Use<Content>().CheckAll();
    ASSERT_FALSE(Use<LocalizationKeys>().keys.empty());
    for (const auto& [key, where] : Use<LocalizationKeys>().keys) {
        EXPECT_TRUE(texts.contains(key)) << key << " in " << where;
    }
}

} // namespace
} // namespace Project
