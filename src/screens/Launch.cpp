#include "screens/Launch.h"

#include "app/Register.h"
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

void LoadSettings(const std::filesystem::path& chosen) {
    const auto usual = Use<DataFolder>().Path() / "settings.json";
    if (!chosen.empty() || std::filesystem::exists(usual)) Use<Settings>().Load(chosen.empty() ? usual : chosen);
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
    if (!options.dataFolder.empty()) Runtime::Current().Add<DataFolder>(options.dataFolder);
    LoadSettings(options.settingsFile);
    InstallLocalServices();
    RegisterRooms(Use<Types>());
    for (const auto* folder : {"content", "generated"}) Use<Content>().AddFolder(Files::ProgramFolder() / folder);
}

void StartGame(bool withSplash) {
    Instantiate(TemplateRef{withSplash ? SplashScene : SplashScript::GameScene});
}

} // namespace Project
