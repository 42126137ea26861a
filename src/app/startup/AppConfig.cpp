/*
 * Hands out links from the shared Settings, by reference, and describes the fields of the
 * application's config asset. The two optional numbers keep their defaults of 15 and 0.5 when the
 * asset leaves them out.
 */
#include "app/startup/AppConfig.h"

#include "engine/content/Fields.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Runtime.h"

namespace Project {

const std::string& AppConfig::StoreURL() {
    return Use<Settings>().links.store;
}

const std::string& AppConfig::FacebookURL() {
    return Use<Settings>().links.social;
}

const std::string& AppConfig::DiscordURL() {
    return Use<Settings>().links.community;
}

void AppConfig::Describe(Fields& fields) {
    fields("configs", configs);
    fields.Optional("maxInactiveTimeBeforeReload", maxInactiveTimeBeforeReload);
    fields.Optional("generatedInGymGuestsFlowFactor", generatedInGymGuestsFlowFactor);
}

} // namespace Project
