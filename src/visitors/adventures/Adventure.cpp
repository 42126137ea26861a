/*
 * Runs one adventure from offer to claim as a state machine. An Available offer either expires or
 * is started with a full team, becomes InProgress on a timer, then ReadyForClaim, and Completed
 * once claimed. Status, timers and the team's ids live in the saved status component, while the
 * slots with their heroes, the outcome and the hero results are rebuilt after loading. Heroes move
 * between Available, Picked and OnAdventure along with it.
 */
#include "visitors/adventures/Adventure.h"

#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "app/analytics/HeroEvents.h"
#include "core/time/TimeSystem.h"
#include "world/money/GemsController.h"

namespace Project {

using enum AdventureStatus;

void Adventure::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<AdventureSettings>();
    state = entity->GetOrAdd<AdventureStatusComponent>();
    // A copy, so that heroes are put into these slots and not into the settings.
    requirements = settings->skillRequirements;
}

void Adventure::FinishInitialization() {
    // Must come before the switch, because judging a finished adventure reads the heroes in the
    // slots.
    RestoreTeam();
    const auto expire = [this] { Expire(); };
    switch (Status().Value()) {
        case None:
            state->expirationTimer = Game::TimeSystem().AddTimer(settings->expirationTime.TimeSpan(), expire);
            state->expirationTimer->AddTo(*this);
            return state->Status.Set(Available);
        case Available:
            // The callback captures `this` and can't be saved, so a loaded timer is given it
            // again.
            if (const TimerPtr timer = state->expirationTimer) timer->AddTo(*this)->Restart(expire);
            return;
        case InProgress:
            // Without a running timer the team would never come home.
            if (const TimerPtr timer = state->progressTimer; timer && timer->IsActive()) {
                return timer->AddTo(*this)->Restart([this] { Finish(); });
            }
            return Finish();
        // The outcome isn't saved, so it is worked out again. Finish would also log the completion
        // a second time.
        case ReadyForClaim: return Judge();
        case AlmostExpired:
        case Expired:
        case Completed:
        case Destroyed:
            // An adventure loaded in one of these states is removed, not resumed. That includes
            // AlmostExpired, since no card is open yet.
            state->Status.Set(Destroyed);
            Disable();
            return DestroyEntity();
    }
    throw std::out_of_range(ToString() + " has the status " + EnumName(Status().Value()));
}

void Adventure::RestoreTeam() {
    const std::vector<HeroPtr> team = state->GetHeroes();
    // The saved team and the slots may differ in number: three heroes and two slots restore the
    // first two.
    for (std::size_t i = 0; i < std::min(team.size(), requirements.size()); ++i) {
        // A missing hero leaves his slot empty, and the others keep their places.
        if (!team[i]) continue;
        requirements[i].hero = team[i];
        team[i]->SetHeroAvailability(HeroAvailability::OnAdventure);
    }
}

void Adventure::DisableSendMessages() {
    for (SkillRequirement& slot : requirements) slot.hero = nullptr;
    MainController::DisableSendMessages();
}

std::string Adventure::AdventureId() const {
    const std::string id = BlueprintId();
    // "forest_2" gives "forest"; an id without an underscore is kept whole.
    return id.substr(0, id.find('_'));
}

bool Adventure::IsValid() const {
    return Is(Available) || Is(InProgress) || Is(ReadyForClaim);
}

bool Adventure::CanOperateWithHeroes() const {
    return Is(Available) || Is(AlmostExpired);
}

void Adventure::AssignHero(HeroPtr hero, int skillIndex) {
    if (!CanOperateWithHeroes() || skillIndex < 0 || skillIndex >= std::ssize(requirements)) return;
    SkillRequirement& slot = requirements[skillIndex];
    // Checked before the dismissal, so a refused hero doesn't cost the slot its present one. A
    // picked hero is no longer Available and so can't fill two slots.
    if (!hero || hero->HeroAvailability() != HeroAvailability::Available || !hero->HasSkill(slot.skillType)) return;
    DismissHero(skillIndex);
    slot.hero = hero;
    hero->SetHeroAvailability(HeroAvailability::Picked);
    HeroStateChanged.Emit();
}

