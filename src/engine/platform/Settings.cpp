#include "engine/platform/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/Fields.h"
#include "engine/platform/Files.h"

namespace Engine {

namespace {

Json Parse(const std::filesystem::path& file) {
    const std::string text = Files::ReadText(file);
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may be a key.
        const auto read = std::string_view(text).substr(0, error.byte - 1);
        throw ContentError(
            fmt::format("{}: line {} is not valid JSON", file.string(), std::ranges::count(read, '\n') + 1));
    } catch (const Json::exception&) {
        throw ContentError(fmt::format("{}: a number is out of range", file.string()));
    }
}

bool IsHost(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-:[]").find(c) != std::string_view::npos;
    });
}

} // namespace

void Settings::Remote::Describe(Fields& fields) {
    fields.Optional("host", host);
    fields.Optional("timeHost", timeHost);
    fields.Optional("gameKey", gameKey);
    fields.Optional("secretKey", secretKey);
    fields.Optional("authorities", authorities);
}

void Settings::Links::Describe(Fields& fields) {
    fields.Optional("store", store);
    fields.Optional("social", social);
    fields.Optional("community", community);
    fields.Optional("privacy", privacy);
    fields.Optional("crossPromotion", crossPromotion);
}

void Settings::Ads::Describe(Fields& fields) {
    fields.Optional("sdkKey", sdkKey);
    fields.Optional("adUnitId", adUnitId);
    fields.Optional("consentApplies", consentApplies);
    fields.Optional("available", available);
    fields.Optional("videoSeconds", videoSeconds);
}

void Settings::Describe(Fields& fields) {
    fields.Optional("language", language);
    fields.Optional("cloudFolder", cloudFolder);
    fields.Optional("remote", remote);
    fields.Optional("links", links);
    fields.Optional("ads", ads);
}

void Settings::Load(const std::filesystem::path& file) {
    const Json json = Parse(file);
    const Node root(json, file.string());
    Fields::Of(*this).Read(root);

    constexpr std::string_view NotAHost = "expected a host name, such as \"example.org\" or \"example.org:8443\"";
    if (!IsHost(remote.host)) root["remote"]["host"].Fail(NotAHost);
    if (!IsHost(remote.timeHost)) root["remote"]["timeHost"].Fail(NotAHost);
    if (remote.host.empty() != remote.timeHost.empty()) root["remote"].Fail("give both host and timeHost, or neither");
    if (!remote.host.empty() && (remote.gameKey.empty() || remote.secretKey.empty())) {
        root["remote"].Fail("a host needs a gameKey and a secretKey");
    }
    if (!(ads.videoSeconds > 0 && ads.videoSeconds <= 600))
        root["ads"]["videoSeconds"].Fail("expected up to 600, above 0");

    for (std::string* path : {&cloudFolder, &remote.authorities}) {
        if (!path->empty()) *path = std::filesystem::absolute(file).parent_path() / *path;
    }
}

} // namespace Engine
