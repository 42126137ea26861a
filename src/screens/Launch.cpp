/*
 * Starts a run in two steps. PrepareGame fills the current runtime with the data folder, the
 * types, the content, the settings and the local services, in an order where later steps use
 * earlier ones. StartGame then instantiates the first scene, so it must come after.
 */
#include "screens/Launch.h"

#include <algorithm>

#include "app/Register.h"
#include "app/localization/LocalizationController.h"
#include "core/Register.h"
#include "engine/Register.h"
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/services/LocalServices.h"
#include "presentation/Register.h"
#include "screens/Register.h"
#include "screens/application/Splash.h"
#include "visitors/Register.h"
#include "world/Register.h"

namespace Project {

namespace {

constexpr auto SplashScene = "SplashScene";

/// The languages that the content has texts for. A device that speaks any other gets the default texts.
std::vector<std::string> Languages() {
    // Several settings objects may name the same language; it is kept once, in order of first
    // appearance.
    std::vector<std::string> languages;
    for (const std::string& id : Use<Content>().IdsOfType("LocalizationSettings")) {
        const auto settings = std::dynamic_pointer_cast<LocalizationSettings>(Use<Content>().Get(id));
        if (!settings) continue;
        for (const LanguageSourceEntry& entry : settings->languageSourceEntries) {
            if (std::ranges::count(languages, entry.systemLanguage) == 0) languages.push_back(entry.systemLanguage);
        }
    }
    return languages;
}

void LoadSettings(const std::filesystem::path& chosen) {
    const auto usual = Use<DataFolder>().Path() / "settings.json";
    // Having no settings.json in the data folder is normal and loads nothing. A file that was
    // chosen explicitly gets no such check and goes to Load even if it is missing.
    if (chosen.empty() && !std::filesystem::exists(usual)) return;
    Use<Settings>().Load(chosen.empty() ? usual : chosen, Languages());
}

void RegisterRooms(Types& types) {
    RegisterEngine(types);
    RegisterCore(types);
    RegisterApp(types);
    RegisterWorld(types);
    RegisterVisitors(types);
    RegisterPresentation(types);
    RegisterScreens(types);
}

} // namespace

void PrepareGame(const LaunchOptions& options) {
    // Has to come before LoadSettings, which asks for the data folder's path.
    if (!options.dataFolder.empty()) Runtime::Current().Add<DataFolder>(options.dataFolder);
    RegisterRooms(Use<Types>());
    // Languages looks for objects of type LocalizationSettings in this content, so the types and
    // both folders must be in place before the settings load.
    for (const auto* folder : {"content", "generated"}) Use<Content>().AddFolder(Files::ProgramFolder() / folder);
    // After the content, which says what languages there are, and before the services, which the settings steer.
    LoadSettings(options.settingsFile);
    InstallLocalServices();
}

void StartGame(bool withSplash) {
    // Without the splash the game scene is instantiated directly.
    Instantiate(TemplateRef{withSplash ? SplashScene : SplashScript::GameScene});
}

} // namespace Project
