#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "visitors/heroes/Hero.h"
#include "visitors/heroes/HeroesMechanicComponents.h"
#include "world/cities/Facility.h"

namespace Project {

class LocationInstance;
class TrainingsController;

/// Keeps the realm's heroes, and brings the first of them when the player has come far enough.
class HeroesMechanic final : public MainController, public IMechanic, public IPrepareToCityUnload {
public:
    void SetEntity(const EntityPtr& value) override;
    /// Until the heroes have arrived, watches the city that has just loaded for the moment.
    void Enable();
    void OnPreCityUnload() override { unlockWatch.Dispose(); }

    const HeroesMechanicSettings& Settings() const { return *settings; }
    const Reactive<bool>& Enabled() const { return status->Enabled; }
    const std::shared_ptr<Project::TrainingsController>& TrainingsController() const { return trainings; }

    // Heroes are known by their blueprint ids.
    std::vector<std::string> UnlockedHeroes() const;
    HeroPtr GetHero(std::string_view heroId) const;
    bool IsUnlocked(std::string_view heroId) const { return GetHero(heroId) != nullptr; }
    std::vector<HeroPtr> GetHeroesWithSkill(SkillType skillType) const;
    /// The highest skill value that the location can teach, to any hero.
    float CurrentCapInLocation(const LocationInstance& location) const;

    ReactiveList<HeroPtr> Heroes;

private:
    void PrimeInitialization() override;
    void DisableClearEvents() override { unlockWatch.Dispose(); }
    void Unlock();

    std::shared_ptr<HeroesMechanicSettings> settings;
    std::shared_ptr<HeroesMechanicStatus> status;
    std::shared_ptr<Project::TrainingsController> trainings;
    Subscription unlockWatch;
};

} // namespace Project
