/*
 * Sells a location's levels, training spots and shorter durations. In each element a click calls
 * an upgrade on the location and leaves the display alone. The location's reactive values then
 * change, and the subscriptions made in OnShow redraw price, progress and final state. The spots
 * and duration elements keep the location in a field from OnShow to OnHide, because their redraw
 * methods read it.
 */
#include "screens/facilities/LocationUpgradePanels.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PriceButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "screens/facilities/Units.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationInstance.h"

namespace Project {

void LocationUpgradeLevel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("priceButton", priceButton);
}

void LocationUpgradeLevel::OnShow(const LocationPtr& location) {
    priceButton->Show(location->UpgradeCost.Value());
    // The handler holds its own pointer to the location, so this class needs no field for it.
    priceButton->OnStickClick().UntilPurge(*this).Subscribe([location] { location->UpgradeLevel(); });
    location->UpgradeCost.UntilPurge(*this).Subscribe([this](BigNumber cost) { priceButton->SetPrice(cost); });
}

void LocationUpgradeLevel::OnHide(TransitionMode) {
    priceButton->Hide();
}

void LocationLevelPanel::Describe(Fields& fields) {
    LocationUpgradeLevel::Describe(fields);
    fields("currentLevel", currentLevel);
    fields("topLevel", topLevel);
    fields("nextGradeLabel", nextGradeLabel);
    fields("nextGradeReward", nextGradeReward);
    fields("coinPicture", coinPicture);
    fields("progressBar", progressBar);
    fields("finalState", finalState);
}

void LocationLevelPanel::OnShow(const LocationPtr& location) {
    // The base sets up the button first, and UpdateValues then decides whether its object stays
    // active.
    LocationUpgradeLevel::OnShow(location);
    // Level and grade are merged because the progress depends on both: the level moves within a
    // grade, and the grade sets the bounds.
    location->Level.AsUnit().Merge(location->CurrentGrade.AsUnit()).UntilPurge(*this).Subscribe([this, location] {
        UpdateValues(*location);
    });
}

void LocationLevelPanel::UpdateValues(const LocationInstance& location) {
    const LocationUpgrade& grade = location.CurrentGrade.Value();
    const int level = location.Level.Value();
    const bool isFinal = location.MaxLevelReached();

    currentLevel->Set(App::CommonLocalizationKeys().LevelShortLocalized(level));
    topLevel->Set(App::CommonLocalizationKeys().LevelShortLocalized(grade.finalLevel));
    // Progress counts from the start of the grade: level 16 in a grade that starts at 10 and has
    // 15 levels gives 6 / 15 = 0.4. The cast makes this a float division. At the maximum level the
    // bar is simply full.
    progressBar->SetValue(isFinal ? 1 : static_cast<float>(level - grade.startLevel) / grade.TotalLevels());
    nextGradeReward->Set(fmt::format("x{}", grade.nextGradePriceFactor));

    // The last grade has levels to buy, but no grade after it to promise.
    nextGradeLabel->SetEnabled(!grade.isFinal);
    nextGradeReward->SetEnabled(!grade.isFinal);
    coinPicture->SetEnabled(!grade.isFinal);
    // These two go by the maximum level and not by the last grade, so the button stays while the
    // last grade still has levels to sell.
    priceButton->Object().SetActive(!isFinal);
    finalState->SetActive(isFinal);
}

void UpgradeEquipElement::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("button", button);
    fields("equip", equip);
    fields("equipCells", equipCells);
    fields("equipActive", equipActive);
    fields("equipDisabled", equipDisabled);
    fields("blockObject", blockObject);
    fields("block", block);
    fields("upgradeLevelFirst", upgradeLevelFirst);
    fields("finalState", finalState);
}

void UpgradeEquipElement::OnShow(const LocationPtr& location) {
    // Must be set before the subscriptions below, since SetState and SetSpots read it.
    locationInstance = location;
    button->OnStickClick().UntilPurge(*this).Subscribe([this] { locationInstance->UpgradeTrainingSpots(); });
    location->EquipGrade.UntilPurge(*this).Subscribe([this](const SpotsGrade& grade) {
        SetState(grade);
        SetSpots(grade.spotsAmount);
    });
    // A new level can lift the block while the grade stays the same. The number of spots depends
    // on the grade alone, so SetSpots is not needed here.
    location->Level.Changes().UntilPurge(*this).Subscribe([this] { SetState(locationInstance->EquipGrade.Value()); });
}

