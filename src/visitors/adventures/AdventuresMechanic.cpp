/*
 * Runs the offer of adventures from its unlocking to each replacement. SetEntity must come first,
 * since the rest works on the components it fetches; OnAfterLoaded then restores the saved
 * adventures, and Enable either refills the offer or waits for a hero's skill. Refill creates
 * adventures from the Candidates and passes them to Track, whose subscription leads to OnEnded,
 * which calls Refill again. The saved ids in `status` and the live list `Adventures` change
 * together, and DestroyUntracked goes by the saved ids alone.
 */
#include "visitors/adventures/AdventuresMechanic.h"

#include <ranges>

#include "app/Game.h"
#include "app/scenarios/ScenarioComponents.h"
#include "app/session/GameState.h"
#include "core/controllers/ECF.h"
#include "core/utilities/Lists.h"
#include "engine/base/Log.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "world/cities/City.h"

namespace Project {
namespace {

// ReadyForClaim is not among these, so an adventure waiting for its claim keeps its place on
// offer.
bool HasEnded(AdventureStatus status) {
    using enum AdventureStatus;
    return status == Expired || status == Completed || status == Destroyed;
}

TimeSpan TimeLeft(const AdventurePtr& adventure) {
    return adventure->State().progressTimer->TimeLeft();
}

} // namespace

void AdventuresMechanic::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<AdventuresMechanicSettings>();
    status = entity->GetOrAdd<AdventuresStatusComponent>();
    statistics = entity->GetOrAdd<AdventuresStatisticsComponent>();
}

void AdventuresMechanic::OnAfterLoaded() {
    // A copy, because Untrack erases from `activeAdventures` while the loop runs.
    const std::vector<EntityId> saved = status->activeAdventures;
    for (const EntityId id : saved | std::views::reverse) {
        const EntityPtr found = id.Resolve();
        const auto adventure =
            found && found->Type() == TypeAlias::Adventure ? found->GetMainController<Adventure>() : nullptr;
        if (adventure) adventure->Initialize();
        // Validity is asked after Initialize. An id that no longer leads to a valid adventure is
        // dropped, and its entity, if there is one, goes in DestroyUntracked below.
        if (adventure && adventure->IsValid()) {
            Track(adventure);
        } else {
            status->Untrack(id);
        }
    }
    DestroyUntracked();
    // The flag itself is not saved: once adventures are enabled, a load counts the tutorial as
    // completed.
    tutorialCompleted = Enabled().Value();
}

void AdventuresMechanic::Enable() {
    if (Enabled().Value()) return Refill();

    // One subscription serves both stages, first the wait for the hero and then the watch on the
    // training, so the previous one is dropped before a new start.
    unlockWatch.Dispose();
    HeroesMechanic& heroes = Game::HeroesMechanic();
    if (const HeroPtr odysseus = heroes.GetHero(settings->odysseus.id)) return WatchTrainings(*odysseus);
    const auto isOdysseus = [this](const HeroPtr& hero) { return hero->BlueprintId() == settings->odysseus.id; };
    unlockWatch =
        heroes.Heroes.Added.First(isOdysseus).Subscribe([this](const HeroPtr& hero) { WatchTrainings(*hero); });
    unlockWatch.AddTo(*this);
}

void AdventuresMechanic::OnPreCityUnload() {
    unlockWatch.Dispose();
    // Candidates fills this again when it is next needed.
    availabilities.clear();
}

void AdventuresMechanic::WatchTrainings(const Hero& hero) {
    unlockWatch = hero.IsTraining().Subscribe([this] { CheckUnlock(); });
    unlockWatch.AddTo(*this);
}

void AdventuresMechanic::CheckUnlock() {
    // The watch on the training can outlive the unlocking, so later changes must not start the
    // tutorial again.
    if (Enabled().Value()) return;
    const HeroPtr odysseus = Game::HeroesMechanic().GetHero(settings->odysseus.id);
    if (odysseus->SkillInfo(settings->skillType).value < settings->skillValue) return;
    // Refill does nothing until this is set, so the order matters.
    status->Enabled.Set(true);
    Refill();
    StartTutorial();
}

void AdventuresMechanic::StartTutorial() {
    const auto scenario =
        settings->scenario ? ECF::CreateWithEntityBuilder(settings->scenario.id, Game::GameState().Temp()) : nullptr;
    // Without a scenario there is nothing to wait for.
    if (!scenario) return SetTutorialCompleted(true);

    const auto isOver = [](const Changed<ScenarioStatusComponent>& change) {
        return HasAny(change.component->status, ScenarioStatus::CompletedSomehow);
    };
    const auto changes = scenario->GetEntity().OnChanged<ScenarioStatusComponent>();
    // Subscribed before Initialize, so that a scenario which ends during its own start is noticed
    // too.
    changes.First(isOver).Subscribe([this] { SetTutorialCompleted(true); }).AddTo(*this);
    scenario->Initialize();
}