void Adventure::DismissHero(int skillIndex, bool deleteFromRequirement) {
    if (skillIndex < 0 || skillIndex >= std::ssize(requirements)) return;
    SkillRequirement& slot = requirements[skillIndex];
    if (slot.hero) slot.hero->SetHeroAvailability(HeroAvailability::Available);
    // With false, the hero is free again but still stands in the slot.
    if (deleteFromRequirement) slot.hero = nullptr;
    HeroStateChanged.Emit();
}

void Adventure::DismissAllHeroes(bool deleteFromRequirement) {
    for (int i = 0; i < std::ssize(requirements); ++i) DismissHero(i, deleteFromRequirement);
}

void Adventure::OnInteractionFinished() {
    const auto pinned = Shared(this);
    interacting = false;
    // After a start the status is InProgress, so closing the card leaves the team alone.
    if (CanOperateWithHeroes()) DismissAllHeroes();
    if (Is(AlmostExpired)) state->Status.Set(Expired);
}

void Adventure::Expire() {
    state->expirationTimer = nullptr;
    // The picked heroes stay, and the open card can still start the adventure.
    // OnInteractionFinished completes the expiry.
    if (interacting) return state->Status.Set(AlmostExpired);
    DismissAllHeroes();
    state->Status.Set(Expired);
}

bool Adventure::CanStart() const {
    // An adventure without slots passes, as all_of is true for an empty range.
    return CanOperateWithHeroes() && std::ranges::all_of(requirements, &SkillRequirement::HeroAssigned);
}

void Adventure::StartAdventure() {
    if (!CanStart()) return;
    // The timer is already gone if the adventure is AlmostExpired.
    if (const TimerPtr timer = std::exchange(state->expirationTimer, nullptr)) timer->Cancel();

    std::vector<HeroPtr> team;
    for (const SkillRequirement& slot : requirements) {
        slot.hero->SetHeroAvailability(HeroAvailability::OnAdventure);
        team.push_back(slot.hero);
    }
    state->SetHeroes(team);

    // Set before the status, so whoever reacts to InProgress finds the timer.
    state->progressTimer = Game::TimeSystem().AddTimer(settings->duration.TimeSpan(), [this] { Finish(); });
    state->progressTimer->AddTo(*this);
    state->Status.Set(InProgress);
    AdventureStartedEvent(AdventureId()).AutoLog();
}

TimeSpan Adventure::SpeedUpForAdsTime() const {
    if (!Is(InProgress)) return {};
    const double secondsLeft = state->progressTimer->TimeLeft().TotalSeconds();
    // With 100 minutes left this gives about 20. With 10 left it would be 2, so the minimum of 5
    // applies.
    return std::max(TimeSpan::FromSeconds(secondsLeft * SpeedUpPercentage * static_cast<double>(0.01f)),
                    MinSpeedUpTime);
}

void Adventure::SpeedUpForAds(TimeSpan speedUpTime) {
    if (!Is(InProgress) || !CanSpeedUpForAds()) return;
    ++state->adsSpeedUpUsed;
    state->progressTimer->AdjustFinishTime(-speedUpTime);
}

void Adventure::CompleteForGems() {
    if (!Is(InProgress) || !Game::GemsController().TrySpendGems(settings->speedUpCost)) return;
    state->completedForGems = true;
    SendCompleteForGemsAdventureEvent(settings->speedUpCost, AdventureId()).AutoLog();
    // Otherwise the timer could call Finish a second time.
    state->progressTimer->Cancel();
    Finish();
}

void Adventure::Finish() {
    state->progressTimer = nullptr;
    Judge();
    state->Status.Set(ReadyForClaim);
    AdventureCompleteEvent(AdventureId()).AutoLog();
}

void Adventure::Judge() {
    // `value()` throws if there is no outcome, which AdventureSettings::Read rules out.
    outcome = Project::Outcome::Clone(settings->GetOutcome(requirements).value());
    heroResults.clear();
    for (const SkillRequirement& slot : requirements) heroResults.push_back(slot.GetHeroResult());
}

std::vector<AdventureRewardPtr> Adventure::GetBestRewards() const {
    return settings->outcomes.front().rewards;
}

void Adventure::Claim() {
    if (!Is(ReadyForClaim)) return;
    // Keeps the adventure alive to the last line, even if a status listener lets go of it.
    const auto pinned = Shared(this);
    outcome->ApplyRewards();
    DismissAllHeroes();
    state->ClearHeroes();
    state->Status.Set(Completed);
    AdventureClaimedEvent(AdventureId(), outcome->rank).AutoLog();
}

} // namespace Project
