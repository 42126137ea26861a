/*
 * Turns hero and adventure events into design events, each named by a group, an id and what
 * happened.
 */
#include "app/analytics/HeroEvents.h"

#include <fmt/format.h>

#include "app/analytics/GameAnalyticsController.h"

namespace Project {

void HeroUnlockedEvent::InnerAutoLog() const {
    GameAnalyticsController::SendDesignEvent({"Heroes", id, "Unlocked"});
}

void HeroSkillEvent::InnerAutoLog() const {
    // Other values are dropped when the event is logged, so callers may raise it after each
    // training. A value of 15 passes and reads "0015"; 16 does not.
    if (skillType == SkillType::None || skillType == SkillType::Cunning || skillValue % 5 != 0) return;
    GameAnalyticsController::SendDesignEvent(
        {"Heroes", id, SkillStatisticsName(skillType), fmt::format("{:04}", skillValue)});
}

void AdventureStartedEvent::InnerAutoLog() const {
    GameAnalyticsController::SendDesignEvent({"Adventures", id, "Started"});
}

void AdventureClaimedEvent::InnerAutoLog() const {
    GameAnalyticsController::SendDesignEvent({"Adventures", id, EnumName(rank)});
}

} // namespace Project
