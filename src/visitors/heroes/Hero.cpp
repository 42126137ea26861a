/*
 * Keeps a hero's skills and runs one training at a time, from GoTraining through the timer to
 * CompleteTraining, which adds a single point. What is learned and what is running sit in the
 * saved status component, and the walk that Visit starts has no say in the result. SetEntity has
 * to come first, since the other methods read the settings and status that it fetches.
 */
#include "visitors/heroes/Hero.h"

#include "app/Game.h"
#include "app/analytics/HeroEvents.h"
#include "app/session/GameState.h"
#include "core/controllers/ECF.h"
#include "core/entities/CoreComponents.h"
#include "core/time/TimeSystem.h"
#include "engine/base/Log.h"

namespace Project {

HeroPtr Hero::Unlock(std::string_view blueprintId) {
    const auto hero = ECF::CreateWithEntityBuilder<Hero>(blueprintId, Game::GameState().Realm1());
    if (!hero) return nullptr;
    // This also publishes the hero, and HeroesMechanic adds it to its list on that event.
    hero->Initialize();
    HeroUnlockedEvent(hero->HeroId()).AutoLog();
    return hero;
}

void Hero::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    bodyAsset = entity->Require<AddressableAssetComponent>()->asset;
    settings = entity->Require<HeroSettingsComponent>();
    status = entity->GetOrAdd<HeroStatusComponent>();
}

void Hero::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void Hero::PrimeInitialization() {
    if (const TimerPtr timer = status->trainingTimer; timer && timer->IsActive()) {
        // A callback can't be saved, so a timer that came from a save is given its own again here;
        // without it the training would end and give no point.
        timer->AddTo(*this)->Restart([this] { CompleteTraining(); });
    } else {
        status->IsTraining.Set(false);
    }
}

void Hero::OnAfterCreated() {
    status->level = std::max(settings->startLevel, 1);
    status->primary = {settings->primary.skillType, settings->primary.startValue};
    status->secondary = {settings->secondary.skillType, settings->secondary.startValue};
    status->auxiliary = {settings->auxiliary.skillType, settings->auxiliary.startValue};
}

void Hero::Disable() {
    StopWalking();
    MainController::Disable();
}

void Hero::OnPreCityUnload() {
    StopWalking();
    if (status->trainingTimer) status->trainingTimer->Cancel();
    status->currentTraining = SkillType::None;
    status->IsTraining.Set(false);
    DisableGameObject();
}

// Takes what follows the last underscore: hero_red_ann gives ann. Without an underscore rfind
// returns npos, which wraps to 0 when one is added, so the whole id is kept.
std::string Hero::HeroId() const {
    const std::string id = BlueprintId();
    return id.substr(id.rfind('_') + 1);
}

HeroSkill Hero::Describe(const SkillProgress& progress, const Skill& skill) {
    return {Shared(this), progress.type, progress.value, skill.CapAt(status->level)};
}

HeroSkill Hero::SkillInfo(SkillType skillType) {
    for (const HeroSkill& skill : {Primary(), Secondary(), Auxiliary()}) {
        if (skill.skillType == skillType) return skill;
    }
    return {.hero = Shared(this)};
}

int Hero::SkillValue(SkillType skillType) const {
    const SkillProgress* skill = status->Find(skillType);
    return skill ? skill->value : -1;
}

bool Hero::GoTraining(SkillType skillType, float trainingTime) {
    if (IsTraining().Value() || skillType == SkillType::None || SkillsExtensions::IsSpecial(skillType)) return false;
    status->trainingTimer = Game::TimeSystem().AddTimer(trainingTime, [this] { CompleteTraining(); })->AddTo(*this);
    status->currentTraining = skillType;
    // Set after the timer and the skill, so that whoever watches IsTraining finds both in place.
    status->IsTraining.Set(true);
    Visit(SkillsExtensions::Location(skillType));
    return true;
}

void Hero::SpeedUpTraining() {
    if (!IsTraining().Value()) return;
    // Cancelled first, so that the timer doesn't complete the same training a second time.
    if (status->trainingTimer) status->trainingTimer->Cancel();
    CompleteTraining();
}

void Hero::CompleteTraining() {
    const SkillType trained = std::exchange(status->currentTraining, SkillType::None);
    Log::Info("{} Training Completed", EnumName(trained));
    // The value is raised before it is reported, so going from 3 to 4 sends 4.
    if (SkillProgress* skill = status->Find(trained)) HeroSkillEvent(HeroId(), trained, ++skill->value).AutoLog();
    status->trainingTimer = nullptr;
    status->IsTraining.Set(false);
}

} // namespace Project
