/*
 * Checks how a language is chosen, how keys and tokens turn into text, and how labels and time
 * spans show it. The fixture defines a small table of texts, and Start creates and initializes a
 * controller, after which the static Localize calls and the labels answer in its language. Tests
 * that need another language replace the device before they call Start. The last test stands
 * apart: it prepares the real game to see which languages its settings accept.
 */
#include "app/ShellTest.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "app/localization/LocalizationController.h"
#include "app/localization/LocalizationSource.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "screens/Launch.h"

namespace Project {
namespace {

class Speaking final : public Device {
public:
    explicit Speaking(std::string language) : language(std::move(language)) {}

private:
    std::string SystemLanguage() const override { return language; }
    std::string language;
};

class Localizing : public Testing::ShellTest {
protected:
    Localizing() {
        // Each key lists its English text and then its Russian one. T.Missing is left undefined on
        // purpose of the tests below, and T.Echo and T.Back name each other to form a loop.
        Define("SampleTexts", R"({ "type": "Texts",
            "T.Coins": ["[amount] coins", "[amount] монет"],
            "T.Gift": ["[hero] gives {T.Coins} {T.Missing}", "-"],
            "T.Name": ["Ajax", "Аякс"],
            "T.Echo": ["a{T.Back}", "-"], "T.Back": ["b{T.Echo}", "-"] })");
    }

    static std::shared_ptr<LocalizationController> Start() {
        auto controller = ECF::CreateWithEntityBuilder<LocalizationController>("Localization");
        controller->Initialize();
        return controller;
    }

    // Returns the text of the first label found in the built object, so the JSON should hold just
    // one.
    std::string Shown(std::string_view json) { return Build(json)->GetInChildren<Text>()->Value(); }
};

TEST_F(Localizing, TheOverrideThenTheDeviceThenTheDefaultChoosesTheLanguage) {
    const auto settings = AssetSystem::GetObject<LocalizationSettings>();
    // There are no texts for "fi", so the default, English, is taken. "Latin" is not available
    // either, but there the device comes next and gives Russian.
    for (const auto& [forced, device, chosen] : {std::tuple("", "ru", "Russian"),
                                                 {"", "fi", "English"},
                                                 {"English", "ru", "English"},
                                                 {"Latin", "ru", "Russian"}}) {
        // Looks at the first character, so the override is switched on just for the rows that name
        // a language.
        settings->overrideSystemLanguage = *forced != 0;
        settings->overridenLanguage = forced;
        runtime->Add<Device, Speaking>(device);
        EXPECT_EQ(Start()->CurrentLanguage(), chosen);
    }
    // The last row of the loop left Russian as the current language.
    EXPECT_EQ(Localization::Localize("T.Name"), "Аякс");
    EXPECT_THAT(Start()->AvailableLanguages(), testing::ElementsAre("English", "Russian"));
}

TEST_F(Localizing, InnerKeysAndTokensAreFilledInAndGapsStayAsWritten) {
    const auto controller = Start();
    EXPECT_EQ(Localization::Localize("T.Missing"), "T.Missing");
    EXPECT_EQ(Localization::Localize("T.Coins"), "[amount] coins");
    controller->RegisterToken({"[amount]", "7"});
    // The content of this token is a key and not a text, so [hero] becomes "Ajax".
    controller->RegisterToken(PatternKeyToken("[hero]", "T.Name"));
    // The inner key is opened first, giving "[amount] coins", and the tokens are then filled into
    // the result. A key without a text keeps its braces.
    EXPECT_EQ(Localization::Localize("T.Gift"), "Ajax gives 7 coins {T.Missing}");
    // A token passed with the call beats the registered one of the same name, while [hero] still
    // comes from the registered ones.
    EXPECT_EQ(Localization::Localize("T.Gift", {{"[amount]", "12"}}), "Ajax gives 12 coins {T.Missing}");

    // T.Echo opens T.Back, which names T.Echo again. A key already being opened is left as
    // written, which ends the loop.
    EXPECT_EQ(Localization::Localize("T.Echo"), "ab{T.Echo}");
    // The same guard covers tokens: T.Coins is being opened when its own token asks for it, so the
    // bare key is put in.
    EXPECT_EQ(Localization::Localize("T.Coins", {PatternKeyToken("[amount]", "T.Coins")}), "T.Coins coins");
}

TEST_F(Localizing, LabelsOfEveryKindShowTheirKeys) {
    Start();
    Define("Sign", R"({ "children": [{ "name": "Label", "text": "@T.Name" }] })");
    // The overrides show that a label can be given another key or a plain text. In the rich label,
    // T.New has no text and shows its tempValue "!", whereas T.Name has one, so its "?" is
    // ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "use": "Sign" })", "Ajax"},
        {R"({ "use": "Sign", "override": { "Label": { "text": "@T.Coins" } } })", "[amount] coins"},
        {R"({ "use": "Sign", "override": { "Label": { "text": "12" } } })", "12"},
        {R"({ "text": "", "CompositeLocalizableText": { "prefix": "<", "localizableText": "T.Name", "suffix": ">" } })",
         "<Ajax>"},
        {R"({ "text": "", "TextComponentLocalized": { "key": "T.Coins", "tokens": [{ "key": "[amount]", "content": "5" }] } })",
         "5 coins"},
        {R"({ "text": "", "RichLocalizableText": { "entries": [
              { "localizableText": "T.Name", "font": true, "fontInfo": { "font": "LatoBlack" }, "customSize": true },
              { "localizableText": { "defineNewKey": true, "localizationKey": "T.New", "tempValue": "!" } },
              { "localizableText": { "defineNewKey": true, "localizationKey": "T.Name", "tempValue": "?" } }] } })",
         R"(<font="LatoBlack"><size=33>Ajax</font></size>!Ajax)"},
    };
    for (const auto& [json, shown] : cases) EXPECT_EQ(Shown(json), shown);
}

