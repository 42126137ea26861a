#pragma once

#include "core/controllers/EntityController.h"
#include "visitors/heroes/Hero.h"
#include "visitors/heroes/HeroesMechanicComponents.h"

namespace Project {

/// The day's allowance of trainings, and the ways to get more.
class TrainingsController final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    const Reactive<int>& TrainingsRemained() const { return status->TrainingsRemained; }
    bool AnyTrainingsRemained() const { return TrainingsRemained().Value() > 0; }
    int TrainingsCap() const { return settings->freeDailyTrainings; }
    int SpeedUpCost() const { return settings->speedUpCost; }
    int TrainingsToAdd() const { return settings->trainingsToAdd; }
    int TrainingsForGemsCost() const { return settings->gemsCost; }
    bool CanGetTrainingsForAds() const { return status->claimedForAdsToday < settings->forAdsDailyTries; }
    /// Runs until the next midnight; null before the heroes arrive.
    const TimerPtr& ResetTimer() const { return status->resetTimer; }

    // Each does nothing if it does not apply or can't be paid for.
    void GoTraining(const HeroPtr& hero, SkillType skillType);
    void SpeedUpTraining(const HeroPtr& hero);
    void BuyForGems();

    void AddForAds();
    /// Fills the allowance up, and schedules itself for the next midnight.
    void DailyReset();

private:
    void AddTrainings(int count) { status->TrainingsRemained.Set(TrainingsRemained().Value() + count); }

    std::shared_ptr<HeroesMechanicSettings> settings;
    std::shared_ptr<HeroesMechanicStatus> status;
};

} // namespace Project
