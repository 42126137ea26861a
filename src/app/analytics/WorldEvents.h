#pragma once

#include "app/analytics/AnalyticsEvent.h"
#include "world/locations/LocationType.h"
#include "world/marketing/CampaignType.h"
#include "world/money/BigNumber.h"

namespace Project {

/// The player is about to move on; it names the city after the current one.
class RelocationEvent final : public AnalyticsEventHandlerBase {
    void InnerAutoLog() const override;
};

/// A marketing campaign was paid for.
class StartMarketingCampaignEvent final : public AnalyticsEventHandlerBase {
public:
    StartMarketingCampaignEvent(CampaignType campaignType, int durationInSeconds, BigNumber cost)
        : campaignType(campaignType), durationInSeconds(durationInSeconds), cost(cost) {}

private:
    void InnerAutoLog() const override;

    CampaignType campaignType;
    int durationInSeconds;
    BigNumber cost;
};

/// A level of brand prestige was bought.
class UpgradeBrandPrestigeEvent final : public AnalyticsEventHandlerBase {
public:
    UpgradeBrandPrestigeEvent(int level, BigNumber /*cost*/) : level(level) {}

private:
    void InnerAutoLog() const override;

    int level;
};

/// A location was opened.
class LocationPurchasedEvent final : public AnalyticsEventHandlerBase {
public:
    LocationPurchasedEvent(int locationNumber, BigNumber /*unlockCost*/) : locationNumber(locationNumber) {}

private:
    void InnerAutoLog() const override;

    int locationNumber;
};

/// A location reached the top level of a grade.
class LocationGradeCompletedEvent final : public AnalyticsEventHandlerBase {
public:
    LocationGradeCompletedEvent(int locationNumber, int gradeTopLevel, BigNumber /*totalUpgradeCost*/)
        : locationNumber(locationNumber), gradeTopLevel(gradeTopLevel) {}

private:
    void InnerAutoLog() const override;

    int locationNumber;
    int gradeTopLevel;
};

/// A location's training got shorter; every fifth tier is reported.
class DurationUpgradeEvent final : public AnalyticsEventHandlerBase {
public:
    DurationUpgradeEvent(LocationType locationType, int tier) : locationType(locationType), tier(tier) {}

private:
    void InnerAutoLog() const override;

    LocationType locationType;
    int tier;
};

/// A location got more training spots.
class UpgradeTrainingSpotsEvent final : public AnalyticsEventHandlerBase {
public:
    UpgradeTrainingSpotsEvent(int locationNumber, BigNumber /*cost*/, int trainingSpots)
        : locationNumber(locationNumber), trainingSpots(trainingSpots) {}

private:
    void InnerAutoLog() const override;

    int locationNumber;
    int trainingSpots;
};

struct UpgradeLockersRoomEvent final : SilentEvent {
    UpgradeLockersRoomEvent(int /*grade*/, BigNumber /*cost*/) {}
};

struct OpenEntranceEvent final : SilentEvent {
    OpenEntranceEvent(int /*entrancesOpened*/, BigNumber /*cost*/) {}
};

struct EntranceUpgradeEvent final : SilentEvent {
    EntranceUpgradeEvent(int /*entranceNumber*/, int /*tier*/) {}
};

/// A food tent's coins were collected.
class SendTentCoinsEvent final : public AnalyticsEventHandlerBase {
public:
    explicit SendTentCoinsEvent(BigNumber coins) : coins(coins) {}

private:
    void InnerAutoLog() const override;

    BigNumber coins;
};

/// A quest's reward can be claimed.
class QuestCompletedEvent final : public AnalyticsEventHandlerBase {
public:
    explicit QuestCompletedEvent(std::string id) : id(std::move(id)) {}

private:
    void InnerAutoLog() const override;

    std::string id;
};

/// A quest's reward was claimed.
class QuestRewardClaimedEvent final : public AnalyticsEventHandlerBase {
public:
    explicit QuestRewardClaimedEvent(std::string id) : id(std::move(id)) {}

private:
    void InnerAutoLog() const override;

    std::string id;
};

} // namespace Project
