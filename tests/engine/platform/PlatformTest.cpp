/*
 * Checks the parts that touch the system: files, the data folder, preferences, settings, links,
 * focus and window sizes. Most tests write real files below the data folder in use, and InData
 * gives their paths. Settings are loaded from such files, and where loading fails the whole
 * message is compared. Device and Settings meet in the test of the language, since what is loaded
 * into the shared Settings decides what Device reports.
 */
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
    // A folder on the path of the temporary file makes the second write fail before it can reach
    // the real file.
    fs::create_directory(InData("Saves/autosave.sav.tmp"));

    EXPECT_THAT([&] { Files::WriteWhole(file, "new"); }, ThrowsMessage<FileError>(HasSubstr("autosave.sav")));
    EXPECT_EQ(Files::ReadText(file), "old");
    // A folder can't be read as a file, and that is an error rather than empty content.
    EXPECT_THROW(Files::ReadBytes(InData("Saves")), FileError);
}

TEST_F(Platform, ADataFolderServesOneGameAtATime) {
    // The optional lets the first holder be released halfway, after which the same folder can be
    // taken again.
    std::optional<DataFolder> first(InData("new/folder"));
    EXPECT_THAT([] { DataFolder second(InData("new/folder")); }, ThrowsMessage<FileError>(HasSubstr("another copy")));
    first.reset();
    EXPECT_NO_THROW(DataFolder(InData("new/folder")));
}

TEST_F(Platform, PreferencesLastAndDamagedOnesAreKeptAside) {
    // Each Preferences() reads what the file holds by then, so these values have been through the
    // disk.
    Preferences().SetInt("isp", 1);
    Preferences().SetString("Language", "Русский");
    EXPECT_EQ(Preferences().GetInt("isp"), 1);
    EXPECT_EQ(Preferences().GetString("Language"), "Русский");
    // A value of another type counts as missing and gives the fallback.
    EXPECT_EQ(Preferences().GetInt("Language", -1), -1);

    // The first text is broken JSON. The second is valid JSON, but an array where an object is
    // needed.
    for (const auto* damage : {"{\"isp\": ", "[]"}) {
        Files::WriteWhole(InData("preferences.json"), damage);
        EXPECT_FALSE(Preferences().Has("isp"));
    }
    EXPECT_THAT(log.Take(), SizeIs(2));
    // The copy put aside is still the first damaged text, so the second didn't overwrite it.
    EXPECT_EQ(Files::ReadText(InData("preferences.json.damaged")), "{\"isp\": ");
}

TEST_F(Platform, FaultySettingsStopWithAMessageThatNamesTheFieldAndNeverQuotesAKey) {
    // Has the length that the settings ask for, so the case that uses it passes the check of
    // sdkKey and fails at adUnitId.
    const std::string sdkKey(86, 'k');
    // A plain file where two of the cases want a folder: once as the cloud folder itself, once as
    // its parent.
    Files::WriteWhole(InData("Taken"), "a file");
    // Each message is what follows the file's path. It is compared whole, so a message that quoted
    // "hush" or any other value would fail.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"remote\": { \"secretKey\": \"hush", ": line 2 is not valid JSON"},
        {R"({"remote": {"secretKey": ["hush"]}})", ".remote.secretKey: expected a text"},
        {R"({"remote": {"host": "https://a/", "timeHost": "b", "gameKey": "g", "secretKey": "hush"}})",
         ".remote.host: expected a host name, such as \"example.org\" or \"example.org:8443\""},
        {R"({"remote": {"host": "a", "timeHost": "b:70000", "gameKey": "g", "secretKey": "hush"}})",
         ".remote.timeHost: expected a host name, such as \"example.org\" or \"example.org:8443\""},
        {R"({"remote": {"host": "a", "gameKey": "g", "secretKey": "hush"}})",
         ".remote: give both host and timeHost, or neither"},
        {R"({"remote": {"host": "a", "timeHost": "b"}})", ".remote: a host needs a gameKey and a secretKey"},
        {R"({"remote": {"gameKey": "g", "secretKey": "hush"}})",
         ".remote: keys and authorities serve only a host and a timeHost; give those too, or none"},
        {R"({"remote": {"host": "a", "timeHost": "b", "gameKey": "g", "secretKey": "hush", "authorities": "ca.pem"}})",
         ".remote.authorities: expected a file of certificate authorities, and there is none"},
        {R"({"ads": {"videoSeconds": 0}})", ".ads.videoSeconds: expected up to 600, above 0"},
        {R"({"ads": {"sdkKey": "short"}})", ".ads.sdkKey: expected 86 letters, digits, \"-\" or \"_\""},
        {R"({"ads": {"sdkKey": ")" + sdkKey + R"(", "adUnitId": "0123456789ABCDEF"}})",
         ".ads.adUnitId: expected 16 lower-case hexadecimal digits"},
        {R"({"ads": {"available": "no"}})", ".ads.available: expected true or false"},
        {R"({"langauge": "ru"})", ".langauge: unknown key"},
        {R"({"language": "xx"})", ".language: expected one of \"en\", \"ru\""},
        {R"({"language": ""})", ".language: expected one of \"en\", \"ru\""},
        {R"({"cloudFolder": "Taken"})", ".cloudFolder: expected a folder, and a file stands on its path"},
        {R"({"cloudFolder": "Taken/Cloud"})", ".cloudFolder: expected a folder, and a file stands on its path"},
        {R"({"links": {"privacy": "file:///etc/passwd"}})",
         ".links.privacy: expected a web address that starts with https:// or http://, without spaces"},
        {R"({"links": {"store": "https://"}})",
         ".links.store: expected a web address that starts with https:// or http://, without spaces"},
        {R"({"links": {"crossPromotion": "https://example.org/a b"}})",
         ".links.crossPromotion: expected a web address that starts with https:// or http://, without spaces"},
        {"[]", ": expected an object"},
    };
    // The caller tells Load which languages there are, and the message lists just these.
    const std::string languages[] = {"en", "ru"};
    const std::string file = InData("settings.json").string();
    for (const auto& [text, message] : cases) {
        Files::WriteWhole(file, text);
        EXPECT_THAT([&] { Settings().Load(file, languages); }, ThrowsMessage<ContentError>(Eq(file + message))) << text;
    }

    // What `--settings` names may be no settings file at all; none of these is read.
    fs::create_directory(InData("Folder"));
    // 200 << 20 is 209,715,200 bytes, far over the limit of a megabyte. Reading /dev/zero would
    // never come to an end, so both have to be refused before their content is read.
    fs::resize_file(InData("Taken"), 200 << 20);
    const std::pair<fs::path, const char*> files[] = {
        {InData("missing.json"), ": there is no such file"},
        {InData("Folder"), ": expected a file, not a folder"},
        {"/dev/zero", ": expected a file"},
        {InData("Taken"), ": larger than a megabyte, which no settings file is"},
    };
    for (const auto& [path, message] : files) {
        EXPECT_THAT([&] { Settings().Load(path, languages); }, ThrowsMessage<ContentError>(Eq(path.string() + message)))
            << path;
    }
}

