#pragma once

#include "app/analytics/AnalyticsEvent.h"
#include "visitors/adventures/RewardRank.h"
#include "visitors/heroes/SkillType.h"

namespace Project {

/// A hero joined the player.
class HeroUnlockedEvent final : public AnalyticsEventHandlerBase {
public:
    explicit HeroUnlockedEvent(std::string id) : id(std::move(id)) {}

private:
    void InnerAutoLog() const override;

    std::string id;
};

/// A training ended; every fifth value of a trained skill is reported.
class HeroSkillEvent final : public AnalyticsEventHandlerBase {
public:
    HeroSkillEvent(std::string id, SkillType skillType, int skillValue)
        : id(std::move(id)), skillType(skillType), skillValue(skillValue) {}

private:
    void InnerAutoLog() const override;

    std::string id;
    SkillType skillType;
    int skillValue;
};

/// A team set out.
class AdventureStartedEvent final : public AnalyticsEventHandlerBase {
public:
    explicit AdventureStartedEvent(std::string id) : id(std::move(id)) {}

private:
    void InnerAutoLog() const override;

    std::string id;
};

struct AdventureCompleteEvent final : SilentEvent {
    explicit AdventureCompleteEvent(const std::string& /*id*/) {}
};

/// An adventure's reward was claimed.
class AdventureClaimedEvent final : public AnalyticsEventHandlerBase {
public:
    AdventureClaimedEvent(std::string id, RewardRank rank) : id(std::move(id)), rank(rank) {}

private:
    void InnerAutoLog() const override;

    std::string id;
    RewardRank rank;
};

} // namespace Project
