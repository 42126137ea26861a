#include "app/ads/UrlButton.h"

#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"

namespace Project {

namespace {

const std::string& AddressOf(const std::string& url) {
    const Settings::Links& links = Use<Settings>().links;
    if (url == "privacy") return links.privacy;
    if (url == "store") return links.store;
    if (url == "social") return links.social;
    if (url == "community") return links.community;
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
