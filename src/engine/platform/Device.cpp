/*
 * Lets the player's settings override the system's language, and passes only http and https
 * addresses on to `LaunchBrowser`, which a subclass can replace.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace Engine {

std::string Device::Language() const {
    const std::string& chosen = Use<Settings>().language;
    return chosen.empty() ? SystemLanguage() : chosen;
}

void Device::OpenUrl(const std::string& url) {
    if (url.empty()) return Log::Warning("This link has no address; settings.json can give it one");
    if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Error("Not a web address: {}", url);
    // Remembered before the launch, whether or not a browser opens.
    openedUrls.push_back(url);
    LaunchBrowser(url);
}

} // namespace Engine
