/*
 * Feeds game events into quest progress. On activation a kind either subscribes to the value or
 * message it counts or looks its goal up once, and the result goes through SetCurrentProgress.
 * Subscriptions are tied to `watching`, so Purge ends them all together. Settings read with
 * Optional keep the defaults from the header when content leaves them out.
 */
#include "world/quests/QuestKinds.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/reactive/MessageBroker.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationInstance.h"
#include "world/quests/QuestsController.h"
#include "world/tents/FoodsTentBehaviour.h"

namespace Project {

void LocationQuest::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields("locationType", locationType);
}

// Looks in the current city anew on each call, so the reference is meant for use on the spot and
// not for keeping.
LocationInstance& LocationQuest::Location() const {
    const auto location = Game::City().LocationsController()->GetLocationInstance(locationType);
    if (!location) throw std::logic_error("The city has no location for the quest " + Id());
    return *location;
}

void LocationLevelUpgrade::Describe(Fields& fields) {
    LocationQuest::Describe(fields);
    fields.Optional("requiredLevel", requiredLevel);
}

void LocationLevelUpgrade::InnerActivate() {
    Location().Level.Subscribe([this](int level) { SetCurrentProgress(level); }).AddTo(watching);
}

void TrainingSpotsUpgrade::Describe(Fields& fields) {
    LocationQuest::Describe(fields);
    fields.Optional("requiredAmount", requiredAmount);
}

void TrainingSpotsUpgrade::InnerActivate() {
    Location()
        .EquipGrade.Subscribe([this](const SpotsGrade& grade) { SetCurrentProgress(grade.spotsAmount); })
        .AddTo(watching);
}

void PurchaseLocation::InnerActivate() {
    const LocationsController& locations = *Game::City().LocationsController();
    // A location that is already open fulfils the goal at once, and then nothing is subscribed.
    if (locations.IsOpened(GetLocationType())) return SetCurrentProgress(1);
    // Openings of other types are passed over. The first match is enough, as the cap is 1.
    locations.OpenedLocations.Added
        .First([this](const LocationsController::Location& each) { return each->LocationType() == GetLocationType(); })
        .Subscribe([this] { SetCurrentProgress(1); })
        .AddTo(watching);
}

void OpenEntrances::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields.Optional("requiredAmount", requiredAmount);
}

void OpenEntrances::InnerActivate() {
    Game::EntranceZone()
        .OpenedEntrancesCount.Subscribe([this](int count) { SetCurrentProgress(count); })
        .AddTo(watching);
}

void UpgradeEntrance::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields.Optional("requiredLevel", requiredLevel);
}

// Takes the best gate, not the sum: tiers 2, 5 and 3 give 5. With no gates the progress is 0.
// Nothing is subscribed, so the value is as old as the last call.
void UpgradeEntrance::Refresh() {
    int highest = 0;
    for (const auto& gate : Game::EntranceZone().Entrances()) highest = std::max(highest, gate->Grade.Value().tier);
    SetCurrentProgress(highest);
}

void CollectFoodsTentIncome::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields.Optional("requiredAmount", requiredAmount);
}

void CollectFoodsTentIncome::InnerActivate() {
    // The stored count has to be in place before the first message, because each message adds one
    // to it: with 1 stored, the next collection makes 2.
    SetCurrentProgress(Game::QuestsController().GetProgressForFoodsTent(*this));
    Game::MessageBroker()
        .Receive<FoodsTentMessage>()
        .Subscribe([this] {
            SetCurrentProgress(CurrentProgress() + 1);
            Game::QuestsController().SetProgress(*this, CurrentProgress());
        })
        .AddTo(watching);
}

void CollectFoodsTentIncome::OnCompleted() {
    Quest::OnCompleted();
    Game::QuestsController().PurgeProgress(*this);
}

void Relocation::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields("city", city);
}

void Relocation::InnerActivate() {
    // Cities compare by their order in the enum, so a later city than the one asked for counts
    // too. The check is made once, on activation.
    if (Game::City().CityType() >= city) SetCurrentProgress(1);
}

} // namespace Project