void AdventuresMechanic::Refill() {
    const auto missing = [this] { return MaxAdventures - static_cast<int>(Adventures.Items().size()); };
    if (!Enabled().Value() || missing() < 1) return;

    // The draw is made once, for the places free at this moment: with two adventures on offer, 3 -
    // 2 = 1 id is drawn. The loop checks the places and duplicates again before each creation.
    for (const std::string& id : ChooseRandomElements(Candidates(), missing())) {
        // A screen that hears of one new adventure may end another, and that refills the offer from within.
        if (missing() < 1 || std::ranges::count(Adventures, id, &Adventure::BlueprintId) > 0) continue;
        const auto adventure = ECF::CreateWithEntityBuilder<Adventure>(id, entity->GetDimension());
        adventure->Initialize();
        // An invalid adventure stays untracked, so its entity remains until the next
        // DestroyUntracked.
        if (adventure->IsValid()) {
            Track(adventure);
        } else {
            Log::Error("{} после создания находится в состоянии {}", adventure->ToString(),
                       EnumName(adventure->Status().Value()));
        }
    }
}

// Loads the availability settings on the first call and keeps them until the city is unloaded. The
// conditions are asked anew each time, because the active adventures, the city and the statistics
// change.
std::vector<std::string> AdventuresMechanic::Candidates() {
    if (availabilities.empty()) {
        for (const BlueprintRef& adventure : settings->adventures) {
            auto availability = adventure.Load()->Get<AdventureAvailabilitySettings>();
            if (!availability) throw std::logic_error(adventure.id + " has no AdventureAvailabilitySettings");
            availabilities.emplace_back(adventure.id, std::move(availability));
        }
    }

    std::vector<std::string> activeIds;
    for (const AdventurePtr& adventure : Adventures) activeIds.push_back(adventure->BlueprintId());
    std::vector<std::string> candidates;
    for (const auto& [id, availability] : availabilities) {
        if (availability->IsAvailable(id, activeIds, Game::City().CityType(), *statistics)) candidates.push_back(id);
    }
    return candidates;
}

void AdventuresMechanic::Track(const AdventurePtr& adventure) {
    status->Track(adventure->GetEntity().Id());
    Adventures.Add(adventure);
    // A weak pointer, since the subscription belongs to the mechanic and would otherwise keep the
    // adventure alive after it has left the list.
    const auto onEnded = [this, ended = std::weak_ptr(adventure)] { OnEnded(ended.lock()); };
    adventure->Status().First(HasEnded).Subscribe(onEnded).AddTo(*this);
}

// The result is logged and the place freed before Refill, because Candidates reads the statistics
// and the active list. An adventure that expired or was destroyed leaves no record.
void AdventuresMechanic::OnEnded(const AdventurePtr& adventure) {
    if (adventure->Status().Value() == AdventureStatus::Completed && adventure->Outcome()) {
        statistics->LogCompleted(adventure->BlueprintId(), adventure->Outcome()->rank);
    }
    // Those that ended earlier go now; this one stays, since screens are still showing it.
    DestroyUntracked();
    // Coming after DestroyUntracked, this leaves the entity alive until the next adventure ends or
    // the game is loaded.
    status->Untrack(adventure->GetEntity().Id());
    Adventures.Remove(adventure);
    Refill();
}

void AdventuresMechanic::DestroyUntracked() {
    for (const EntityPtr& each : entity->GetDimension().GetEntitiesByType(TypeAlias::Adventure)) {
        if (status->IsTracked(each->Id())) continue;
        each->Disable();
        each->Destroy();
    }
}

std::vector<AdventurePtr> AdventuresMechanic::InProgress() const {
    // A copy, so the filtering leaves the offer itself untouched.
    std::vector<AdventurePtr> running = Adventures.Items();
    std::erase_if(running, [](const auto& each) { return each->Status().Value() != AdventureStatus::InProgress; });
    return running;
}

AdventurePtr AdventuresMechanic::LongestInProgress() const {
    const auto running = InProgress();
    // An empty list has no element to dereference, hence the check. With 5 and 20 minutes left,
    // this gives the one with 20; on a tie, the first in the list.
    return running.empty() ? nullptr : *std::ranges::max_element(running, {}, TimeLeft);
}

AdventurePtr AdventuresMechanic::EarliestInProgress() const {
    const auto running = InProgress();
    return running.empty() ? nullptr : *std::ranges::min_element(running, {}, TimeLeft);
}

bool AdventuresMechanic::IsAnyReadyForClaim() const {
    return std::ranges::any_of(
        Adventures, [](const auto& each) { return each->Status().Value() == AdventureStatus::ReadyForClaim; });
}

} // namespace Project
