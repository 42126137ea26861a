/*
 * Holds the data behind an adventure: its fixed settings, the conditions for offering it and its
 * saved progress. Settings are checked as they are read, so later code can count on an outcome and
 * on ordered thresholds. GetOutcome turns the ranks of the filled slots into one ending. The
 * status component stores heroes as entity ids and turns them back into heroes on request, which
 * lets a team survive saving and loading.
 */
#include "visitors/adventures/AdventureComponents.h"

#include <cmath>

#include "core/serialization/Binary.h"
#include "core/serialization/Versions.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "visitors/adventures/AdventuresMechanicComponents.h"
#include "visitors/heroes/Hero.h"

namespace Project {

void AdventureSettings::Describe(Fields& fields) {
    fields("adventureName", adventureName);
    fields("description", description);
    fields("duration", duration);
    fields("expirationTime", expirationTime);
    fields.Optional("speedUpCost", speedUpCost);
    fields("pictureAsset", pictureAsset);
    fields("skillRequirements", skillRequirements);
    fields("outcomes", outcomes);
}

void AdventureSettings::Read(const Node& node) {
    // Comes first, since the checks below look at the fields it fills.
    ReadOnlyComponent::Read(node);
    // It would expire and be drawn again without end.
    if (expirationTime.TimeSpan() <= TimeSpan()) node.Fail("expirationTime must be above 0");
    if (outcomes.empty()) node.Fail("there must be an outcome");
    for (const SkillRequirement& slot : skillRequirements) {
        // Equal neighbours pass: 80, 50, 50 is accepted, while 50, 80 is not.
        if (!std::ranges::is_sorted(slot.values, std::greater(), &SkillRequirementValue::bottomValue)) {
            node.Fail("a slot's thresholds must descend");
        }
    }
}

std::vector<KeyValue> AdventureSettings::LocalizationKeyValue() const {
    std::vector keys{adventureName.LocalizationKeyValue(), description.LocalizationKeyValue()};
    for (const SkillRequirement& slot : skillRequirements) {
        for (const SkillRequirementValue& tier : slot.values) keys.push_back(tier.description.LocalizationKeyValue());
    }
    for (const Outcome& outcome : outcomes) keys.push_back(outcome.outcomeDescription.LocalizationKeyValue());
    return keys;
}

std::optional<Outcome> AdventureSettings::GetOutcome(std::span<const SkillRequirement> slots) const {
    if (outcomes.empty()) return std::nullopt;
    // Nothing to average or choose from, so the first ending is returned with the rank it already
    // has.
    if (outcomes.size() == 1 || slots.empty()) return outcomes.front();

    int sum = 0;
    for (const SkillRequirement& slot : slots) sum += static_cast<int>(slot.GetRewardRank());
    // A half goes to the even neighbour: gold and silver make gold, silver and bronze make bronze.
    const float mean = std::nearbyint(static_cast<float>(sum) / static_cast<float>(slots.size()));
    // Ranks that add up to 4 over three slots have a mean of 1.33 and pick index 1. A mean beyond
    // the list picks the last ending, so 2 with two outcomes gives index 1.
    const int index = std::min(static_cast<int>(mean), OutcomesCount() - 1);
    Outcome outcome = outcomes[index];
    // Changes the copy only; the ending in the settings keeps its own rank.
    outcome.rank = GetRank(index);
    return outcome;
}

void AdventureAvailabilitySettings::Describe(Fields& fields) {
    fields.Optional("repeatable", repeatable);
    fields.Optional("restrictedByCity", restrictedByCity);
    fields.Optional("cityType", cityType);
    fields.Optional("restrictedByAdventure", restrictedByAdventure);
    fields.Optional("requiredCompletedAdventure", requiredCompletedAdventure);
}

bool AdventureAvailabilitySettings::IsAvailable(const std::string& adventureId, std::span<const std::string> activeIds,
                                                CityType currentCity,
                                                const AdventuresStatisticsComponent& statistics) const {
    const auto wonGold = [&](const std::string& id) { return statistics.IsCompleted(id, RewardRank::Gold); };
    // Cities compare by their enum order, so later cities than `cityType` also qualify.
    if (restrictedByCity && currentCity < cityType) return false;
    if (std::ranges::count(activeIds, adventureId) > 0) return false;
    if (restrictedByAdventure && !wonGold(requiredCompletedAdventure.id)) return false;
    // An adventure that isn't repeatable still comes back until it is won with gold; a lesser rank
    // doesn't use it up.
    return repeatable || !wonGold(adventureId);
}

void AdventureStatusComponent::SaveBinary(BinaryWriter& writer) const {
    // LoadBinary reads in this same order, so a change here needs the matching change there, and a
    // version check for older saves.
    writer.Write(Status.Value());
    writer.WriteIfExists(expirationTimer);
    writer.WriteIfExists(progressTimer);
    writer.WriteList(heroes, CountWidth::Byte);
    writer.Write(completedForGems, adsSpeedUpUsed);
}

void AdventureStatusComponent::LoadBinary(BinaryReader& reader) {
    Status.Set(reader.Read<AdventureStatus>());
    reader.ReadIfExists(expirationTimer);
    reader.ReadIfExists(progressTimer);
    reader.ReadList(heroes, CountWidth::Byte);
    reader.Read(completedForGems);
    // Older saves don't contain this number. Reading it anyway would eat into the data that
    // follows, so it is left as it was, 0 in a new component.
    if (reader.Version() >= VersionsController::AdventureSpeedUp) reader.Read(adsSpeedUpUsed);
}

void AdventureStatusComponent::SetHeroes(std::span<const HeroPtr> team) {
    heroes.clear();
    // The team must hold no null, as each hero is dereferenced. StartAdventure makes sure of that
    // through CanStart.
    for (const HeroPtr& hero : team) heroes.push_back(hero->GetEntity().Id());
}

std::vector<HeroPtr> AdventureStatusComponent::GetHeroes() const {
    std::vector<HeroPtr> team;
    for (const EntityId& id : heroes) {
        const EntityPtr found = id.Resolve();
        // A null is added instead of skipping the id, so that positions still match the slots: if
        // the second of three is gone, the result is hero, null, hero.
        team.push_back(found && found->Type() == TypeAlias::Hero ? found->GetMainController<Hero>() : nullptr);
    }
    return team;
}

} // namespace Project
