#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "visitors/adventures/AdventureRewards.h"
#include "visitors/adventures/RewardRank.h"
#include "visitors/heroes/SkillType.h"

namespace Project {

/// The rank of a tier, counted from the best. Any index without a rank of its own gets the worst.
constexpr RewardRank GetRank(int index) {
    return index >= 0 && index < static_cast<int>(RewardRank::_5th) ? static_cast<RewardRank>(index) : RewardRank::_5th;
}

/// How one hero did in its slot.
struct HeroResult {
    static constexpr const char* HeroToken = "[hero]";
    static constexpr const char* Possessive = "[hero's]";

    std::string Joke() const;

    std::shared_ptr<Hero> hero;
    SkillType skillType = SkillType::None;
    RewardRank rank = RewardRank::_5th;
    /// -1 at the best tier.
    int tillNextRank = -1;
    std::optional<LocalizableText> joke;
};

/// One tier of a slot.
struct SkillRequirementValue {
    void Describe(Fields& fields);

    int bottomValue = 0;
    /// The joke told of a hero who gets this far.
    LocalizableText description;
};

/// A place for one hero in an adventure.
struct SkillRequirement {
    void Describe(Fields& fields);
    /// In place of `values`, `"bottomValues": [8, 4, 0]` makes tiers with the skill's stock jokes.
    void Read(const Node& node);

    bool HeroAssigned() const { return hero != nullptr; }
    RewardRank GetRewardRank() const { return GetHeroResult().rank; }
    HeroResult GetHeroResult() const;

    SkillType skillType = SkillType::None;
    /// The best first. Whoever reaches none of the others gets the last.
    std::vector<SkillRequirementValue> values;
    /// Set only in an adventure's own copy of its slots.
    std::shared_ptr<Hero> hero;
};

/// One way in which an adventure can end.
struct Outcome {
    /// With rewards of its own.
    static Outcome Clone(const Outcome& source);

    void Describe(Fields& fields);
    void PrepareRewards() const;
    void ApplyRewards() const;

    RewardRank rank = RewardRank::Gold;
    LocalizableText outcomeDescription;
    std::vector<AdventureRewardPtr> rewards;
};

/// How the screens show ranks. A rank beyond a table gets its last entry.
class RanksConfig final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded(const Node& node) override;

    const AssetRef<Sprite>& Wreath(RewardRank rank) const;
    Colour Color(RewardRank rank) const;

private:
    std::vector<AssetRef<Sprite>> wreathsAssets;
    std::vector<Colour> colors;
};

} // namespace Project
