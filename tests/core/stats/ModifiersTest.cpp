/*
 * Checks how modifiers change a stat, first by applying settings straight to stats and then
 * through an owner entity with modifier entities attached. LoadOwner links the two sides by entity
 * ids and then initializes them, after which a change of the base makes the stat's current value
 * be worked out again. The other tests cover removal of modifiers, choice of a timer by name and
 * the stored form of a stat.
 */
#include "core/stats/Modifiers.h"

#include "core/TimeTest.h"
#include "core/entities/References.h"
#include "core/serialization/RegisterAliases.h"

namespace Core {
namespace {

using enum ModificationRule;

struct Owner final : MainController {};
// An integer stat, set beside the float DurationStat to show where the two round differently.
struct Seats final : IntStat {};

class Modifiers : public Testing::TimeTest {
protected:
    // The aliases are registered before the blueprints that use them. Double and PlusFive build on
    // Modifier and add just their own rule, and the owner's limit of 100 is what the clamping test
    // relies on.
    Modifiers() {
        RegisterAlias<Owner>(Types(), TypeAlias::SampleProjectController);
        RegisterAlias<Seats>(Types(), TypeAlias::SampleZorritComponent);
        Define("Blueprints", R"({ "assets": {
            "Owner": { "type": "Blueprint", "TypeComponent": "SampleProjectController",
                       "InitializedComponent": { "initializedControllers": ["ModifiersController"] },
                       "DurationStat": { "baseValue": 10, "max": 100, "clampMax": true } },
            "Modifier": { "type": "Blueprint", "TypeComponent": "StatModifier", "StatIdComponent": { "statId": "DurationStat" },
                          "InitializedComponent": { "initializedControllers": ["NumericalModifierLogicController"] } },
            "Double": { "use": "Modifier", "NumericalModifierSettings": { "modificationRule": "Multiply", "multiplier": 2 } },
            "PlusFive": { "use": "Modifier",
                          "NumericalModifierSettings": { "modificationRule": "AddOrSubtractConstant", "constant": 5 } } } })");
    }

    /// An owner that comes out of a save with these modifiers.
    EntityPtr LoadOwner(std::initializer_list<const char*> blueprints) {
        // The owner is initialized and disabled once before the modifiers exist. Its second
        // Initialize, at the end, then meets references that are already in place, as after a
        // load.
        const auto created = ECF::CreateWithEntityBuilder("Owner");
        const EntityPtr owner = created->GetEntity().shared_from_this();
        created->Initialize();
        created->Disable();
        for (const char* blueprint : blueprints) {
            Entity& modifier = ECF::CreateWithEntityBuilder(blueprint)->GetEntity();
            // The link goes both ways: the modifier refers to the stat's owner, and the owner
            // lists the modifier. The order of the arguments becomes the order in which modifiers
            // apply.
            modifier.GetOrAdd<ReferencesComponent>()->references.push_back({TypeAlias::Stat, owner->Id()});
            EntityReferenceUtility::GetContextReferences(*owner, TypeAlias::StatModifier).Add(modifier.Id());
            modifier.GetMainController()->Initialize();
        }
        owner->GetMainController()->Initialize();
        return owner;
    }
};

// Integer results lose their fraction towards zero when multiplied: 7 * 0.25 = 1.75 gives 1, and
// -1.75 gives -1. Adding half the base of 10 to 15 gives 20 as a float but leaves the integer at
// 15, and adding -2.5 gives 12.5 against 13. A value too big for an integer stops at INT32_MAX.
TEST_F(Modifiers, RulesTreatFloatAndIntStatsDifferently) {
    struct Case {
        ModificationRule rule;
        float operand;
        int base, current;
        float asFloat;
        int asInt;
    };
    for (const Case& c : {Case{Multiply, 0.25f, 1, 7, 1.75f, 1},
                          {Multiply, 0.25f, 1, -7, -1.75f, -1},
                          {AddOrSubtractFromBase, 0.5f, 10, 15, 20, 15},
                          {AddOrSubtractConstant, -2.5f, 10, 15, 12.5f, 13},
                          {SetToValue, 1e20f, 10, 15, 1e20f, INT32_MAX}}) {
        NumericalModifierSettings settings;
        settings.modificationRule = c.rule;
        // One operand fills all three fields, so the table needs no column for each rule.
        settings.multiplier = settings.constant = settings.valueToSet = c.operand;
        DurationStat number;
        Seats whole;
        number.SetBase(c.base), number.SetCurrent(c.current);
        whole.SetBase(c.base), whole.SetCurrent(c.current);
        settings.Apply(number);
        settings.Apply(whole);
        EXPECT_EQ(number.Current(), c.asFloat) << EnumName(c.rule);
        EXPECT_EQ(whole.Current(), c.asInt) << EnumName(c.rule);
    }
}

