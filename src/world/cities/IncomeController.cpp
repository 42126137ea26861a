/*
 * Turns the state of a city's locations, gates, marketing and lockers into income estimates and a
 * fill factor. Load must follow SetEntity, since it reads the settings found there. Between Load
 * and Unload the training sums run over the opened locations; without the locations controller
 * they come out empty. KFactor is a snapshot: Load resets it to 1 and RecalculateKFactor refreshes
 * it.
 */
#include "world/cities/IncomeController.h"

#include "app/Game.h"
#include "visitors/riders/Stable.h"
#include "world/cities/CityComponents.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationInstance.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"

namespace Project {

void IncomeController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    settings = entity->Require<CitySettingsComponent>();
}

void IncomeController::Load() {
    IncomeFactor.Set(settings->incomeFactor);
    KFactor.Set(1);
    locationsController = entity->GetExistingController<LocationsController>();
}

BigNumber IncomeController::TotalTrainingsIncomePerMinute() const {
    BigNumber total;
    if (!locationsController) return total;
    for (const auto& location : locationsController->OpenedLocations) total += location->IncomePerMinute.Value();
    return total;
}

BigNumber IncomeController::ActualEntranceIncomePerMinute() const {
    const EntranceZone& zone = Game::EntranceZone();
    // Whichever flow is lower limits how many guests a minute pay the fee.
    return std::min(Game::Marketing().TotalIncomeFlow.Value(), zone.GuestsFlow.Value()) * zone.EntranceFee();
}

BigNumber IncomeController::IncomeForMinutes(int minutes) const {
    return TotalTrainingsIncomePerMinute() * static_cast<float>(minutes);
}

BigNumber IncomeController::IncomeForHours(int hours) const {
    return TotalTrainingsIncomePerMinute() * static_cast<float>(hours) * 60;
}

BigNumber IncomeController::IncomeForTimeSpan(TimeSpan span) const {
    return TotalTrainingsIncomePerMinute() * static_cast<float>(span.TotalMinutes());
}

float IncomeController::NCurrent() const {
    const float flow = std::min(Game::Marketing().PedestriansFlow.Value(), Game::EntranceZone().GuestsFlow.Value());
    // Guests a minute times seconds of stay: 12 a minute for 300 s make 60 at once, unless there
    // are fewer lockers.
    return std::min(flow * (settings->workoutTime + settings->overhead) / 60,
                    static_cast<float>(Game::LockersRoom().LockersCount()));
}

float IncomeController::NNeeded() const {
    if (!locationsController) return 1;
    float spots = 0;
    float weightedDurations = 0;
    for (const auto& location : locationsController->OpenedLocations) {
        const auto amount = static_cast<float>(location->CurrentSpotsAmount());
        spots += amount;
        weightedDurations += location->TrainingDuration() * amount;
    }
    // 10 spots of 60 s and 5 of 30 s average 50 s, so a pathTime of 25 gives (25 / 50 + 1) * 15 =
    // 22.5. Without spots the result is 1, so that it can still be a divisor.
    return spots > 0 ? (settings->pathTime / (weightedDurations / spots) + 1) * spots : 1;
}

void IncomeController::RecalculateKFactor() {
    if (!locationsController || !Game::FindMarketing() || !Game::FindEntranceZone() || !Game::FindLockersRoom()) return;
    const float needed = NNeeded();
    const auto stalls = static_cast<float>(Game::Stable().StallsAvailable());
    // With 20 needed, 15 current and 2 stalls this is 0.1 + 0.85 = 0.95. With 30 current the
    // second term stops at 1, and the result is 1.1.
    KFactor.Set(stalls / needed + std::min((NCurrent() + stalls) / needed, 1.f));
}

} // namespace Project
