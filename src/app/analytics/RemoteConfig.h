#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Project {

/// The reply of the remote-configuration service: values that tune the game without an update, and the time.
struct RemoteConfig {
    static constexpr auto MinVersionKey = "minVersion";
    static constexpr auto AdsWatchedBeforeFirstOfferKey = "1stNoAdsIn";
    static constexpr auto AdsBetweenOffersKey = "NoAdsCD";
    static constexpr auto PatronCooldownKey = "patrCD";
    static constexpr auto PatronAvailabilityKey = "patrAvail";
    static constexpr auto PatronGemsChanceKey = "patrGemChan";
    static constexpr auto PatronCoinsFactorKey = "patrCoinFac";
    static constexpr auto PatronGemsFactorKey = "patrGemFac";
    static constexpr auto OfflineIncomeFactorKey = "offIncFac";

    struct InnerConfig {
        std::string key;
        std::string value;
    };

    /// Nothing unless the text is a JSON object with a plausible server time.
    static std::optional<RemoteConfig> Parse(std::string_view text);

    // The first entry with the key counts. One that isn't such a number gives the fallback.
    int GetIntValue(std::string_view key, int fallback) const;
    float GetFloatValue(std::string_view key, float fallback) const;

    std::vector<InnerConfig> configs;
    /// In Unix seconds.
    std::int64_t serverTs = 0;
};

} // namespace Project
