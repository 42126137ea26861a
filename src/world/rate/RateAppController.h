#pragma once

#include "core/controllers/EntityController.h"
#include "core/entities/Component.h"
#include "core/time/DateTime.h"
#include "world/cities/CityType.h"
#include "world/money/BigNumber.h"

namespace Project {

/// The balance above which a player is doing well in a city.
struct RateConditionsInfo {
    void Describe(Fields& fields);

    CityType cityType = CityType::None;
    BigNumber moneyToOfferRateApp;
};

/// When the player is asked to rate the game.
class RateAppSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    TimeInterval timeSinceStartupTillOffering;
    std::vector<RateConditionsInfo> rateConditionsInfos;
};

/// Where the player has been asked, and whether they agreed.
class RateAppStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool IfRateOfferedInCity(CityType cityType) const;
    void AddCityToOfferedList(CityType cityType);

    bool isPlayerRatedApp = false;
    std::vector<CityType> citiesWhereRateWasOffered;
};

/// Asks for a rating at a calm moment when the player is doing well: once in a city, and never again after a yes.
class RateAppController final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    /// Opens the game's page in the store.
    void OnRateOfferAccepted();

private:
    void StartDelay();
    void StartObservingCitiesAndMoney();
    void WatchMoneyInCurrentCity();
    void LaunchOfferingProcess();
    void Offer();

    std::shared_ptr<RateAppSettings> rateAppSettings;
    std::shared_ptr<RateAppStatusComponent> rateAppStatusComponent;
    Subscription citiesSub;
    Subscription moneyInCurrentCitySub;
    Subscription noScreensSub;
};

} // namespace Project
