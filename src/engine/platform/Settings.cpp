/*
 * Fills a Settings object from a JSON file and refuses values that its rules exclude. Load sets
 * the order: Parse checks and reads the file, the Describe methods tie JSON keys to members, then
 * hosts, keys, links and numbers are checked, and last the two paths are made absolute and looked
 * up on disk. The small predicates before it hold the rules, and Load turns a "no" into an error
 * tied to its field. Members are filled before they are checked, so a Load that throws leaves what
 * it has read in place.
 */
#include "engine/platform/Settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/content/Fields.h"
#include "engine/platform/Files.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

/// A settings file holds a few hosts, keys and links, a few hundred bytes with its comments. A megabyte is thousands of
/// times that; anything larger is some other file given by mistake, and is refused before it is read.
constexpr std::uintmax_t LargestFile = 1 << 20;

[[noreturn]] void Refuse(const fs::path& file, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}", file.string(), problem));
}

std::string ReadSettings(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Any other trouble in reaching the file is left to the reading, which names it.
    if (status.type() == fs::file_type::not_found) Refuse(file, "there is no such file");
    if (fs::is_directory(status)) Refuse(file, "expected a file, not a folder");
    if (!error && !fs::is_regular_file(status)) Refuse(file, "expected a file");
    constexpr std::string_view TooLarge = "larger than a megabyte, which no settings file is";
    // On failure file_size returns the largest uintmax_t, which also exceeds the limit, so the
    // error is looked at again after the call and a failed query falls through to the reading.
    if (!error && fs::file_size(file, error) > LargestFile && !error) Refuse(file, TooLarge);
    std::string text = Files::ReadText(file);
    // The text is measured too, for a file that grew after the first check or whose size could not
    // be asked.
    if (text.size() > LargestFile) Refuse(file, TooLarge);
    return text;
}

Json Parse(const fs::path& file) {
    const std::string text = ReadSettings(file);
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may be a key.
        const auto read = std::string_view(text).substr(0, error.byte - 1);
        throw ContentError(
            fmt::format("{}: line {} is not valid JSON", file.string(), std::ranges::count(read, '\n') + 1));
    } catch (const Json::exception&) {
        // With syntax errors caught above, this is left for a number such as 1e999, which a double
        // cannot hold.
        throw ContentError(fmt::format("{}: a number is out of range", file.string()));
    }
}

bool IsPort(std::string_view text) {
    if (text.empty() || text.size() > 5 || !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); }))
        return false;
    // At most five digits get this far, so the conversion cannot overflow; 99999 is the largest
    // value it meets, and the range check refuses it.
    const int port = std::stoi(std::string(text));
    return port >= 1 && port <= 65535;
}

/// "name", "name:port", "[address]" or "[address]:port".
bool IsHost(std::string_view text) {
    std::string_view name = text;
    std::string_view port;
    // Kept apart from the port's text so that "name:" is refused: it has a port, and the empty
    // port fails IsPort.
    bool hasPort = false;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return false;
        name = text.substr(1, close - 1);
        const auto rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return false;
        hasPort = !rest.empty();
        port = hasPort ? rest.substr(1) : rest;
        const bool isAddress =
            std::ranges::all_of(name, [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
        if (name.empty() || !isAddress) return false;
    } else {
        // The first colon splits the text, so a second one lands in the port and fails there; an
        // address with colons of its own needs brackets.
        if (const auto colon = text.find(':'); colon != std::string_view::npos) {
            name = text.substr(0, colon);
            port = text.substr(colon + 1);
            hasPort = true;
        }
        const bool isName =
            std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
        if (name.empty() || !isName || name.starts_with('.') || name.starts_with('-')) return false;
    }
    return !hasPort || IsPort(port);
}

/// An http or https address with a host. Spaces and control characters are refused: a browser would take them apart.
bool IsWebAddress(std::string_view text) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (!text.starts_with(scheme)) continue;
        const std::string_view rest = text.substr(scheme.size());
        const bool isPrintable = std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c != 0x7f; });
        // The host part ends at the first slash, question mark or hash, or runs to the end:
        // "example.org:8443/shop" hands "example.org:8443" to IsHost. A user name before the host
        // fails, because "@" is no host character.
        return isPrintable && IsHost(rest.substr(0, rest.find_first_of("/?#")));
    }
    return false;
}

bool IsKeyCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
}

bool IsLowerHexDigit(unsigned char c) {
    return std::isdigit(c) || (c >= 'a' && c <= 'f');
}

