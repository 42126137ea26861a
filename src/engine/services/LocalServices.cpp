/*
 * Registers the types that content can name, and binds each service interface to one
 * implementation, so that callers ask the runtime for the interface alone.
 */
#include "engine/services/LocalServices.h"

#include "engine/content/Types.h"
#include "engine/platform/Settings.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/FolderGamesService.h"
#include "engine/services/LocalAds.h"
#include "engine/services/LocalStore.h"
#include "engine/services/RemoteService.h"

namespace Engine {

void RegisterServices(Types& types) {
    types.Add<VideoStandIn, Checkout, StoreCatalogue>();
}

void InstallLocalServices() {
    Runtime& runtime = Runtime::Current();
    // The settings are read here, once: without a remote host, requests are answered on the device
    // instead of over the network.
    if (Use<Settings>().remote.host.empty()) {
        runtime.Add<RemoteService, LocalRemoteService>();
    } else {
        runtime.Add<RemoteService, HttpsRemoteService>();
    }
    runtime.Add<AnalyticsService, FileAnalytics>();
    runtime.Add<GamesService, FolderGamesService>();
    runtime.Add<AdsService, LocalAds>();
    runtime.Add<StoreService, LocalStore>();
}

} // namespace Engine