TEST_F(Localizing, ALabelMadeBeforeTheLanguageIsChosenWaitsBlank) {
    const auto text = Build(R"({ "text": "@T.Name" })")->Get<Text>();
    // Without a language there is nothing to show, not even the key. The label fills itself in
    // once the controller starts, without being built again.
    EXPECT_EQ(text->Value(), "");
    Start();
    EXPECT_EQ(text->Value(), "Ajax");
}

TEST_F(Localizing, TimesShowTheirTwoLargestUnits) {
    const auto& common = Start()->CommonLocalizationKeys();
    struct Case {
        TimeSpan span;
        const char *plain, *brief, *full;
    };
    // Four numbers are days, hours, minutes and seconds; three leave out the days. The 9 minutes
    // of the second case are the third unit and are dropped. The brief form also drops a second
    // unit of zero, so "2d 0h" becomes "2d", while the full form keeps it as "00 hours".
    for (const Case& c : {Case{{1, 3, 0, 0}, "1d 3h", "1d 03h", "1 day 03 hours"},
                          {{2, 0, 9, 0}, "2d 0h", "2d", "2 days 00 hours"},
                          {{1, 5, 0}, "1h 05m", "1h 05m", "1 hour 05 min"},
                          {{0, 1, 0}, "1m 00s", "1m", "1 min 00 s"},
                          {{0, 0, 45}, "45s", "45s", "45 s"},
                          {{}, "0s", "0s", "0 s"}}) {
        EXPECT_EQ(common.FromTimespan(c.span), c.plain);
        EXPECT_EQ(common.TwoSectionsTime(c.span, false, true), c.brief);
        EXPECT_EQ(common.TwoSectionsTime(c.span, true, false), c.full);
    }
}

TEST(GameLanguages, SettingsMayChooseOnlyALanguageThatTheGameHasTextsFor) {
    const Testing::TemporaryFolder data;
    const auto settings = data.Path() / "settings.json";
    for (const auto* language : {"ru", "xx"}) {
        // Each language gets a runtime of its own, so the game prepared for "ru" leaves nothing
        // behind for "xx".
        VirtualClock clock;
        Runtime runtime(clock, 1);
        // PrepareGame reads the settings, so they must be on the disk before it is called.
        Files::WriteWhole(settings, fmt::format(R"({{"language": "{}"}})", language));
        if (language == std::string_view("ru")) {
            PrepareGame({data.Path()});
            EXPECT_EQ(Use<Device>().Language(), "ru");
        } else {
            // The message has to name the file, the field and the languages accepted, so that a
            // player can mend the settings by hand.
            EXPECT_THAT([&] { PrepareGame({data.Path()}); },
                        testing::ThrowsMessage<ContentError>(
                            testing::Eq(settings.string() + ".language: expected one of \"en\", \"ru\"")));
        }
    }
}

} // namespace
} // namespace Project
