#pragma once

#include "app/localization/LocalizableText.h"
#include "core/blueprints/EntityBuilder.h"
#include "world/cities/CityType.h"
#include "world/money/BigNumber.h"

namespace Engine {
class Sprite;
}

namespace Project {

/// Which city this is. A blueprint gives the type's name alone.
class CityTypeComponent final : public ReadOnlyComponent {
public:
    void Read(const Node& node) override;

    CityType cityType = CityType::None;
};

/// Whether a city is ahead of the player, current or left behind.
class CityStatusComponent final : public SavedComponent {
public:
    explicit CityStatusComponent(CityStatus cityStatus = CityStatus::None, bool everLoaded = false)
        : cityStatus(cityStatus), everLoaded(everLoaded) {}

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    CityStatus cityStatus;
    bool everLoaded;
};

/// How a city looks, what it costs and how its guests spend their time.
class CitySettingsComponent final : public ReadOnlyComponent, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

    LocalizableText cityName;
    LocalizableText cityDescription;
    TemplateRef cityAsset;
    AssetRef<Sprite> cityPicture;

    // Until he gets there, Odysseus takes every city for Ithaca.
    LocalizableText ithacaName;
    LocalizableText ithacaDescription;
    AssetRef<Sprite> ithacaPicture;

    /// The price of moving here.
    BigNumber purchaseCost;
    /// Multiplies every price and fee.
    float incomeFactor = 1;
    /// The multiple that the player is told.
    int relativeIncomeFactor = 100;

    // Seconds: of a guest's workout, of the rest of the visit, and of the walk between two trainings.
    float workoutTime = 150;
    float overhead = 30;
    float pathTime = 25;
    /// The longest queue that a guest with a choice will join.
    int maxQueue = 0;

    /// Played on leaving, if there is one.
    BlueprintRef relocationScenario;
};

} // namespace Project
