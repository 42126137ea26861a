/*
 * Enters the framework's types into one `Types` registry, group by group. `RegisterCore` is the
 * entry point and passes the same registry to each group. Types go in by one of three ways: with
 * an alias, plainly through `Add`, or under a name given on the spot.
 */
#include "core/Register.h"

#include "core/assets/AssetDatabase.h"
#include "core/assets/AssetPool.h"
#include "core/assets/AssetSystem.h"
#include "core/assets/AssetWarmUp.h"
#include "core/assets/AuthoringAssets.h"
#include "core/blueprints/EntityBuilder.h"
#include "core/boosts/Boost.h"
#include "core/controllers/EntityBus.h"
#include "core/entities/CoreComponents.h"
#include "core/entities/Dimension.h"
#include "core/entities/References.h"
#include "core/entities/SampleComponents.h"
#include "core/input/PointerTriggers.h"
#include "core/links/SceneObjectLinks.h"
#include "core/serialization/JsonSerializableBehaviour.h"
#include "core/serialization/RegisterAliases.h"
#include "core/serialization/Versions.h"
#include "core/signals/SignalEffects.h"
#include "core/states/StateComponents.h"
#include "core/stats/Modifiers.h"
#include "core/stats/ValueComponents.h"
#include "core/time/ServerTimeController.h"
#include "core/time/TimeComponents.h"
#include "core/time/TimeCounter.h"
#include "core/time/TimeSystem.h"

namespace Core {
namespace {

// Covers entities, their managers and the general components. The two `RegisterAliases` calls
// differ only in the types they list, the second being mostly components.
void RegisterEntities(Types& types) {
    RegisterAliases<Dimension, Entity, EntityId, EntityManager, EntityArgs, EntityReference, ComponentsStructure,
                    SerializationContext, PreDestroy, RxController, DisposableController, VersionsController>(types);
    RegisterAliases<TypeComponent, BlueprintComponent, InitializedComponent, NameComponent, DescriptionComponent,
                    PictureComponent, PrefabComponent, AddressableAssetComponent, LockComponent, ReferencesComponent,
                    MultiReferencesComponent, ObjectReferences, VersionComponent, SceneObjectLink,
                    SceneObjectLinkComponent, TestComponent, AnotherTestComponent>(types);
    // Registered under "Blueprint" rather than its class name, so a lookup has to use that name,
    // and changing it here would break such lookups.
    types.AddNamed<EntityBuilder>("Blueprint");
    types.Add<ProjectVersion, SceneInfoBehaviour, SceneObjectLinkBehaviour, SceneObjectId, SceneObjectEntityCreator,
              JsonSerializableBehaviour, ObservablePointerClickWithinThresholdTrigger, ObservableStickClickTrigger>();
}

// Lists the data that accompanies states, namely arguments, interruption and progress, and not the
// state classes themselves.
void RegisterStates(Types& types) {
    RegisterAliases<ProcessArgs, ProcessArgsComponent, InterruptionComponent, ProgressComponent>(types);
}

void RegisterTime(Types& types) {
    // These two live on scene objects, so they are added plainly, while the time data below goes
    // in by alias.
    types.Add<TimeCounter, ServerTimeController>();
    RegisterAliases<TimeSystem, SimpleTimer, DateTimeComponent, TimeSpanComponent, ElapsedTimeComponent, TimeInfo,
                    TimeSystemSettings>(types);
}

// Nothing in this group has an alias; a type that needs one belongs in a `RegisterAliases` call
// instead.
void RegisterAssets(Types& types) {
    types.Add<AssetSystem, AssetPool, GameAssetsDatabaseScriptableObject, AssetSystemInitializer,
              AssetBundleCacheCreator, AssetCacheCreator, AssetPoolCreator, AssetLabels, AssetInfoScriptableObject>();
}

// Values, timers and stats come first, then the modifiers that have settings and controllers of
// their own.
void RegisterStats(Types& types) {
    RegisterAliases<DurationStat, PriceFactorStat, UpgradeFactorStat, Timer, TimersComponent, IntValueComponent,
                    FloatValueComponent, StringValueComponent, StatIdComponent, IntMinMax>(types);
    RegisterAliases<ModifierComponent, NumericalModifierSettings, TimerModifierSettings, StatModifier,
                    ModifiersController, NumericalModifierLogicController, TimerModifierLogicController>(types);
}

void RegisterSignals(Types& types) {
    RegisterAliases<EntityPick, SignalsEffectsComponent, SignalsHandlerController>(types);
    // The handler and effects are added without aliases, unlike the signal types above.
    types.Add<RedirectToMainUIItemSignalHandler, SimpleEffectBehavior, ComplexEffectBehaviour, ExampleEffect>();
}

// Also holds the types for costs and purchases made inside the game, which have no group of their
// own.
void RegisterBoosts(Types& types) {
    RegisterAliases<ExpirationSettings, ExpirationStatusComponent, ExpirationController, BoostStatusComponent,
                    BoostController>(types);
    RegisterAliases<CostComponent, PurchaseStatusComponent, PurchaseReferenceComponent, StandardPurchaseStrategy>(
        types);
    // The alias is passed explicitly, whereas `RegisterAliases` is given nothing but the types.
    RegisterAlias<InGamePurchaseController>(types, TypeAlias::InGamePurchase);
}

} // namespace

// The groups can't be reached from outside, being in an unnamed namespace, so a new group takes
// effect only once it is called here.
void RegisterCore(Engine::Types& types) {
    RegisterEntities(types);
    RegisterStates(types);
    RegisterTime(types);
    RegisterAssets(types);
    RegisterStats(types);
    RegisterSignals(types);
    RegisterBoosts(types);
}

} // namespace Core