void UpgradeEquipElement::OnHide(TransitionMode) {
    button->Hide();
    locationInstance = nullptr;
}

void UpgradeEquipElement::SetState(const SpotsGrade& grade) {
    // With a required level of 25, level 24 is blocked and level 25 is not. The last grade has no
    // next tier, so its required level is not looked at.
    const bool needsLevel = !grade.isFinal && locationInstance->Level.Value() < grade.nextRequiredLevel;
    blockObject->SetActive(needsLevel);
    if (needsLevel) {
        block->Set(upgradeLevelFirst.Localize() + " " +
                   App::CommonLocalizationKeys().LevelShortLocalized(grade.nextRequiredLevel));
    }
    // The last grade blocks the button as well as hiding it, and its price is left alone because
    // nothing follows.
    button->SetBlocked(needsLevel || grade.isFinal);
    if (!grade.isFinal) button->SetPrice(grade.nextUpgradeCost);
    button->Object().SetActive(!grade.isFinal);
    finalState->SetActive(grade.isFinal);
}

void UpgradeEquipElement::SetSpots(int amount) {
    // The last grade in the list sets how many spots the location can ever show. The list must not
    // be empty.
    const int possible = locationInstance->Archetype()->Upgrades().spotsGrades.back().spotsAmount;
    equip->Set(std::to_string(amount));
    // With 3 spots bought, 5 possible and 8 cells, the first three get the active sprite, the next
    // two the disabled one, and the last three are switched off.
    for (int i = 0; i < std::ssize(equipCells); ++i) {
        equipCells[i]->SetSprite(i < amount ? equipActive : equipDisabled);
        equipCells[i]->Object().SetActive(i < possible);
    }
}

void UpgradeDurationElement::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("button", button);
    fields("duration", duration);
    fields("sandglassFront", sandglassFront);
    fields("sandglassFinal", sandglassFinal);
    fields("finalState", finalState);
    // While isGroup is false, SetState returns before it touches the cooldown handles.
    fields.Optional("isGroup", isGroup);
    fields.Optional("cooldown", cooldown);
    fields.Optional("cooldownFront", cooldownFront);
    fields.Optional("cooldownFinal", cooldownFinal);
}

void UpgradeDurationElement::OnShow(const LocationPtr& location) {
    // SetState reads the counts and times from this field, so it is set before the subscription.
    locationInstance = location;
    button->OnStickClick().UntilPurge(*this).Subscribe([this] { locationInstance->UpgradeDuration(); });
    location->DurationGrade.UntilPurge(*this).Subscribe([this](const DurationGrade& grade) { SetState(grade); });
}

void UpgradeDurationElement::OnHide(TransitionMode) {
    button->Hide();
    locationInstance = nullptr;
}

void UpgradeDurationElement::SetState(const DurationGrade& grade) {
    button->SetBlocked(grade.isFinal);
    if (!grade.isFinal) button->SetPrice(grade.upgradeCost);
    button->Object().SetActive(!grade.isFinal);
    finalState->SetEnabled(grade.isFinal);

    // Serves both the sandglass and the cooldown pictures. Tier 2 of 5 upgrades fills the front
    // picture to 0.4, and at the last tier the full picture takes its place.
    const auto showTier = [&](Image& front, Image& full) {
        front.SetEnabled(!grade.isFinal);
        front.SetFillAmount(static_cast<float>(grade.tier) / locationInstance->DurationUpgradesCount());
        full.SetEnabled(grade.isFinal);
    };
    showTier(*sandglassFront, *sandglassFinal);
    // The times come from the location and not from the grade, so they are read anew at each
    // change of grade.
    duration->Set(SecondsText(locationInstance->TrainingDuration()));
    if (!isGroup) return;
    showTier(*cooldownFront, *cooldownFinal);
    cooldown->Set(SecondsText(locationInstance->GroupDelay()));
}

} // namespace Project
