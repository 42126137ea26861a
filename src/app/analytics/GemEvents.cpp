/*
 * Reports gems gained and spent. The kinds of spending have no logging of their own: their
 * constructors choose an item type and ids and pass them to GemSinkEvent, whose InnerAutoLog sends
 * the reports. A gain goes out as the publisher's event alone, a spend as a resource event too.
 */
#include "app/analytics/GemEvents.h"

#include <fmt/format.h>

#include "app/analytics/AppMetricaController.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/PlayerStanding.h"

namespace Project {

namespace {

using Item = GameAnalyticsController;

std::string Numbered(std::string_view itemType, int number) {
    return fmt::format("{}_{}", itemType, number);
}

} // namespace

void AddGemsEvent::InnerAutoLog() const {
    AppMetricaController::PelkAddGemsEvent(category, itemId, gems);
}

// The strings are taken by value and moved into the members, so the event owns them and doesn't
// depend on the caller's strings when it is logged.
GemSinkEvent::GemSinkEvent(int gemsCost, std::string itemType, std::string itemId, std::string publisherItemId)
    : gemsCost(gemsCost),
      itemType(std::move(itemType)),
      itemId(std::move(itemId)),
      publisherItemId(std::move(publisherItemId)) {}

void GemSinkEvent::InnerAutoLog() const {
    // Asked when the event is logged, not when it is built, and it stops both reports. Without a
    // session the flag is false, so they go out.
    if (PlayerStanding::Now().probablyCheater) return;
    Use<AnalyticsService>().NewResourceEvent(ResourceFlow::Sink, Item::Gems, gemsCost, itemType, itemId);
    // The cost is passed as a positive number, because PelkSpendGemsEvent turns the sign itself.
    AppMetricaController::PelkSpendGemsEvent(itemType, publisherItemId.empty() ? itemId : publisherItemId, gemsCost);
}

CoinsPurchaseEventHandler::CoinsPurchaseEventHandler(int gemsCost, const std::string& itemId)
    : GemSinkEvent(gemsCost, Item::CoinsForGems, itemId) {}

SendAddTrainingsEvent::SendAddTrainingsEvent(int gemsCost)
    : GemSinkEvent(gemsCost, Item::TrainingsAdd, Item::TrainingsAdd) {}

// The two ids differ in shape: location 3 gives "Location03_Coach" for the resource event and
// "Coach_03" for the publisher.
SendCoachEvent::SendCoachEvent(int locationNumber, int gemsCost)
    : GemSinkEvent(gemsCost, Item::Coach, fmt::format("Location{:02}_Coach", locationNumber),
                   fmt::format("Coach_{:02}", locationNumber)) {}

// Location 2 and tier 5 give "Location02_Research05" and "Research_02_05"; tierIndex goes in
// unshifted.
SendResearchEvent::SendResearchEvent(int locationNumber, int gemsCost, int tierIndex)
    : GemSinkEvent(gemsCost, Item::Research, fmt::format("Location{:02}_Research{:02}", locationNumber, tierIndex),
                   fmt::format("Research_{:02}_{:02}", locationNumber, tierIndex)) {}

SendCompleteForGemsAdventureEvent::SendCompleteForGemsAdventureEvent(int gemsCost, const std::string& adventureId)
    : GemSinkEvent(gemsCost, Item::AdventureSpeedUp, adventureId) {}

SendSpeedUpTrainingEvent::SendSpeedUpTrainingEvent(int gemsCost, const std::string& heroId)
    : GemSinkEvent(gemsCost, Item::TrainingSpeedUp, heroId) {}

// The level goes in as it is, so 4 reads "StableUpgrade_4".
SendStableUpgradeEvent::SendStableUpgradeEvent(int gemsCost, int level)
    : GemSinkEvent(gemsCost, Item::StableUpgrade, Numbered(Item::StableUpgrade, level)) {}

// The index counts from 0 and the report from 1: tentIndex 0 gives "TentsUnlock_1".
SendTentUnlockEvent::SendTentUnlockEvent(int gemsCost, int tentIndex)
    : GemSinkEvent(gemsCost, Item::TentsUnlock, Numbered(Item::TentsUnlock, tentIndex + 1)) {}

// Shifted by one like the tent index: incomeTier 2 gives "TentsIncome_3".
SendTentIncomeEvent::SendTentIncomeEvent(int gemsCost, int incomeTier)
    : GemSinkEvent(gemsCost, Item::TentsIncome, Numbered(Item::TentsIncome, incomeTier + 1)) {}

SendTentIntervalEvent::SendTentIntervalEvent(int gemsCost, int intervalTier)
    : GemSinkEvent(gemsCost, Item::TentsInterval, Numbered(Item::TentsInterval, intervalTier + 1)) {}

SendX3IncomeEvent::SendX3IncomeEvent(int gemsCost) : GemSinkEvent(gemsCost, Item::X3Income, Item::X3Income) {}

} // namespace Project
