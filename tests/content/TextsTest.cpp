#include <gtest/gtest.h>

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
                EXPECT_TRUE(texts.insert(entry).second) << entry.first << " is defined again in " << id;
            }
        }
    }

    VirtualClock clock;
    Runtime runtime{clock, 1};
    std::map<std::string, std::vector<std::string>> texts;
};

TEST_F(GameTexts, EachHasEveryLanguageWithTheSameTokensAndRealInnerKeys) {
    const std::size_t languages = Use<Content>().IdsOfType("LocalizationSource").size();
    // A language may leave out the possessive or the plain form of a name.
    const auto tokensOf = [](const Pattern& pattern) {
        std::set<std::string> tokens;
        for (const std::string& token : pattern.TokenKeys()) tokens.insert(token == "[hero's]" ? "[hero]" : token);
        return tokens;
    };

    for (const auto& [key, translations] : texts) {
        SCOPED_TRACE(key);
        EXPECT_EQ(translations.size(), languages);
        for (const std::string& translation : translations) {
            const Pattern pattern(translation);
            EXPECT_NE(translation, "");
            EXPECT_EQ(tokensOf(pattern), tokensOf(Pattern(translations.front())));
            for (const std::string& inner : pattern.InnerPatternKeys()) {
                EXPECT_TRUE(texts.contains(inner.substr(1, inner.size() - 2))) << inner;
            }
        }
    }
}

TEST_F(GameTexts, EveryKeyThatContentNamesExists) {
    Use<Content>().CheckAll();
    ASSERT_FALSE(Use<LocalizationKeys>().keys.empty());
    for (const auto& [key, where] : Use<LocalizationKeys>().keys) {
        EXPECT_TRUE(texts.contains(key)) << key << " in " << where;
    }
}

} // namespace
} // namespace Project