TEST_F(Modifiers, ApplyInOrderWheneverTheClampedBaseChanges) {
    const EntityPtr owner = LoadOwner({"Double", "PlusFive"});
    const auto stat = owner->Get<DurationStat>();
    std::vector<float> published;
    owner->OnChanged<DurationStat>().Subscribe([&] { published.push_back(stat->Current()); });

    // A base of 20 gives 20 * 2 + 5 = 45; the other order would give 50. 150 is clamped to 100 and
    // gives 205, and setting 100 after that changes nothing, so nothing is published.
    for (const float base : {20, 150, 100}) stat->SetBase(base);
    EXPECT_THAT(published, testing::ElementsAre(45, 205));
    EXPECT_EQ(stat->Initial(), 10);

    const auto controller = owner->GetExistingController<ModifiersController>();
    // Both are kept here because their entities are checked after the controller has cancelled
    // them.
    const auto doubling = controller->AllModifiers[0], adding = controller->AllModifiers[1];
    // Without the doubling, 100 + 5 = 105 is published. Cancelling the rest brings back the bare
    // 100, and the repeated cancel publishes nothing.
    doubling->Disable();
    controller->CancelAllModifiersForStat(TypeAlias::DurationStat);
    controller->CancelAllModifiersForStat(TypeAlias::DurationStat);
    EXPECT_THAT(published, testing::ElementsAre(45, 205, 105, 100));
    EXPECT_TRUE(doubling->GetEntity().IsDestroyed() && adding->GetEntity().IsDestroyed());
}

TEST_F(Modifiers, GoWithTheirOwner) {
    // Disabling the owner must take its modifier entities out of the session, and without
    // complaints in the log.
    LoadOwner({"Double", "PlusFive"})->Disable();
    EXPECT_TRUE(General().GetEntitiesByType(TypeAlias::StatModifier).empty());
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(Modifiers, ATimerModifierFindsItsTimerByName) {
    Define("Slow",
           R"({ "type": "Blueprint", "TimerModifierSettings": { "modificationRule": "Multiply", "multiplier": 3 } })");
    const auto logic = General().CreateEntity("Slow")->GetOrCreateController<TimerModifierLogicController>();
    const auto stat = std::make_shared<TimersComponent>();
    // The wanted timer stands second, so choosing by position would change the wrong one. The
    // settings give no name, so DefaultTimer is the one found, and 2 * 3 = 6 also survives saving.
    stat->timers = {std::make_shared<Timer>("Other", 2), std::make_shared<Timer>("DefaultTimer", 2)};
    logic->ModifyStat(*stat);
    EXPECT_EQ(stat->timers[0]->Current(), 2);
    EXPECT_EQ(Reloaded(stat)->timers[1]->Current(), 6);
    // A stat that holds no timers is refused with an exception rather than skipped.
    EXPECT_ANY_THROW(logic->ModifyStat(*std::make_shared<DurationStat>()));
}

TEST_F(Modifiers, AStatsRecordHoldsItsValuesAndThenItsLimits) {
    Seats seats;
    seats.SetBase(1), seats.SetCurrent(2);
    // The limits are set after the values, and the stored current value stays 2 although min is 4,
    // since only the upper clamp is switched on.
    seats.min = 4, seats.max = 5, seats.clampMax = true;
    EXPECT_EQ(BytesOf(seats), (Bytes{0xA8, 0x61, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 5, 0, 0, 0, 1}));
}

} // namespace
} // namespace Core
