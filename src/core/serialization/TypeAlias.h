/*
 * Fixes the numbers that stand for classes in saves, and gives objects a way to report their own.
 * `RegisterAliases` ties a class to the enumerator that bears its name, `GetTypeAlias` goes from
 * an object to its number, and `TypeRegistry` goes from a number back to a class. Each value is
 * spelled out, so a new entry can be put anywhere without shifting the others, but it needs a
 * number that is still free and fits in 16 bits, at most 65535. `None` means "no alias" and can't
 * be registered.
 */
#pragma once

#include <cstdint>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Core {

// clang-format off
/// The number of every type that is saved, made by number or used as a key. Saves hold these: never change one.
NAMED_ENUM(TypeAlias, std::uint16_t,
    None = 0,
    // Core objects
    Dimension = 1000, Entity = 1001, EntityId = 1002, EntityManager = 1003, EntityArgs = 1004, EntityReference = 1005,
    EntityPick = 1006, ComponentsStructure = 1007, SerializationContext = 1008, PreDestroy = 1009,
    ApplicationState = 1010, GameState = 1011, Timer = 1012, TimeInfo = 1013, SceneInfo = 1014, Target = 1015,
    Stat = 1016, ProcessArgs = 1017,
    // Core controllers
    RxController = 3000, DisposableController = 3001, TimeSystem = 3002, VersionsController = 3003,
    ExpirationController = 3004, BoostController = 3005, InGamePurchase = 3006, StandardPurchaseStrategy = 3007,
    NumericalModifierLogicController = 3008, ModifiersController = 3009, StatModifier = 3010,
    TimerModifierLogicController = 3011, SignalsHandlerController = 3012, SessionController = 3013,
    GameCycleController = 3014, SceneController = 3015, MovementController = 3016, NavMeshSystem = 3017,
    UserDataController = 3018, AllSavesController = 3019, SaveController = 3020, LocalizationController = 3021,
    InAppsController = 3022,
    // Core components
    TypeComponent = 5000, BlueprintComponent = 5001, NameComponent = 5002, InitializedComponent = 5003,
    ReferencesComponent = 5004, MultiReferencesComponent = 5005, ObjectReferences = 5006, InterruptionComponent = 5007,
    VersionComponent = 5008, SceneObjectLink = 5009, DateTimeComponent = 5010, ElapsedTimeComponent = 5011,
    TimersComponent = 5012, TimeSystemSettings = 5013, ProcessArgsComponent = 5014, DescriptionComponent = 5015,
    LockComponent = 5016, PictureComponent = 5017, BoostStatusComponent = 5018, ModifierComponent = 5019,
    CostComponent = 5020, PurchaseStatusComponent = 5021, PurchaseReferenceComponent = 5022, FloatValueComponent = 5023,
    IntMinMax = 5024, IntValueComponent = 5025, StatIdComponent = 5026, StringValueComponent = 5027,
    NumericalModifierSettings = 5028, TimerModifierSettings = 5029, ProgressComponent = 5030,
    SignalsEffectsComponent = 5031, SessionStateComponent = 5032, SessionScenes = 5033, GameCycleComponent = 5034,
    SceneComponent = 5035, ExpirationSettings = 5036, ExpirationStatusComponent = 5037, SpeedComponent = 5038,
    SaveInfoComponent = 5039, EntitiesComponent = 5040, PrefabComponent = 5041, SceneObjectLinkComponent = 5042,
    TimeSpanComponent = 5043, AddressableAssetComponent = 5044,
    // Game controllers
    SampleProjectController = 10000, Realm = 10001, City = 10002, LocationInstance = 10003, Parking = 10004,
    FoodsTentMechanic = 10005, Guest = 10006, GuestGenerator = 10007, LocationArchetype = 10008,
    LocationsController = 10009, IndividualLocationBehaviour = 10010, MountBehaviour = 10011,
    LocationInputHandler = 10012, QueueController = 10013, GroupLocationBehaviour = 10014, Marketing = 10015,
    MoneyController = 10016, LockersRoom = 10017, LockersRoomBehaviour = 10018, EntranceZone = 10019, Entrance = 10020,
    EntranceBehaviour = 10021, FoodsTentMechanicBehaviour = 10022, GuestEquipmentController = 10023,
    GemsController = 10024, IncomeController = 10025, EquipmentController = 10026, OfflineIncomeController = 10027,
    GalleyWithGladiators = 10028, GalleyWithGladiatorsBehaviour = 10029, Scenario = 10030, Tutorial = 10031,
    PatronMechanicController = 10032, PatronMechanicBehaviour = 10033, PatronAgent = 10034, QuestsController = 10035,
    AdsController = 10036, MasterOfCoins = 10037, LambMechanic = 10038, LambMechanicBehaviour = 10039,
    VipCampaign = 10040, DoggoMechanic = 10041, DoggoMechanicBehaviour = 10042, HeroesMechanic = 10043, Hero = 10044,
    TrainingsController = 10045, Adventure = 10046, AdventuresMechanic = 10047, Stable = 10048,
    FastTrainingsPromotion = 10049,
    // Further game controllers
    SampleZorritController = 15000, AudioManager = 15001, RateAppController = 15002,
    // Game components
    TestComponent = 20000, AnotherTestComponent = 20001, RealmsComponent = 20002, RealmsStatusComponent = 20003,
    RealmEntitiesComponent = 20004, CitiesStatusComponent = 20005, RealmStatusComponent = 20006,
    CityStatusComponent = 20007, GuestsComponent = 20008, LocationsAvailabilityComponent = 20009, BigNumber = 20010,
    CityTypeComponent = 20011, LocationTypeComponent = 20012, LocationAvailabilityComponent = 20013,
    DurationStat = 20014, PriceFactorStat = 20015, UpgradeFactorStat = 20016, GradesSettingsComponent = 20017,
    InstanceStateComponent = 20018, LevelComponent = 20019, BigNumbersSettingsComponent = 20020,
    TrainingSpotsSettingsComponent = 20021, DurationSettingsComponent = 20022, ArchetypeStatusComponent = 20023,
    HorsesComponent = 20024, QueueSettingsComponent = 20025, BrandPrestigeSettings = 20026,
    MarketingCampaignsSettings = 20027, MarketingStatusComponent = 20028, MoneyStatusComponent = 20029,
    CommonLocalizationKeys = 20030, SimpleTimer = 20031, LockersRoomSettingsComponent = 20032,
    LockersRoomStatusComponent = 20033, EntranceStatusComponent = 20034, EntranceZoneSettingsComponent = 20035,
    EntranceSettingsComponent = 20036, FoodTentsSettings = 20037, ArchetypeSettingsComponent = 20038,
    GemsStatusComponent = 20039, OfflineIncomeSettings = 20040, OfflineIncomeStatusComponent = 20041,
    CitySettingsComponent = 20042, GalleyMechanicSettings = 20043, ScenarioStepsComponent = 20044,
    ScenarioStatusComponent = 20045, PatronMechanicSettings = 20046, ScenariosComponent = 20047,
    QuestsComponent = 20048, QuestsStatusComponent = 20049, QuestFoodsTentStatusComponent = 20050,
    AdsStatusComponent = 20051, AdsSettingsComponent = 20052, LambStatusComponent = 20053,
    LambSettingsComponent = 20054, LocationUpgradesComponent = 20055, VipCampaignSettingsComponent = 20056,
    VipCampaignStatusComponent = 20057, HeroesMechanicSettings = 20058, HeroesMechanicStatus = 20059,
    HeroSettingsComponent = 20060, HeroStatusComponent = 20061, AdventureAvailabilitySettings = 20062,
    AdventureSettings = 20063, AdventuresMechanicSettings = 20064, AdventuresStatusComponent = 20065,
    AdventuresStatisticsComponent = 20066, AdventureStatistics = 20067, AdventureStatusComponent = 20068,
    IncomeRewardStatusComponent = 20069, ArchetypeRewardStatusComponent = 20070, StableSettingsComponent = 20071,
    StableStatusComponent = 20072, TentsStatusComponent = 20073, TentStatus = 20074, FastTrainingsSettings = 20075,
    // Further game components
    SampleZorritComponent = 25000, RateAppStatusComponent = 25001, RateAppSettings = 25002,
    LocationSoundsComponent = 25003,
    // Markers
    Unsorted = 50000, NoneMax = 65535);
// clang-format on

/// An object whose class is registered under a type alias.
class ITypeAlias {
public:
    // The virtual members make the class polymorphic, so `typeid` and `dynamic_cast` on an
    // `ITypeAlias` see the real class of the object. The default `GetTypeAlias` rests on this: if
    // `VersionComponent` is registered under its own name, asking one through a base reference
    // looks up `VersionComponent` and returns 5008. The lookup is by exact class, so a class
    // derived from a registered one needs an alias of its own. `IBinarySerializable` inherits this
    // base virtually, and other bases that also bring it in should do the same, or an object would
    // hold two of them and the conversion to `ITypeAlias` would be ambiguous.
    virtual ~ITypeAlias() = default;

    /// Throws if the class is not registered.
    virtual TypeAlias GetTypeAlias() const;
};

} // namespace Core
