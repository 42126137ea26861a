/*
 * Waits for one location in the city to reach a set level, then brings in the heroes. Enable
 * starts the watch, and Unlock does the work and sets the saved Enabled flag, after which Enable
 * returns at once. The list of heroes is filled by the event that each hero publishes when
 * initialized, and the lookups search that list.
 */
#include "visitors/heroes/HeroesMechanic.h"

#include "app/Game.h"
#include "app/session/GameState.h"
#include "core/controllers/ECF.h"
#include "visitors/heroes/TrainingsController.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"

namespace Project {

void HeroesMechanic::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<HeroesMechanicSettings>();
    status = entity->GetOrAdd<HeroesMechanicStatus>();
}

void HeroesMechanic::PrimeInitialization() {
    OnInitialized<Hero>().Subscribe([this](const HeroPtr& hero) { Heroes.Add(hero); }).AddTo(*this);
    trainings = entity->GetOrCreateController<Project::TrainingsController>();
}

void HeroesMechanic::Enable() {
    // City types are compared by order, so a city later than the set one counts too.
    if (Enabled().Value() || Game::City().CityType() < settings->city) return;
    const auto location = Game::City().LocationsController()->GetLocationInstance(settings->location);
    if (!location) return;
    // An earlier watch is dropped first, so that two of them can't both call Unlock.
    unlockWatch.Dispose();
    const auto highEnough = [this](int level) { return level >= settings->level; };
    unlockWatch = location->Level.First(highEnough).Subscribe([this] { Unlock(); });
}

void HeroesMechanic::Unlock() {
    for (const BlueprintRef& hero : settings->heroes) Hero::Unlock(hero.id);
    trainings->DailyReset();
    // Set after the heroes and their daily trainings are there, so that a watcher of Enabled finds
    // both.
    status->Enabled.Set(true);

    if (!settings->scenario) return;
    if (const auto scenario = ECF::CreateWithEntityBuilder(settings->scenario.id, Game::GameState().Temp())) {
        scenario->Initialize();
    }
}

std::vector<std::string> HeroesMechanic::UnlockedHeroes() const {
    std::vector<std::string> ids;
    for (const HeroPtr& hero : Heroes) ids.push_back(hero->BlueprintId());
    return ids;
}

HeroPtr HeroesMechanic::GetHero(std::string_view heroId) const {
    const auto found = std::ranges::find(Heroes, heroId, &Hero::BlueprintId);
    return found == Heroes.end() ? nullptr : *found;
}

std::vector<HeroPtr> HeroesMechanic::GetHeroesWithSkill(SkillType skillType) const {
    // This is a copy, so the erasing below leaves Heroes whole.
    std::vector<HeroPtr> skilled = Heroes.Items();
    std::erase_if(skilled, [&](const HeroPtr& hero) { return !hero->HasSkill(skillType); });
    return skilled;
}

float HeroesMechanic::CurrentCapInLocation(const LocationInstance& location) const {
    // A factor of 1.5 at level 3 gives 4.5; the fraction is kept.
    return settings->locationCapFactor * static_cast<float>(location.Level.Value());
}

} // namespace Project
