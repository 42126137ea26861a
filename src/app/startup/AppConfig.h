#pragma once

#include <vector>

#include "core/blueprints/EntityBuilder.h"

namespace Project {

/// The application's own settings.
class AppConfig final : public Asset {
public:
    // The links that screens open. Each is empty unless the settings file gives it.
    static const std::string& StoreURL();
    static const std::string& FacebookURL();
    static const std::string& DiscordURL();

    void Describe(Fields& fields) override;

    /// The entities made at start-up. The localization entity must be among them.
    std::vector<BlueprintRef> configs;
    /// Seconds away after which the session is loaded anew.
    int maxInactiveTimeBeforeReload = 15;
    /// The share of the pedestrian flow that is found already training when a game is loaded.
    float generatedInGymGuestsFlowFactor = 0.5f;
};

} // namespace Project
