/*
 * Loads and checks the stable's grades and stores the player's progress through them. Read rejects
 * a bad list at load time, so GetGrade and MaxStalls can index the list without testing for an
 * empty one.
 */
#include "visitors/riders/StableComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Project {

// The level is left out because Read derives it from the grade's place in the list.
void StableGradeInfo::Describe(Fields& fields) {
    fields.Optional("isFinal", isFinal);
    fields.Optional("stallsAvailable", stallsAvailable);
    fields.Optional("ridersPerMinute", ridersPerMinute);
    fields.Optional("nextUpgradeCost", nextUpgradeCost);
}

void StableSettingsComponent::Describe(Fields& fields) {
    fields("grades", grades);
    fields.Optional("durationForWatching", durationForWatching);
    fields.Optional("campaignCap", campaignCap);
    fields.Optional("noCampaignFactor", noCampaignFactor);
    fields.Optional("riderPriceFactor", riderPriceFactor);
    fields.Optional("riderInterval", riderInterval);
    fields.Optional("tutorial", tutorial);
}

void StableSettingsComponent::Read(const Node& node) {
    ReadOnlyComponent::Read(node);
    // The empty test must come first, since back() on an empty vector is undefined.
    if (grades.empty() || !grades.back().isFinal) node.Fail("the last grade must be final");
    // MaxStalls takes the last grade for the largest, which holds only in this order. Equal
    // neighbours pass: 2, 4, 4 is accepted and 4, 2 is not.
    if (!std::ranges::is_sorted(grades, {}, &StableGradeInfo::stallsAvailable)) node.Fail("the stalls must not fall");
    if (noCampaignFactor < 0 || noCampaignFactor > 1) node.Fail("noCampaignFactor must be from 0 to 1");
    for (int i = 0; i < TotalGrades(); ++i) grades[i].level = i + 1;
}

// With three grades, index 5 gives the third and -1 the first.
const StableGradeInfo& StableSettingsComponent::GetGrade(int index) const {
    return grades[std::clamp(index, 0, TotalGrades() - 1)];
}

void StableStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(gradeIndex);
    writer.WriteIfExists(campaignTimer);
    writer.Write(tutorialCompleted);
}

// Must read in the order in which SaveBinary writes.
void StableStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(gradeIndex);
    reader.ReadIfExists(campaignTimer);
    reader.Read(tutorialCompleted);
}

} // namespace Project
