#pragma once

#include "app/localization/LocalizableText.h"
#include "screens/facilities/LocationElement.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Project {

class PriceButton;
class ProgressBar;
class StickyPriceButton;
struct DurationGrade;
struct SpotsGrade;

/// Sells the location's levels for as long as its button is held.
class LocationUpgradeLevel : public LocationElement {
public:
    void Describe(Fields& fields) override;

protected:
    void OnShow(const LocationPtr& location) override;
    void OnHide(TransitionMode mode) override;

    Handle<StickyPriceButton> priceButton;
};

/// The same, with the way to the next grade and what that will bring.
class LocationLevelPanel final : public LocationUpgradeLevel {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const LocationPtr& location) override;
    void UpdateValues(const LocationInstance& location);

    Handle<Text> currentLevel;
    Handle<Text> topLevel;
    Handle<Text> nextGradeLabel;
    Handle<Text> nextGradeReward;
    Handle<Image> coinPicture;
    Handle<ProgressBar> progressBar;
    Handle<SceneObject> finalState;
};

/// Sells more training spots, each tier from a certain level on.
class UpgradeEquipElement final : public LocationElement, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return {upgradeLevelFirst.LocalizationKeyValue()}; }

private:
    void OnShow(const LocationPtr& location) override;
    void OnHide(TransitionMode mode) override;
    void SetState(const SpotsGrade& grade);
    void SetSpots(int amount);

    Handle<StickyPriceButton> button;
    Handle<Text> equip;
    std::vector<Handle<Image>> equipCells;
    std::shared_ptr<Sprite> equipActive;
    std::shared_ptr<Sprite> equipDisabled;
    Handle<SceneObject> blockObject;
    Handle<Text> block;
    LocalizableText upgradeLevelFirst;
    Handle<SceneObject> finalState;
    LocationPtr locationInstance;
};

/// Sells shorter trainings, and for a group a shorter pause between them.
class UpgradeDurationElement final : public LocationElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const LocationPtr& location) override;
    void OnHide(TransitionMode mode) override;
    void SetState(const DurationGrade& grade);

    Handle<PriceButton> button;
    Handle<Text> duration;
    Handle<Image> sandglassFront;
    Handle<Image> sandglassFinal;
    Handle<Image> finalState;
    /// Only a group's element has the three that follow.
    bool isGroup = false;
    Handle<Text> cooldown;
    Handle<Image> cooldownFront;
    Handle<Image> cooldownFinal;
    LocationPtr locationInstance;
};

} // namespace Project
