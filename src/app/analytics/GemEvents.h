#pragma once

#include "app/analytics/AnalyticsEvent.h"

namespace Project {

/// Gems were gained.
class AddGemsEvent final : public AnalyticsEventHandlerBase {
public:
    AddGemsEvent(std::string category, std::string itemId, int gems)
        : category(std::move(category)), itemId(std::move(itemId)), gems(gems) {}

private:
    void InnerAutoLog() const override;

    std::string category;
    std::string itemId;
    int gems;
};

/// Gems were spent. Nothing is reported for a probable cheater. Each kind below only names what was bought.
class GemSinkEvent : public AnalyticsEventHandlerBase {
protected:
    /// The publisher knows the item by the same id unless it is given one of its own.
    GemSinkEvent(int gemsCost, std::string itemType, std::string itemId, std::string publisherItemId = {});

private:
    void InnerAutoLog() const final;

    int gemsCost;
    std::string itemType;
    std::string itemId;
    std::string publisherItemId;
};

struct CoinsPurchaseEventHandler final : GemSinkEvent {
    CoinsPurchaseEventHandler(int gemsCost, const std::string& itemId);
};

struct SendAddTrainingsEvent final : GemSinkEvent {
    explicit SendAddTrainingsEvent(int gemsCost);
};

struct SendCoachEvent final : GemSinkEvent {
    SendCoachEvent(int locationNumber, int gemsCost);
};

struct SendResearchEvent final : GemSinkEvent {
    SendResearchEvent(int locationNumber, int gemsCost, int tierIndex);
};

struct SendCompleteForGemsAdventureEvent final : GemSinkEvent {
    SendCompleteForGemsAdventureEvent(int gemsCost, const std::string& adventureId);
};

struct SendSpeedUpTrainingEvent final : GemSinkEvent {
    SendSpeedUpTrainingEvent(int gemsCost, const std::string& heroId);
};

struct SendStableUpgradeEvent final : GemSinkEvent {
    SendStableUpgradeEvent(int gemsCost, int level);
};

struct SendTentUnlockEvent final : GemSinkEvent {
    SendTentUnlockEvent(int gemsCost, int tentIndex);
};

struct SendTentIncomeEvent final : GemSinkEvent {
    SendTentIncomeEvent(int gemsCost, int incomeTier);
};

struct SendTentIntervalEvent final : GemSinkEvent {
    SendTentIntervalEvent(int gemsCost, int intervalTier);
};

struct SendX3IncomeEvent final : GemSinkEvent {
    explicit SendX3IncomeEvent(int gemsCost);
};

} // namespace Project
