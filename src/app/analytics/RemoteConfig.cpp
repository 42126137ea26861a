/*
 * Parses the configuration reply and looks numbers up in it. Parse keeps the values as text and
 * the getters convert them on each call. A missing key reads as an empty text, which fails to
 * convert and so gives the fallback like an unreadable value.
 */
#include "app/analytics/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Project {

namespace {

/// The last second of the year 9999.
constexpr std::int64_t LatestTime = 253'402'300'799;

template <class Number>
Number ParseNumber(std::string_view text, Number fallback) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    // For blank text the search gives npos, which min clamps to the size, leaving an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    text = text.substr(0, text.find_last_not_of(Space) + 1);
    // from_chars takes no leading plus, so it is removed. "+-5" keeps its plus and fails instead
    // of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit the type: "42x", an overflow or "inf" gives the
    // fallback.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : fallback;
}

std::string TextOf(const nlohmann::json& entry, const char* member) {
    const auto found = entry.find(member);
    // An entry that isn't an object has no members to find and reads as empty too. Plain numbers
    // become their JSON text, so 5 and "5" end up alike.
    if (found == entry.end() || found->is_structured()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::string ValueOf(const std::vector<RemoteConfig::InnerConfig>& configs, std::string_view key) {
    const auto found = std::ranges::find(configs, key, &RemoteConfig::InnerConfig::key);
    return found == configs.end() ? std::string() : found->value;
}

} // namespace

std::optional<RemoteConfig> RemoteConfig::Parse(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, in which find has no match.
    const auto reply = nlohmann::json::parse(text, nullptr, false);
    const auto time = reply.find("server_ts");
    if (time == reply.end() || !time->is_number()) return std::nullopt;
    // A double also accepts a time with a fraction. The range is checked before the cast, which is
    // undefined for a value that doesn't fit.
    const double seconds = *time;
    if (seconds < 1 || seconds > LatestTime) return std::nullopt;

    RemoteConfig config{.serverTs = static_cast<std::int64_t>(seconds)};
    if (const auto entries = reply.find("configs"); entries != reply.end() && entries->is_array()) {
        for (const auto& entry : *entries) config.configs.push_back({TextOf(entry, "key"), TextOf(entry, "value")});
    }
    return config;
}

int RemoteConfig::GetIntValue(std::string_view key, int fallback) const {
    return ParseNumber(ValueOf(configs, key), fallback);
}

float RemoteConfig::GetFloatValue(std::string_view key, float fallback) const {
    std::string text = ValueOf(configs, key);
    // Allows a decimal comma: "1,5" gives 1.5, while "1,000.5" becomes "1.000.5" and gives the
    // fallback.
    std::ranges::replace(text, ',', '.');
    return ParseNumber(text, fallback);
}

} // namespace Project
