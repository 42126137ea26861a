#pragma once

#include <optional>
#include <string>
#include <vector>

#include "visitors/adventures/AdventureComponents.h"
#include "visitors/heroes/Hero.h"

namespace Project {

/// A mission for a team of heroes: offered for a while, run on the clock, and claimed.
/// An operation that does not fit its status does nothing.
class Adventure final : public MainController {
public:
    static constexpr int MaxSpeedUpsForAds = 3;
    static constexpr int SpeedUpPercentage = 20;
    static constexpr TimeSpan MinSpeedUpTime{5 * TimeSpan::TicksPerMinute};

    void SetEntity(const EntityPtr& value) override;

    const AdventureSettings& Settings() const { return *settings; }
    const AdventureStatusComponent& State() const { return *state; }
    const Reactive<AdventureStatus>& Status() const { return state->Status; }
    std::string BlueprintId() const { return GetEntity().BlueprintId(); }
    /// For analytics.
    std::string AdventureId() const;
    bool IsValid() const;

    const std::vector<SkillRequirement>& Requirements() const { return requirements; }
    bool CanOperateWithHeroes() const;
    /// Takes only a hero that is available and has the slot's skill.
    void AssignHero(HeroPtr hero, int skillIndex);
    void DismissHero(int skillIndex, bool deleteFromRequirement = true);
    void DismissAllHeroes(bool deleteFromRequirement = true);

    // Its card opens and closes.
    void OnInteractionStarted() { interacting = true; }
    void OnInteractionFinished();

    bool CanStart() const;
    void StartAdventure();

    /// It may be more than the time that is left.
    TimeSpan SpeedUpForAdsTime() const;
    bool CanSpeedUpForAds() const { return state->adsSpeedUpUsed < MaxSpeedUpsForAds; }
    void SpeedUpForAds(TimeSpan speedUpTime);
    void CompleteForGems();

    std::vector<AdventureRewardPtr> GetBestRewards() const;
    // Both are empty until it has finished, and stay after the claim.
    const std::optional<Project::Outcome>& Outcome() const { return outcome; }
    const std::vector<HeroResult>& HeroResults() const { return heroResults; }
    void Claim();

    /// A slot's hero was assigned or dismissed.
    Subject<> HeroStateChanged;

private:
    void FinishInitialization() override;
    void DisableSendMessages() override;

    bool Is(AdventureStatus status) const { return Status().Value() == status; }
    void RestoreTeam();
    void Expire();
    void Finish();
    void Judge();

    std::shared_ptr<AdventureSettings> settings;
    std::shared_ptr<AdventureStatusComponent> state;
    std::vector<SkillRequirement> requirements;
    std::optional<Project::Outcome> outcome;
    std::vector<HeroResult> heroResults;
    bool interacting = false;
};

using AdventurePtr = std::shared_ptr<Adventure>;

} // namespace Project
