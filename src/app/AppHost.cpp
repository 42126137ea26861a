/*
 * Lets framework code reach the running program through the `Host` interface, by passing its
 * questions on to `App`, `Game` and `Localization`. Application answers come from slots filled at
 * start-up, while game answers depend on a loaded session.
 */
#include "app/AppHost.h"

#include "app/AppServices.h"
#include "app/Game.h"
#include "app/localization/Localization.h"
#include "app/scene/SceneController.h"
#include "app/session/GameState.h"
#include "app/startup/ApplicationState.h"

namespace Project {

// Reads the slot directly, because `App::ApplicationState()` would throw where this has to give
// null. With no game state set, `General` gives null while `Application` can already answer. The
// bare pointer does not keep the state alive.
Dimension* AppHost::FindDimension(DimensionName name) {
    const auto& app = Use<AppServices>().applicationState;
    const auto game = Game::FindGameState();
    switch (name) {
        case DimensionName::Application: return app ? &app->Application() : nullptr;
        case DimensionName::AppTemp: return app ? &app->Temp() : nullptr;
        case DimensionName::General: return game ? &game->General() : nullptr;
        case DimensionName::GameTemp: return game ? &game->Temp() : nullptr;
        case DimensionName::Realm1: return game ? &game->Realm1() : nullptr;
        default: return nullptr;
    }
}

MessageBroker& AppHost::AppBroker() {
    return App::MessageBroker();
}

// Null when there is no game broker, whereas `AppBroker` throws when its own is missing.
MessageBroker* AppHost::GameBroker() {
    return Game::FindMessageBroker();
}

int AppHost::Version() const {
    return App::Version();
}

Handle<SceneInfoBehaviour> AppHost::SceneLinks() const {
    return App::SceneController().SceneInfoBehaviour();
}

std::string AppHost::Localize(std::string_view key) const {
    return Localization::Localize(key);
}

} // namespace Project
