#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/controllers/MainController.h"
#include "core/time/CityUnload.h"
#include "engine/content/Loading.h"
#include "visitors/agents/IAgent.h"
#include "visitors/heroes/HeroComponents.h"

namespace Core {
class SequenceSSM;
}

namespace Project {

class Hero;
class HeroBehaviour;

using HeroPtr = std::shared_ptr<Hero>;

/// `Picked` is in a slot of an adventure that has not started.
NAMED_ENUM(HeroAvailability, std::int32_t, Available = 0, Picked, OnAdventure);

/// One skill of one hero, as it stands now.
struct HeroSkill {
    HeroPtr hero;
    SkillType skillType = SkillType::None;
    int value = 0;
    int cap = 0;
};

/// A named character who trains three skills and goes on adventures. It has a body only in a city where it has trained.
class Hero final : public MainController, public IAgent, public IPrepareToCityUnload {
public:
    /// Adds a new hero to the realm. Null if the blueprint makes none.
    static HeroPtr Unlock(std::string_view blueprintId);

    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void OnAfterCreated() override;
    void Disable() override;
    /// A running training is lost.
    void OnPreCityUnload() override;

    const HeroSettingsComponent& Settings() const { return *settings; }
    HeroStatusComponent& Status() const { return *status; }
    std::string BlueprintId() const { return GetEntity().BlueprintId(); }
    /// For analytics.
    std::string HeroId() const;

    HeroSkill Primary() { return Describe(status->primary, settings->primary); }
    HeroSkill Secondary() { return Describe(status->secondary, settings->secondary); }
    HeroSkill Auxiliary() { return Describe(status->auxiliary, settings->auxiliary); }
    /// Of the type `None` if the hero lacks the skill.
    HeroSkill SkillInfo(SkillType skillType);
    /// -1 if the hero lacks the skill.
    int SkillValue(SkillType skillType) const;
    bool HasSkill(SkillType skillType) const { return status->Find(skillType) != nullptr; }

    const Reactive<bool>& IsTraining() const { return status->IsTraining; }
    SkillType CurrentTraining() const { return status->currentTraining; }
    const TimerPtr& TrainingTimer() const { return status->trainingTimer; }
    /// False if it is training already or the skill can't be trained. Screens go through the `TrainingsController`.
    bool GoTraining(SkillType skillType, float trainingTime);
    void SpeedUpTraining();

    Project::HeroAvailability HeroAvailability() const { return availability; }
    void SetHeroAvailability(Project::HeroAvailability value) { availability = value; }

    Handle<Project::MoveToTargetBehaviour> MoveToTargetBehaviour() const override { return mover; }
    Handle<Project::EquipmentController> EquipmentController() const override { return equipment; }
    Handle<Engine::Animator> Animator() const override { return animator; }
    Handle<SceneObject> Transform() const override { return body.Result(); }
    Handle<Project::MountBehaviour> MountBehaviour() const override;
    bool IsPremium() const override { return true; }
    float PriceFactor() const override { return 1; }

    /// The tent that it has walked out of; null while it is at home.
    const Handle<Project::HeroBehaviour>& HeroBehaviour() const { return tent; }
    bool IsWalking() const;

private:
    class LoadBodyState;
    class OnHeroAtHomeState;
    class HeroBrain;

    void PrimeInitialization() override;
    void ProceedGameObjectDisabling(const Handle<SceneObject>&) override { body.Release(); }

    HeroSkill Describe(const SkillProgress& progress, const Skill& skill);
    void CompleteTraining();
    void Visit(LocationType location);
    void StopWalking();
    void TakeBody(SceneObject& object);
    void LeaveTent();
    void ReturnToTent();

    std::shared_ptr<HeroSettingsComponent> settings;
    std::shared_ptr<HeroStatusComponent> status;
    Project::HeroAvailability availability = Project::HeroAvailability::Available;

    TemplateRef bodyAsset;
    InstanceLoading body;
    Handle<Project::MoveToTargetBehaviour> mover;
    Handle<Project::EquipmentController> equipment;
    Handle<Engine::Animator> animator;
    mutable Handle<Project::MountBehaviour> mountBehaviour;
    Handle<Project::HeroBehaviour> tent;

    std::shared_ptr<SequenceSSM> stateMachine;
    std::deque<LocationType> trainingLocations;
};

} // namespace Project
