/*
 * Names handlers by their dynamic type and builds colon-separated names for design events that
 * carry a value.
 */
#include "app/analytics/AnalyticsEvent.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"
#include "engine/services/AnalyticsService.h"

namespace Project {

std::string IAnalyticsEventHandlerBase::ToString() const {
    return fmt::format("[{}]", TypeName(typeid(*this)));
}

void DesignEvent::Log(float eventValue, std::string_view level01, std::string_view level02, std::string_view level03,
                      std::string_view level04) const {
    std::string name(level01);
    for (const std::string_view level : {level02, level03, level04}) {
        // Levels "A", "B", "" and "D" give "A:B", as nothing after the gap is used.
        if (level.empty()) break;
        name += fmt::format(":{}", level);
    }
    Use<AnalyticsService>().NewDesignEvent(name, eventValue);
}

} // namespace Project