bool IsMadeOf(std::string_view text, std::size_t length, bool (*fits)(unsigned char)) {
    return text.size() == length && std::ranges::all_of(text, fits);
}

/// Whether a folder is there or can be made: the nearest part of the path that exists must be a folder.
bool CanBeFolder(fs::path path) {
    // Each round strips the last part while nothing is there. With only "/data" present,
    // "/data/a/b" shrinks to "/data", which decides.
    for (;;) {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        // Trouble other than a missing entry, such as denied access, counts as yes, so only a
        // proven non-folder is refused.
        if (status.type() != fs::file_type::not_found) return error || fs::is_directory(status);
        // The parent of a root is the root itself, so without this stop the loop could run
        // forever.
        if (!path.has_relative_path()) return true;
        path = path.parent_path();
    }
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

void Settings::Load(const fs::path& file, std::span<const std::string> languages) {
    const Json json = Parse(file);
    const Node root(json, file.string());
    Fields::Of(*this).Read(root);

    // Left out, the language is the system's; given, even empty, it must be one that the game has.
    if (json.contains("language") && std::ranges::find(languages, language) == languages.end()) {
        root["language"].Fail(fmt::format("expected one of \"{}\"", fmt::join(languages, "\", \"")));
    }

    constexpr std::string_view NotAHost = "expected a host name, such as \"example.org\" or \"example.org:8443\"";
    if (!remote.host.empty() && !IsHost(remote.host)) root["remote"]["host"].Fail(NotAHost);
    if (!remote.timeHost.empty() && !IsHost(remote.timeHost)) root["remote"]["timeHost"].Fail(NotAHost);
    // The two answers differ exactly when one host stands alone. After this check, remote.host
    // speaks for both.
    if (remote.host.empty() != remote.timeHost.empty()) root["remote"].Fail("give both host and timeHost, or neither");
    if (!remote.host.empty() && (remote.gameKey.empty() || remote.secretKey.empty())) {
        root["remote"].Fail("a host needs a gameKey and a secretKey");
    }
    if (remote.host.empty() && !(remote.gameKey + remote.secretKey + remote.authorities).empty()) {
        root["remote"].Fail("keys and authorities serve only a host and a timeHost; give those too, or none");
    }

    const std::pair<const char*, const std::string*> addresses[] = {{"store", &links.store},
                                                                    {"social", &links.social},
                                                                    {"community", &links.community},
                                                                    {"privacy", &links.privacy},
                                                                    {"crossPromotion", &links.crossPromotion}};
    for (const auto& [name, address] : addresses) {
        if (!address->empty() && !IsWebAddress(*address)) {
            root["links"][name].Fail("expected a web address that starts with https:// or http://, without spaces");
        }
    }

    if (!ads.sdkKey.empty() && !IsMadeOf(ads.sdkKey, 86, IsKeyCharacter)) {
        root["ads"]["sdkKey"].Fail("expected 86 letters, digits, \"-\" or \"_\"");
    }
    if (!ads.adUnitId.empty() && !IsMadeOf(ads.adUnitId, 16, IsLowerHexDigit)) {
        root["ads"]["adUnitId"].Fail("expected 16 lower-case hexadecimal digits");
    }
    // Stated as the accepted range and then negated, so that a NaN, which fails both comparisons,
    // is refused as well.
    if (!(ads.videoSeconds > 0 && ads.videoSeconds <= 600))
        root["ads"]["videoSeconds"].Fail("expected up to 600, above 0");

    // Relative paths count from the settings file's folder, not the working folder: beside
    // "/opt/game/settings.json", "saves" becomes "/opt/game/saves", while an absolute path
    // replaces the folder and stays as given. The checks on disk below need the resolved form.
    for (std::string* path : {&cloudFolder, &remote.authorities}) {
        if (!path->empty()) *path = fs::absolute(file).parent_path() / *path;
    }
    if (!cloudFolder.empty() && !CanBeFolder(cloudFolder)) {
        root["cloudFolder"].Fail("expected a folder, and a file stands on its path");
    }
    // Unlike the cloud folder, this file must exist already. The overload with an error code makes
    // an unreachable file count as absent instead of throwing a filesystem error.
    if (std::error_code error; !remote.authorities.empty() && !fs::is_regular_file(remote.authorities, error)) {
        root["remote"]["authorities"].Fail("expected a file of certificate authorities, and there is none");
    }
}

} // namespace Engine
