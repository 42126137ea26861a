/*
 * Spends, refills and sells the heroes' trainings. Settings give the limits and prices, while the
 * counters and the reset timer live in the saved status component, so `SetEntity` must run before
 * anything else here. Each daily reset books the next one.
 */
#include "visitors/heroes/TrainingsController.h"

#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "core/time/ServerTimeController.h"
#include "core/time/TimeSystem.h"
#include "world/money/GemsController.h"

namespace Project {

void TrainingsController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    settings = entity->Require<HeroesMechanicSettings>();
    status = entity->GetOrAdd<HeroesMechanicStatus>();
}

void TrainingsController::Initialize() {
    // A timer that is still running keeps the remaining trainings as they are and only gets its
    // callback attached.
    if (const TimerPtr timer = status->resetTimer; timer && timer->IsActive()) {
        return timer->AddTo(*this)->Restart([this] { DailyReset(); });
    }
    // Without a running timer the allowance would never be filled again.
    if (status->Enabled.Value()) DailyReset();
}

void TrainingsController::GoTraining(const HeroPtr& hero, SkillType skillType) {
    // The order matters: the hero is asked only while trainings remain, and one is deducted only
    // if the hero accepts.
    if (hero && AnyTrainingsRemained() && hero->GoTraining(skillType, settings->trainingDuration)) AddTrainings(-1);
}

void TrainingsController::SpeedUpTraining(const HeroPtr& hero) {
    if (!hero || !hero->IsTraining().Value() || !Game::GemsController().TrySpendGems(SpeedUpCost())) return;
    const SendSpeedUpTrainingEvent event(SpeedUpCost(), hero->HeroId());
    hero->SpeedUpTraining();
    event.AutoLog();
}

void TrainingsController::BuyForGems() {
    if (!Game::GemsController().TrySpendGems(TrainingsForGemsCost())) return;
    AddTrainings(TrainingsToAdd());
    SendAddTrainingsEvent(TrainingsForGemsCost()).AutoLog();
}

void TrainingsController::AddForAds() {
    ++status->claimedForAdsToday;
    AddTrainings(TrainingsToAdd());
}

void TrainingsController::DailyReset() {
    status->claimedForAdsToday = 0;
    const TimeSpan tillMidnight = ServerTimeController::Instance()->TimeTillMidnight();
    status->resetTimer = Game::TimeSystem().AddTimer(tillMidnight, [this] { DailyReset(); })->AddTo(*this);
    // Bought trainings above the cap survive the reset: with a cap of 10, 4 left become 10, but 13
    // stay 13.
    status->TrainingsRemained.Set(std::max(TrainingsRemained().Value(), TrainingsCap()));
}

} // namespace Project
