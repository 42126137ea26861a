/*
 * Turns a button into a link, or deactivates its object at start if the link resolves to an empty
 * address.
 */
#include "app/ads/UrlButton.h"

#include "app/startup/AppConfig.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"

namespace Project {

namespace {

// Anything but the four keywords is taken as the address itself, and then the result refers to the
// argument, which must outlive it.
const std::string& AddressOf(const std::string& url) {
    if (url == "privacy") return Use<Settings>().links.privacy;
    if (url == "store") return AppConfig::StoreURL();
    if (url == "social") return AppConfig::FacebookURL();
    if (url == "community") return AppConfig::DiscordURL();
    return url;
}

} // namespace

void UrlButton::Describe(Fields& fields) {
    fields("url", url);
}

void UrlButton::OnStart() {
    if (AddressOf(url).empty()) return Object().SetActive(false);
    Object().Get<Button>()->Clicked.Subscribe([this] { Use<Device>().OpenUrl(AddressOf(url)); }).AddTo(*this);
}

} // namespace Project
