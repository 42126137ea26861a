#include "engine/content/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

class Platform : public Testing::EngineTest {
protected:
    static fs::path InData(const char* name) { return Use<DataFolder>().Path() / name; }
};

TEST_F(Platform, AFailedWriteLeavesTheOldFileWhole) {
    const fs::path file = InData("Saves/autosave.sav");
    Files::WriteWhole(file, "old");
    fs::create_directory(InData("Saves/autosave.sav.tmp"));

    EXPECT_THAT([&] { Files::WriteWhole(file, "new"); }, ThrowsMessage<FileError>(HasSubstr("autosave.sav")));
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_THROW(Files::ReadBytes(InData("Saves")), FileError);
}

TEST_F(Platform, ADataFolderServesOneGameAtATime) {
    std::optional<DataFolder> first(InData("new/folder"));
    EXPECT_THAT([] { DataFolder second(InData("new/folder")); }, ThrowsMessage<FileError>(HasSubstr("another copy")));
    first.reset();
    EXPECT_NO_THROW(DataFolder(InData("new/folder")));
}

TEST_F(Platform, PreferencesLastAndDamagedOnesAreKeptAside) {
    Preferences().SetInt("isp", 1);
    Preferences().SetString("Language", "Русский");
    EXPECT_EQ(Preferences().GetInt("isp"), 1);
    EXPECT_EQ(Preferences().GetString("Language"), "Русский");
    EXPECT_EQ(Preferences().GetInt("Language", -1), -1);

    for (const auto* damage : {"{\"isp\": ", "[]"}) {
        Files::WriteWhole(InData("preferences.json"), damage);
        EXPECT_FALSE(Preferences().Has("isp"));
    }
    EXPECT_THAT(log.Take(), SizeIs(2));
    EXPECT_EQ(Files::ReadText(InData("preferences.json.damaged")), "{\"isp\": ");
}

TEST_F(Platform, FaultySettingsNameTheFieldAndNeverQuoteAKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"remote\": { \"secretKey\": \"hush", "line 2"},
        {R"({"remote": {"secretKey": ["hush"]}})", "secretKey"},
        {R"({"remote": {"host": "https://a/", "timeHost": "b", "gameKey": "g", "secretKey": "hush"}})", "host name"},
        {R"({"remote": {"host": "a", "gameKey": "g", "secretKey": "hush"}})", "timeHost"},
        {R"({"remote": {"host": "a", "timeHost": "b"}})", "gameKey"},
        {R"({"ads": {"videoSeconds": 0}})", "videoSeconds"},
        {R"({"langauge": "ru"})", "langauge"},
        {"[]", "object"},
    };
    for (const auto& [text, named] : cases) {
        Files::WriteWhole(InData("settings.json"), text);
        EXPECT_THAT(
            [] { Settings().Load(InData("settings.json")); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr("settings.json"), HasSubstr(named), Not(HasSubstr("hush")))))
            << text;
    }
}

TEST_F(Platform, SettingsChooseTheLanguageAndPathsStartAtTheirFile) {
    Files::WriteWhole(InData("settings.json"), "// mine\n{\"language\": \"ru\", \"cloudFolder\": \"Synced\"}");
    Use<Settings>().Load(InData("settings.json"));
    EXPECT_EQ(Use<Device>().Language(), "ru");
    EXPECT_EQ(Use<Settings>().cloudFolder, InData("Synced"));
}

TEST_F(Platform, OnlyWebAddressesAreOpened) {
    for (const auto* url : {"", "file:///etc/passwd", "--help", "https://example.org/a b"}) Use<Device>().OpenUrl(url);
    EXPECT_THAT(Use<Device>().OpenedUrls(), ElementsAre("https://example.org/a b"));
}

TEST_F(Platform, FocusReportsChangesAndQuitComesOnce) {
    auto& application = Use<Application>();
    std::vector<std::string> heard;
    application.Focus().Subscribe([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
    application.Pause().Subscribe([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    application.Quitting().Subscribe([&] { heard.push_back("quit"); });

    for (const bool focused : {true, false, false, true}) application.SetFocused(focused);
    application.AnnounceQuit();
    application.AnnounceQuit();
    application.SetFocused(false);
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "resume", "focus", "quit"));
}

TEST_F(Platform, WindowSizesAreReadStrictly) {
    EXPECT_EQ(Window::ParseSize("540x960"), glm::ivec2(540, 960));
    for (const auto* text : {"", "540", "540x", "0x0", "-540x960", "540x960x1", "540x99999999999"}) {
        EXPECT_FALSE(Window::ParseSize(text)) << text;
    }
}

} // namespace
