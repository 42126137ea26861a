/*
 * Enters the world's controllers, components, behaviours and other types in the registry passed
 * in. RegisterWorld is the one way in: it hands the same Types to five helpers, one for each area,
 * and they share nothing else. The helpers sit in an unnamed namespace, so no other source file
 * can register one area alone. Within a helper, a controller tends to share a RegisterAliases call
 * with its settings and status components, while types without such companions go through Add.
 */
#include "world/Register.h"

#include "core/serialization/RegisterAliases.h"
#include "world/cities/City.h"
#include "world/cities/CityBehaviour.h"
#include "world/cities/IncomeController.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceBehaviour.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/GradeBehaviour.h"
#include "world/locations/GroupLocationBehaviour.h"
#include "world/locations/IndividualLocationBehaviour.h"
#include "world/locations/InputHandlers.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationInstance.h"
#include "world/locations/RacingDecorStateBehaviour.h"
#include "world/lockers/LockerSection.h"
#include "world/lockers/LockersRoom.h"
#include "world/lockers/LockersRoomBehaviour.h"
#include "world/marketing/Marketing.h"
#include "world/money/AdsController.h"
#include "world/money/BigNumbersTools.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/money/MoneySteps.h"
#include "world/money/OfflineIncomeController.h"
#include "world/pets/Pets.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/promotions/GalleyWithGladiators.h"
#include "world/promotions/Patron.h"
#include "world/quests/QuestKinds.h"
#include "world/quests/QuestsController.h"
#include "world/queues/QueueController.h"
#include "world/rate/RateAppController.h"
#include "world/realm/Realm.h"
#include "world/spots/GroupSpot.h"
#include "world/spots/RacingTraningSpot.h"
#include "world/spots/SimpleTrainingSpot.h"
#include "world/tents/FoodsTentBehaviour.h"
#include "world/tents/FoodsTentMechanic.h"
#include "world/vip/VipCampaign.h"

namespace Project {
namespace {

void RegisterMoney(Types& types) {
    RegisterAliases<BigNumber, BigNumbersSettingsComponent>(types);
    RegisterAliases<MoneyController, MoneyStatusComponent, GemsController, GemsStatusComponent>(types);
    // The lamb's settings and status components are entered here beside MasterOfCoins, while
    // LambMechanic and LambBehaviour are entered in RegisterSideMechanics. Whoever adds or removes
    // something of the lamb's has to look in both places.
    RegisterAliases<MasterOfCoins, LambSettingsComponent, LambStatusComponent, IncomeRewardStatusComponent>(types);
    RegisterAliases<AdsController, AdsSettingsComponent, AdsStatusComponent>(types);
    RegisterAliases<OfflineIncomeController, OfflineIncomeSettings, OfflineIncomeStatusComponent>(types);
    types.Add<BigNumbersCalculator, EnsurePlayerHasEnoughMoney, CheckLambStep, GrantMoneyForHeraldsCampaign,
              EnoughMoneyTrigger, EnoughMoneyForRelocation>();
}

// Besides the realm and the city, this group holds the three controllers that City::OnSceneLoaded
// asks its entity for: locations, fast trainings and income. The fourth that a city uses,
// MoneyController, is entered in RegisterMoney.
void RegisterRealm(Types& types) {
    RegisterAliases<Realm, RealmsComponent, RealmsStatusComponent, RealmStatusComponent, RealmEntitiesComponent,
                    CitiesStatusComponent>(types);
    RegisterAliases<City, CityTypeComponent, CityStatusComponent, CitySettingsComponent>(types);
    RegisterAliases<IncomeController, LocationsController, FastTrainingsPromotion, FastTrainingsSettings>(types);
    types.Add<CityBehaviour>();
}

void RegisterLocations(Types& types) {
    RegisterAliases<LocationArchetype, LocationTypeComponent, LocationUpgradesComponent, ArchetypeSettingsComponent,
                    ArchetypeStatusComponent, ArchetypeRewardStatusComponent>(types);
    // Two of these names differ by one letter. LocationsAvailabilityComponent is the city's whole
    // table, and LocationAvailabilityComponent is a single row of it, which City::CreateLocations
    // adds to each location it makes.
    RegisterAliases<LocationInstance, LocationsAvailabilityComponent, LocationAvailabilityComponent,
                    InstanceStateComponent>(types);
    RegisterAliases<IndividualLocationBehaviour, GroupLocationBehaviour, LocationInputHandler>(types);
    types.Add<IndividualGradeBehaviour, DecorStateBehaviour, RacingDecorStateBehaviour, SplinePathEndsSetter,
              GenericInputHandler>();
    types.Add<SimpleTrainingSpot, ArcheryTrainingSpot, RacingTraningSpot, GroupSpot, IndividualTrainingSpot>();
}

// Marketing, the lockers room, the entrance zone and the entrance share their names with aliases
// that PrepareCurrentCityState initializes in the Realm1 dimension.
void RegisterFacilities(Types& types) {
    RegisterAliases<QueueController, QueueSettingsComponent, Parking>(types);
    RegisterAliases<EntranceZone, EntranceZoneSettingsComponent, Entrance, EntranceSettingsComponent,
                    EntranceStatusComponent, EntranceBehaviour>(types);
    RegisterAliases<LockersRoom, LockersRoomSettingsComponent, LockersRoomStatusComponent, LockersRoomBehaviour>(types);
    types.Add<LockerSection, LockerSectionState, Locker>();
    RegisterAliases<Marketing, BrandPrestigeSettings, MarketingCampaignsSettings, MarketingStatusComponent>(types);
}

// The galley, patron, tent, lamb, doggo and quests controllers entered here are among those that
// EnableMechanicState switches on once a city is up.
void RegisterSideMechanics(Types& types) {
    RegisterAliases<GalleyWithGladiators, GalleyMechanicSettings, GalleyWithGladiatorsBehaviour>(types);
    RegisterAliases<PatronMechanicController, PatronMechanicSettings, PatronMechanicBehaviour>(types);
    RegisterAliases<FoodsTentMechanic, FoodTentsSettings, TentsStatusComponent, TentStatus, FoodsTentMechanicBehaviour>(
        types);
    RegisterAliases<LambMechanic, LambMechanicBehaviour, DoggoMechanic, DoggoMechanicBehaviour>(types);
    types.Add<FoodsTentBehaviour, FoodTentForceReady, LambBehaviour, DoggoBehaviour>();
    RegisterAliases<VipCampaign, VipCampaignSettingsComponent, VipCampaignStatusComponent>(types);
    RegisterAliases<RateAppController, RateAppSettings, RateAppStatusComponent>(types);
    // The quests' own record of the foods tent belongs to this call, not to the tent's call above.
    RegisterAliases<QuestsController, QuestsComponent, QuestsStatusComponent, QuestFoodsTentStatusComponent>(types);
    types.Add<LocationLevelUpgrade, TrainingSpotsUpgrade, PurchaseLocation, OpenEntrances, UpgradeEntrance,
              CollectFoodsTentIncome, Relocation>();
}

} // namespace

// A new helper has to be called from here, or its types stay out of the registry. The helpers
// return nothing, so none of them receives a result from the one before.
void RegisterWorld(Types& types) {
    RegisterMoney(types);
    RegisterRealm(types);
    RegisterLocations(types);
    RegisterFacilities(types);
    RegisterSideMechanics(types);
}

} // namespace Project
