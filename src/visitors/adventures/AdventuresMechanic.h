#pragma once

#include <string>
#include <utility>
#include <vector>

#include "visitors/adventures/Adventure.h"
#include "visitors/adventures/AdventuresMechanicComponents.h"
#include "world/cities/Facility.h"

namespace Project {

/// Keeps a few adventures on offer, and draws another whenever one ends.
class AdventuresMechanic final : public MainController, public IMechanic, public IPrepareToCityUnload {
public:
    static constexpr int MaxAdventures = 3;

    void SetEntity(const EntityPtr& value) override;
    void OnAfterLoaded() override;
    /// After each city load: fills the offer or, until adventures have begun, watches for the moment.
    void Enable();
    void OnPreCityUnload() override;

    const AdventuresMechanicSettings& Settings() const { return *settings; }
    const AdventuresStatisticsComponent& Statistics() const { return *statistics; }
    const Reactive<bool>& Enabled() const { return status->Enabled; }
    bool TutorialCompleted() const { return tutorialCompleted; }
    void SetTutorialCompleted(bool value) { tutorialCompleted = value; }

    // By the time left; null if none is in progress.
    AdventurePtr LongestInProgress() const;
    AdventurePtr EarliestInProgress() const;
    bool IsAnyReadyForClaim() const;

    ReactiveList<AdventurePtr> Adventures;

private:
    void WatchTrainings(const Hero& hero);
    void CheckUnlock();
    void StartTutorial();

    void Refill();
    std::vector<std::string> Candidates();
    void Track(const AdventurePtr& adventure);
    void OnEnded(const AdventurePtr& adventure);
    void DestroyUntracked();
    std::vector<AdventurePtr> InProgress() const;

    std::shared_ptr<AdventuresMechanicSettings> settings;
    std::shared_ptr<AdventuresStatusComponent> status;
    std::shared_ptr<AdventuresStatisticsComponent> statistics;
    std::vector<std::pair<std::string, std::shared_ptr<AdventureAvailabilitySettings>>> availabilities;
    Subscription unlockWatch;
    bool tutorialCompleted = false;
};

} // namespace Project
