/*
 * Keeps what a type of location owns wherever it stands: its coach, its research tier and its
 * reward factor. SetEntity binds the fixed settings and the saved components, then fills the two
 * reactive values from them. Purchases pay first, then write to the saved component, then publish,
 * so the saved data and what observers see stay in step.
 */
#include "world/locations/LocationArchetype.h"

#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "core/entities/CoreComponents.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationComponents.h"
#include "world/locations/LocationInstance.h"
#include "world/money/GemsController.h"

namespace Project {

void ResearchGrade::Describe(Fields& fields) {
    fields("priceFactor", priceFactor);
    fields.Optional("cost", cost);
}

void ArchetypeSettingsComponent::Describe(Fields& fields) {
    fields.Optional("purchaseCost", purchaseCost);
    fields.Optional("coachFactor", coachFactor);
    fields.Optional("coachCost", coachCost);
    fields("coachHeader", coachHeader);
    fields("coachDescription", coachDescription);
    fields("coachAsset", coachAsset);
    fields("researchGrades", researchGrades);
    fields("researchDescription", researchDescription);
    fields("locationPicture145x145", locationPicture145x145);
    fields.Optional("fastTrainingDuration", fastTrainingDuration);
}

void ArchetypeSettingsComponent::Read(const Node& node) {
    ReadOnlyComponent::Read(node);
    // RefreshResearchGrade clamps its index to the last tier, so an empty list would leave it
    // nothing valid to pick.
    if (researchGrades.empty()) node["researchGrades"].Fail("there must be at least one");

    // A factor of 1.5 gives 50. Rounding matters because 1.15 as a float comes out just under 15,
    // and a plain cast would make it 14.
    const auto percentage = [](const ResearchGrade& grade) {
        return static_cast<int>(std::lround((grade.priceFactor - 1) * 100));
    };
    for (int i = 0; i < std::ssize(researchGrades); ++i) {
        ResearchGrade& grade = researchGrades[i];
        grade.tierIndex = i;
        grade.isFinal = i + 1 == std::ssize(researchGrades);
        grade.currentResearchPercentage = percentage(grade);
        // The final tier has no successor, so it repeats its own percentage as the next one.
        grade.nextResearchPercentage = percentage(grade.isFinal ? grade : researchGrades[i + 1]);
    }
}

std::vector<KeyValue> ArchetypeSettingsComponent::LocalizationKeyValue() const {
    return {coachHeader.LocalizationKeyValue(), coachDescription.LocalizationKeyValue(),
            researchDescription.LocalizationKeyValue()};
}

void ArchetypeStatusComponent::SaveBinary(BinaryWriter& writer) const {
    // LoadBinary must read these fields in the same order.
    writer.Write(hasCoach, upgradesPurchased);
}

void ArchetypeStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(hasCoach, upgradesPurchased);
}

void ArchetypeRewardStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(rewardFactor);
}

void ArchetypeRewardStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(rewardFactor);
    // A NaN or an infinity would survive later multiplications by ordinary factors, so it is
    // refused on load.
    if (!std::isfinite(rewardFactor)) throw SerializationError("A location's reward factor is not finite");
}

void LocationArchetype::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    locationType = entity->Require<LocationTypeComponent>()->locationType;
    upgrades = entity->Require<LocationUpgradesComponent>();
    status = entity->GetOrAdd<ArchetypeStatusComponent>();
    settings = entity->Require<ArchetypeSettingsComponent>();
    nameComponent = entity->Require<NameComponent>();
    rewardStatus = entity->GetOrAdd<ArchetypeRewardStatusComponent>();
    // This needs both the status and the settings, so it comes after they are bound.
    RefreshResearchGrade();
    RewardFactor.Set(rewardStatus->rewardFactor);
}

std::string LocationArchetype::Name() const {
    return nameComponent->Name();
}

bool LocationArchetype::BuyCoach() {
    // Ownership is tested before the gems are spent, so a second call costs nothing.
    if (HasCoach() || !Game::GemsController().TrySpendGems(settings->coachCost)) return false;
    status->hasCoach = true;
    // The current city may have no such location; the coach is still recorded for the type.
    if (const auto location = Game::City().LocationsController()->GetLocationInstance(locationType)) {
        location->OnCoachPurchased();
    }
    SendCoachEvent(LocationNumber(), settings->coachCost).AutoLog();
    return true;
}

bool LocationArchetype::UpgradeResearch() {
    // This is a copy, because the refresh below replaces the value while the event still needs the
    // old cost.
    const Project::ResearchGrade current = ResearchGrade.Value();
    if (current.isFinal || !Game::GemsController().TrySpendGems(current.cost)) return false;
    status->upgradesPurchased = current.tierIndex + 1;
    RefreshResearchGrade();
    SendResearchEvent(LocationNumber(), current.cost, ResearchGrade.Value().tierIndex).AutoLog();
    return true;
}

void LocationArchetype::AddRewardFactor(float factor) {
    // Rewards compound: a factor of 2 and then one of 1.5 make 3.
    rewardStatus->rewardFactor *= factor;
    RewardFactor.Set(rewardStatus->rewardFactor);
}

void LocationArchetype::RefreshResearchGrade() {
    const auto& grades = settings->researchGrades;
    // The saved count is clamped to the tiers that exist: with four tiers, a count of 6 picks
    // index 3, and a negative one picks index 0.
    ResearchGrade.Set(grades[std::clamp(status->upgradesPurchased, 0, static_cast<int>(grades.size()) - 1)]);
}

} // namespace Project
