/*
 * Turns configured adventure rewards into changes of the game: coins, gems, an income bonus, a
 * location multiplier or a new hero. On a copy of a reward, Prepare has to run before Apply,
 * because coins are counted in Prepare; the other kinds work from their configured fields. Apply
 * hands the change to the game's controllers, and RewardsConfig picks an icon by the kind of
 * reward.
 */
#include "visitors/adventures/AdventureRewards.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "core/utilities/Lists.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "presentation/audio/Audio.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/SkillsConfig.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/locations/LocationArchetype.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/realm/Realm.h"

namespace Project {

void CoinsReward::Describe(Fields& fields) {
    fields("timeInterval", timeInterval);
}

// Worked out anew at each call, so the figure can move with the city's income, unlike ActualInfo,
// which shows the stored amount. Without a city or its income controller the text is empty.
std::string CoinsReward::TeaserInfo() const {
    const auto city = Game::FindCity();
    if (!city || !city->IncomeController()) return "";
    return city->IncomeController()->IncomeForTimeSpan(timeInterval.TimeSpan()).ToString();
}

std::string CoinsReward::ActualInfo() const {
    return bigNumber.ToString();
}

// Needs a current city with an income controller. Storing the amount makes ActualInfo and Apply
// agree even if the income changes between them.
void CoinsReward::Prepare() {
    bigNumber = Game::City().IncomeController()->IncomeForTimeSpan(timeInterval.TimeSpan());
}

void CoinsReward::Apply() {
    Game::MoneyController().AddMoney(bigNumber);
}

void GemsReward::Describe(Fields& fields) {
    fields("gems", gems);
}

std::string GemsReward::TeaserInfo() const {
    return std::to_string(gems);
}

void GemsReward::Apply() {
    Game::GemsController().AddGems(gems, /*silently*/ true);
    AddGemsEvent("AdventureReward", "AdventureReward", gems).AutoLog();
}

void IncomeReward::Describe(Fields& fields) {
    fields("duration", duration);
}

std::string IncomeReward::TeaserInfo() const {
    return App::CommonLocalizationKeys().TwoSectionsTime(duration.TimeSpan(), /*insertSecondSectionIfZero*/ false,
                                                         /*shortFormat*/ true);
}

void IncomeReward::Apply() {
    Game::MasterOfCoins().AddIncomeReward(duration.TimeSpan());
}

void LocationReward::Describe(Fields& fields) {
    fields("locationType", locationType);
    fields.Optional("factor", factor);
}

std::string LocationReward::TeaserInfo() const {
    return fmt::format("x{}", factor);
}

void LocationReward::Apply() {
    const auto archetype = Game::Realm().GetArchetype(locationType);
    // A factor below 1 is skipped, so this reward cannot shrink an income; a missing archetype is
    // skipped too.
    if (archetype && factor >= 1) archetype->AddRewardFactor(factor);
}

void HeroReward::Describe(Fields& fields) {
    fields.Optional("pickType", pickType);
    fields.Optional("specific", specific);
    fields.Optional("randoms", randoms);
    fields("hero", hero);
}

std::string HeroReward::ActualInfo() const {
    // A random pick leaves the blueprint null, so the configured `hero` text is shown; the same
    // happens if the specific blueprint has no hero settings.
    const auto blueprint = pickType == HeroPickType::Specific && specific ? EntityBuilder::Find(specific.id) : nullptr;
    const auto settings = blueprint ? blueprint->Get<HeroSettingsComponent>() : nullptr;
    return settings ? settings->heroName.Localize() : hero.Localize();
}

// A specific id is returned even if that hero is already unlocked; Apply makes that check. For a
// random pick, each locked hero enters the draw once, so listing an id twice does not raise its
// chance.
std::string HeroReward::PickHero() const {
    if (pickType == HeroPickType::Specific) return specific.id;
    std::vector<std::string> strangers;
    for (const auto& [id] : randoms) {
        if (!Game::HeroesMechanic().IsUnlocked(id) && std::ranges::count(strangers, id) == 0) strangers.push_back(id);
    }
    return RandomElement(strangers);
}

void HeroReward::Apply() {
    const std::string id = PickHero();
    // Leaving here keeps `added` empty, so AddedHero returns null and no sound is played.
    if (id.empty() || Game::HeroesMechanic().IsUnlocked(id)) return;
    added = Hero::Unlock(id);
    if (AddedHero()) Audio::PlaySound(SoundType::Achievement3);
}

void RewardsConfig::Describe(Fields& fields) {
    fields("skillsConfig", skillsConfig);
    fields("coin", coin);
    fields("incomeFactor", incomeFactor);
    fields("gems", gems);
    fields("hero", hero);
}

std::shared_ptr<Sprite> RewardsConfig::GetSprite(const AdventureReward& reward) const {
    switch (reward.RewardType()) {
        case RewardType::None: return nullptr;
        case RewardType::Coins: return coin;
        case RewardType::Gems: return gems;
        case RewardType::IncomeFactor: return incomeFactor;
        case RewardType::Location:
            // Locations have no icon of their own: the location type's number is reused as a
            // SkillType, so the two enums must agree for each location that is given as a reward.
            return skillsConfig->Enabled(
                static_cast<SkillType>(dynamic_cast<const LocationReward&>(reward).locationType));
        case RewardType::Hero: return hero;
    }
    // Reached by a value without a case above; a new reward type needs its own case.
    throw std::out_of_range("A reward is of the type " + EnumName(reward.RewardType()));
}

} // namespace Project
