/*
 * Adds the classes of the application screens to the type registry in three groups: loading,
 * settings and prompts. A new screen class in this group needs an entry here too.
 */
#include "screens/application/Register.h"

#include "engine/content/Types.h"
#include "screens/application/LoadingPanel.h"
#include "screens/application/Prompts.h"
#include "screens/application/SettingsScreen.h"
#include "screens/application/Splash.h"

namespace Project {

void RegisterAppScreens(Types& types) {
    types.Add<LoadGameScene, LoadGameSceneV2, LoadMainScene, LoadingPanel>();
    types.Add<SettingsScreen, AudioSettingsPanel, AndroidSettingsPanel, IOSSettingsPanel, AndroidPGSSignInButton,
              DiscordButton>();
    types.Add<QuitGameScreen, RateScreen, TechMessageScreen>();
}

} // namespace Project
