#include "app/startup/AppConfig.h"

#include "engine/content/Fields.h"

namespace Project {

void AppConfig::Describe(Fields& fields) {
    fields("configs", configs);
    fields.Optional("maxInactiveTimeBeforeReload", maxInactiveTimeBeforeReload);
    fields.Optional("generatedInGymGuestsFlowFactor", generatedInGymGuestsFlowFactor);
}

} // namespace Project
