/*
 * Rates heroes against the tiers of their slots and carries the rewards of an adventure's ending.
 * GetHeroResult turns a skill value into a rank and a joke, which Joke fills with the hero's
 * names. RanksConfig looks up a wreath and a colour for a rank.
 */
#include "visitors/adventures/Outcome.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "visitors/heroes/Hero.h"

namespace Project {
namespace {

template <class T>
const T& ForRank(const std::vector<T>& table, RewardRank rank) {
    // With three entries, _5th (4) is clamped to index 2. An empty table would have no valid
    // index, which is why RanksConfig::OnLoaded rejects it.
    return table[std::clamp(static_cast<int>(rank), 0, static_cast<int>(table.size()) - 1)];
}

} // namespace

std::string HeroResult::Joke() const {
    if (!hero || !joke) return "";
    const HeroSettingsComponent& who = hero->Settings();
    return joke->Localize({{HeroToken, who.heroName.Localize()}, {Possessive, who.possessiveName.Localize()}});
}

void SkillRequirementValue::Describe(Fields& fields) {
    fields.Optional("bottomValue", bottomValue);
    fields("description", description);
}

void SkillRequirement::Describe(Fields& fields) {
    fields("skillType", skillType);
    fields.Optional("values", values);
}

void SkillRequirement::Read(const Node& node) {
    std::vector<int> bottomValues;
    Fields fields = Fields::Of(*this);
    fields.Optional("bottomValues", bottomValues);
    // Must precede the loop, which builds its keys from `skillType`.
    fields.Read(node);
    for (const int bottomValue : bottomValues) {
        // The current size is the index of the tier about to be added, so the first number gets
        // the best rank.
        const std::string rank = EnumName(GetRank(static_cast<int>(values.size())));
        values.push_back({bottomValue, LocalizableText("Joke." + SkillStatisticsName(skillType) + "." + rank)});
    }
}

HeroResult SkillRequirement::GetHeroResult() const {
    if (!hero || values.empty()) return {};
    const int value = hero->SkillValue(skillType);
    // Starts at the last tier and climbs while the next better one is reached. With bottoms 8, 4,
    // 0 and a value of 5, it passes 4, stops before 8 and ends at tier 1, Silver, with 8 - 5 = 3
    // missing. The last tier's own bottom is never compared.
    int tier = static_cast<int>(values.size()) - 1;
    while (tier > 0 && value >= values[tier - 1].bottomValue) --tier;
    const int missing = tier > 0 ? values[tier - 1].bottomValue - value : -1;
    return {hero, skillType, GetRank(tier), missing, values[tier].description};
}

Outcome Outcome::Clone(const Outcome& source) {
    Outcome clone = source;
    // Copying the vector copies just the pointers; without this, Prepare and Apply would write
    // into the source's rewards.
    for (AdventureRewardPtr& reward : clone.rewards) reward = reward->Copy();
    return clone;
}

void Outcome::Describe(Fields& fields) {
    fields.Optional("rank", rank);
    fields("outcomeDescription", outcomeDescription);
    fields("rewards", rewards);
}

void Outcome::PrepareRewards() const {
    for (const AdventureRewardPtr& reward : rewards) reward->Prepare();
}

void Outcome::ApplyRewards() const {
    for (const AdventureRewardPtr& reward : rewards) reward->Apply();
}

void RanksConfig::Describe(Fields& fields) {
    fields("wreathsAssets", wreathsAssets);
    fields("colors", colors);
}

void RanksConfig::OnLoaded(const Node& node) {
    if (wreathsAssets.empty() || colors.empty()) node.Fail("there must be a wreath and a colour");
}

const AssetRef<Sprite>& RanksConfig::Wreath(RewardRank rank) const {
    return ForRank(wreathsAssets, rank);
}

Colour RanksConfig::Color(RewardRank rank) const {
    return ForRank(colors, rank);
}

} // namespace Project
