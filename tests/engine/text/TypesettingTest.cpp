/*
 * Checks how marked-up text becomes a list of letters, where a glyph is looked up when the font
 * lacks it, and how a text box copes with too much text. The first two tests call the reader
 * directly with a font and a size, while the last one goes through a Text shown on the canvas.
 */
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"

namespace Testing {
namespace {

using namespace Engine;
using TypesettingTest = InterfaceTest;

TEST_F(TypesettingTest, TagsCloseInAnyOrder) {
    const auto font = Load<Font>("LatoBold");
    const auto letters =
        ReadLetters(R"(<font="VollkornBold" material="RedInk"><size=60>Ж</font>b</size><sprite=6>c)", *font, 40);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[0].character, U'Ж');
    EXPECT_EQ(letters[0].glyph.font, Load<Font>("VollkornBold").get());
    EXPECT_EQ(letters[0].material, Load<TextMaterial>("RedInk").get());
    EXPECT_EQ(letters[1].glyph.font, font.get());
    EXPECT_EQ(letters[1].size, 60);
    EXPECT_TRUE(letters[2].sprite);
    EXPECT_EQ(letters[3].size, 40);
}

TEST_F(TypesettingTest, OddInputDoesNoHarm) {
    const auto font = Load<Font>("LatoBold");
    // Unknown tags and tags without an end are shown as plain characters, so "1 < 2 <b>" gives all
    // 9. A known tag with a bad value, or a closing tag with nothing to close, vanishes and leaves
    // the "a". In broken UTF-8 a stray byte counts as one letter and the text after it is still
    // read.
    const std::pair<std::string, std::size_t> cases[] = {{"1 < 2 <b>", 9},
                                                         {"</size></font>a", 1},
                                                         {"<sprite=99><sprite=-1>a", 1},
                                                         {"<size=x>a", 1},
                                                         {"<font=\"No>a", 1},
                                                         {"<size=4", 7},
                                                         {"\xD0", 1},
                                                         {"\x80z", 2}};
    for (const auto& [text, count] : cases) EXPECT_EQ(ReadLetters(text, *font, 40).size(), count) << text;
}

TEST_F(TypesettingTest, AMissingGlyphComesFromAFallback) {
    const auto font = Load<Font>("LatoBold");
    const auto fallback = Load<Font>("DejaVuBold");
    EXPECT_EQ(font->Find(U'♞').font, fallback.get());
    font->SetFallbacks({});
    // Index 0 is the glyph that fonts reserve for characters they lack. The fallbacks shared by
    // all fonts take over when the font has none of its own.
    EXPECT_EQ(font->Find(U'♞').index, 0u);
    Use<Fonts>().SetFallbacks({fallback});
    EXPECT_EQ(font->Find(U'♞').font, fallback.get());
}

TEST_F(TypesettingTest, WrapsThenShrinksThenCountsAsClipped) {
    Show(R"({ "name": "It", "rect": [300, 100], "text": "" })");
    Text& text = The<Text>("It");
    // The last entry is a single word with nowhere to break, so fitting on one line means that it
    // was made smaller.
    const std::pair<std::string, int> fitting[] = {
        {"Short", 1}, {"One\nTwo", 2}, {"Гости тренируются", 2}, {"Продолжительность", 1}};
    for (const auto& [value, lines] : fitting) {
        text.Set(value);
        EXPECT_FALSE(text.IsClipped()) << value;
        EXPECT_EQ(text.CountLines(value), lines) << value;
    }
    // One word too wide even at the smallest size, and one text with too many words for the
    // height.
    for (const char* value :
         {"Достопримечательностями", "Far too many words for so small a box, whatever their size may be"}) {
        text.Set(value);
        EXPECT_TRUE(text.IsClipped()) << value;
    }
}

} // namespace
} // namespace Testing
