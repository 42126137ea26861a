/*
 * Turns events about cities, locations, marketing and quests into analytics reports. An
 * InnerAutoLog combines the values its event was built with and, in some cases, the state of the
 * game at the moment of logging, so such an event has to be logged while that state still holds.
 * Design events are paths of names that begin with a city; PelkEvent takes a name with keyed
 * parameters.
 */
#include "app/analytics/WorldEvents.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/analytics/AppMetricaController.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/PlayerStanding.h"
#include "world/cities/City.h"
#include "world/realm/Realm.h"

namespace Project {

namespace {

using AppMetricaController::PelkEvent;
using Design = GameAnalyticsController;

// Pads to at least two digits, so 7 gives "Location07" and 12 gives "Location12".
std::string Location(int number) {
    return fmt::format("Location{:02}", number);
}

// One report for three kinds of upgrade. What level means depends on type: a grade's top level, a
// duration tier or a number of training spots.
void SendEquipmentUpgrade(int locationNumber, const std::string& type, int level) {
    PelkEvent("equipment_upgrade", {{"name", Pelk::LocationId(locationNumber)}, {"type", type}, {"level", level}});
}

} // namespace

void RelocationEvent::InnerAutoLog() const {
    const auto nextCity = Game::Realm().NextCity();
    // With no city to move to, nothing is reported. NextCity is read at logging, so the event
    // belongs before the move.
    if (!nextCity) return;
    const int next = nextCity->CityNumber();
    Design::SendDesignEvent({fmt::format("City{:02}", next), "Relocation"});
    PelkEvent("reset_upgrade", {{"name", Pelk::CityId(next)}, {"level", next}});
}

void StartMarketingCampaignEvent::InnerAutoLog() const {
    const std::string name = EnumName(campaignType);
    // The number goes before the name, so a type with the value 3 gives "03_" and its name.
    Design::SendDesignEvent(
        {Design::City(), "Marketing", "Campaign", fmt::format("{:02}_{}", static_cast<int>(campaignType), name)});
    // The price is split into a base and the name of its grade, and the two have to be read
    // together.
    PelkEvent("marketing_campaign", {{"campaign_id", name},
                                     {"duration", durationInSeconds},
                                     {"price", cost.base},
                                     {"price_exp", EnumName(cost.ShortGrade())}});
}

void UpgradeBrandPrestigeEvent::InnerAutoLog() const {
    Design::SendDesignEvent({Design::City(), "Marketing", "BrandPrestige", fmt::format("Upgrade{:02}", level)});
}

void LocationPurchasedEvent::InnerAutoLog() const {
    Design::SendDesignEvent({Design::City(), Location(locationNumber), "Purchased"});
    Use<AnalyticsService>().LogAppEvent("unlocked_unit", 1, {});
    AppMetricaController::SendEvent("unlocked_unit", {{"City", fmt::format("{:02}", PlayerStanding::Now().cityNumber)},
                                                      {"Location", fmt::format("{:02}", locationNumber)}});
    PelkEvent("equipment_create", {{"name", Pelk::LocationId(locationNumber)}});
}

void LocationGradeCompletedEvent::InnerAutoLog() const {
    // Padded to four digits: a top level of 25 gives "Grade0025".
    Design::SendDesignEvent({Design::City(), Location(locationNumber), fmt::format("Grade{:04}", gradeTopLevel)});
    SendEquipmentUpgrade(locationNumber, "level_up", gradeTopLevel);
}

void DurationUpgradeEvent::InnerAutoLog() const {
    // Tiers 5 and 10 are sent and 7 is not; 0 would pass the test too. The enum's value serves as
    // the location number.
    if (tier % 5 == 0) SendEquipmentUpgrade(static_cast<int>(locationType), "training_time", tier);
}

void UpgradeTrainingSpotsEvent::InnerAutoLog() const {
    SendEquipmentUpgrade(locationNumber, "number_of_equipment", trainingSpots);
}

void SendTentCoinsEvent::InnerAutoLog() const {
    PelkEvent("food_station", {{"value", coins.base}, {"value_exp", EnumName(coins.ShortGrade())}});
}

// Shares its name and id key with the claim report below; "stepNumber" tells the two apart and
// holds text here.
void QuestCompletedEvent::InnerAutoLog() const {
    PelkEvent("mission_action", {{"mission_id", id}, {"stepNumber", "complete"}});
}

void QuestRewardClaimedEvent::InnerAutoLog() const {
    PelkEvent("mission_action", {{"mission_id", id}, {"stepNumber", "reward_taken"}});
}

} // namespace Project
