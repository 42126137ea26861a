/*
 * Holds the tents' tuning and their saved progress, and works out earnings and delays. The
 * settings are checked on reading, TiersAt then picks a tier and its successor, and the one-time
 * figures scale the city's income or the delay bounds by that tier's factor. The settings don't
 * look at the statuses: callers pass in the tent and the tier.
 */
#include "world/tents/TentComponents.h"

#include <fmt/format.h>

#include <cmath>

#include "app/Game.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"

namespace Project {
namespace {

long Percent(float share) {
    // Rounds instead of truncating: a factor of 1.15 is stored slightly low, and its increase
    // would otherwise show as 14 rather than 15.
    return std::lrint(share * 100);
}

template <class Info>
TentTiers<Info> TiersAt(const std::vector<Info>& rows, int tier) {
    const int last = static_cast<int>(rows.size()) - 1;
    // A saved tier beyond the rows falls back to the last: tier 5 of three rows gives row 2 and no
    // next. The rows must not be empty, which Read ensures. The result refers into `rows` and must
    // not outlive them.
    tier = std::clamp(tier, 0, last);
    return {rows[tier], tier < last ? &rows[tier + 1] : nullptr};
}

} // namespace

void TentTierInfo::Describe(Fields& fields) {
    fields("level", level);
    fields.Optional("factor", factor);
    fields.Optional("gemsCost", gemsCost);
}

std::string TentIncomeInfo::Increase() const {
    return fmt::format("+{}%", Percent(factor - 1));
}

std::string TentIntervalInfo::Decrease() const {
    return fmt::format("-{}%", Percent(1 - factor));
}

void TentInfo::Describe(Fields& fields) {
    fields("availableSince", availableSince);
    fields("state", state);
    fields.Optional("unlockCost", unlockCost);
    fields.Optional("incomeFactors", incomeFactors);
    fields.Optional("intervalFactors", intervalFactors);
}

void FoodTentsSettings::Describe(Fields& fields) {
    fields.Optional("visitChance", visitChance);
    fields.Optional("visitDuration", visitDuration);
    fields.Optional("minMoneyGenerationDelay", minMoneyGenerationDelay);
    fields.Optional("maxMoneyGenerationDelay", maxMoneyGenerationDelay);
    fields("moneyAmountCurve", moneyAmountCurve);
    fields("tentInfos", tentInfos);
}

void FoodTentsSettings::Read(const Node& node) {
    ReadOnlyComponent::Read(node);
    // The clamped lookups below need at least one row to fall back on.
    if (tentInfos.empty()) node.Fail("there must be a tent");
    for (const TentInfo& tent : tentInfos) {
        if (tent.incomeFactors.empty() || tent.intervalFactors.empty()) node.Fail("every tent needs its first tiers");
    }
}

int FoodTentsSettings::UnlockCost(int index) const {
    // Unlike the tier lookups, which throw on a bad tent index, this clamps: index 7 of four tents
    // gives the cost of the last.
    return tentInfos[std::clamp(index, 0, static_cast<int>(tentInfos.size()) - 1)].unlockCost;
}

TentTiers<TentIncomeInfo> FoodTentsSettings::Incomes(int tent, int tier) const {
    return TiersAt(tentInfos.at(tent).incomeFactors, tier);
}

TentTiers<TentIntervalInfo> FoodTentsSettings::Intervals(int tent, int tier) const {
    return TiersAt(tentInfos.at(tent).intervalFactors, tier);
}

BigNumber FoodTentsSettings::OneTimeIncome(int tent, int tier, float luck) const {
    // With 1000 coins a minute, a curve value of 3 and a factor of 1.25, one collection pays 3750.
    return Game::City().IncomeController()->TotalTrainingsIncomePerMinute() * moneyAmountCurve.Evaluate(luck) *
           Incomes(tent, tier).current.factor;
}

std::pair<BigNumber, BigNumber> FoodTentsSettings::OneTimeIncomes(int tent, int tier) const {
    // Luck of 0 and 1 gives the least and the most as long as the curve rises between them.
    return {OneTimeIncome(tent, tier, 0), OneTimeIncome(tent, tier, 1)};
}

std::pair<TimeSpan, TimeSpan> FoodTentsSettings::OneTimeIntervals(int tent, int tier) const {
    const float factor = Intervals(tent, tier).current.factor;
    // A factor of 0.8 turns the default bounds of 20 and 50 into 16 and 40 seconds.
    return {TimeSpan::FromSeconds(factor * minMoneyGenerationDelay),
            TimeSpan::FromSeconds(factor * maxMoneyGenerationDelay)};
}

void TentStatus::SaveBinary(BinaryWriter& writer) const {
    writer.Write(state, incomeTier, intervalTier);
}

void TentStatus::LoadBinary(BinaryReader& reader) {
    reader.Read(state, incomeTier, intervalTier);
    // Tiers have no upper check here, since their number is known to the settings, where TiersAt
    // clamps them.
    if (state < TentState::Unavailable || state > TentState::Unlocked || incomeTier < 0 || intervalTier < 0) {
        throw SerializationError("A tent's status is out of range");
    }
}

void TentsStatusComponent::SaveBinary(BinaryWriter& writer) const {
    // The order of the list is what ties a status to its tent, as no index is written.
    writer.WriteList(statuses, CountWidth::Int32);
}

void TentsStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.ReadList(statuses, CountWidth::Int32);
}

} // namespace Project