TEST_F(Platform, SettingsChooseTheLanguageAndPathsStartAtTheirFile) {
    // The file of authorities has to be there when the settings are loaded, while the cloud folder
    // is accepted without having been made.
    Files::WriteWhole(InData("ca.pem"), "");
    // The settings may hold // comments. Relative paths count from the folder of the settings file
    // and not from the working directory.
    Files::WriteWhole(InData("settings.json"), R"(// mine
        {"language": "ru", "cloudFolder": "Synced/Laurels",
         "remote": {"host": "[::1]:8443", "timeHost": "time-1.example.org", "gameKey": "g", "secretKey": "s",
                    "authorities": "ca.pem"},
         "links": {"store": "https://example.org/laurels?from=game#top", "social": "http://127.0.0.1:8080"}})");
    const std::string languages[] = {"en", "ru"};
    // Loads into the shared Settings, because Device takes its language from there. The faulty
    // cases above use temporaries and leave it alone.
    Use<Settings>().Load(InData("settings.json"), languages);
    EXPECT_EQ(Use<Device>().Language(), "ru");
    EXPECT_EQ(Use<Settings>().cloudFolder, InData("Synced/Laurels"));
    EXPECT_EQ(Use<Settings>().remote.authorities, InData("ca.pem"));
}

TEST_F(Platform, OnlyWebAddressesAreOpened) {
    // Only the last has the start of a web address. It is passed on as it is, although a link in
    // the settings may not hold a space.
    for (const auto* url : {"", "file:///etc/passwd", "--help", "https://example.org/a b"}) Use<Device>().OpenUrl(url);
    EXPECT_THAT(Use<Device>().OpenedUrls(), ElementsAre("https://example.org/a b"));
}

TEST_F(Platform, FocusReportsChangesAndQuitComesOnce) {
    auto& application = Use<Application>();
    std::vector<std::string> heard;
    application.Focus().Subscribe([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
    application.Pause().Subscribe([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    application.Quitting().Subscribe([&] { heard.push_back("quit"); });

    // The application starts out focused, so the first true is no change, and neither is the
    // second false.
    for (const bool focused : {true, false, false, true}) application.SetFocused(focused);
    application.AnnounceQuit();
    application.AnnounceQuit();
    application.SetFocused(false);
    // Losing focus is told before the pause, and coming back tells them in reverse. After the quit
    // nothing more is heard, neither a second quit nor a blur.
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "resume", "focus", "quit"));
}

TEST_F(Platform, WindowSizesAreReadStrictly) {
    EXPECT_EQ(Window::ParseSize("540x960"), glm::ivec2(540, 960));
    // A size needs two whole numbers above 0 with nothing after them. The last one has the right
    // form, but its height is too large for an int.
    for (const auto* text : {"", "540", "540x", "0x0", "-540x960", "540x960x1", "540x99999999999"}) {
        EXPECT_FALSE(Window::ParseSize(text)) << text;
    }
}

} // namespace
