/*
 * Reads the settings of gates from content, computes the grade of each tier from them, and saves a
 * gate's status and tier. Grades are not stored: they are worked out again from the tier index, so
 * changed settings also apply to gates that are already upgraded.
 */
#include "world/entrances/EntranceComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Project {

void EntranceZoneSettingsComponent::Describe(Fields& fields) {
    fields.Optional("openedEntrancesCount", openedEntrancesCount);
    fields("entranceFee", entranceFee);
    fields("configs", configs);
    fields.Optional("queueLengthForFastEntranceOffer", queueLengthForFastEntranceOffer);
    fields.Optional("activeTime", activeTime);
    fields.Optional("cooldownTime", cooldownTime);
}

void EntranceSettingsComponent::Describe(Fields& fields) {
    fields("cost", cost);
    fields("firstUpgradeCost", firstUpgradeCost);
    fields.Optional("upgradeFactor", upgradeFactor);
    fields.Optional("baseGuestsPerMinute", baseGuestsPerMinute);
    fields.Optional("guestsPerMinuteDelta", guestsPerMinuteDelta);
    fields.Optional("upgradesCount", upgradesCount);
}

EntranceGrade EntranceSettingsComponent::GetGradeForTier(int tier) const {
    // An index outside the range is pulled to its nearest end: with 49 upgrades, 60 becomes 49,
    // the final grade, numbered 50.
    tier = std::clamp(tier, 0, upgradesCount);
    EntranceGrade grade{tier + 1, firstUpgradeCost, baseGuestsPerMinute, tier >= upgradesCount};
    // Cost grows by multiplication and flow by addition. With the default factors, index 2 costs
    // 2.15 * 2.15 = 4.6225 times the first upgrade and lets in 10.4 guests a minute.
    for (int i = 0; i < tier; ++i) {
        grade.upgradeCost *= upgradeFactor;
        grade.guestsPerMinute += guestsPerMinuteDelta;
    }
    return grade;
}

BigNumber EntranceSettingsComponent::TotalUpgradeCost(int tierFrom, int tierTo) const {
    BigNumber total;
    // The end is excluded: from 0 to 3 adds the costs of leaving tiers 0, 1 and 2.
    for (int tier = tierFrom; tier < tierTo; ++tier) total += GetGradeForTier(tier).upgradeCost;
    return total;
}

void EntranceStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(status, tier);
}

void EntranceStatusComponent::LoadBinary(BinaryReader& reader) {
    // The fields must be read in the order in which SaveBinary writes them.
    reader.Read(status, tier);
}

} // namespace Project
