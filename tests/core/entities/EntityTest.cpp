/*
 * Tests entities and the dimensions that hold them: the sorted alias store, blueprints with
 * ancestors, JSON export and import, ids, copies and references. A dimension gives an added entity
 * an id from its own counter, and references reach entities by that id, so several tests destroy
 * or replace an entity and check that the old one no longer touches the new. The blueprints need
 * the asset system, which the fixture starts after defining them.
 */
#include "core/CoreTest.h"
#include "core/blueprints/EntityBuilder.h"
#include "core/entities/CoreComponents.h"
#include "core/entities/References.h"
#include "core/entities/SampleComponents.h"
#include "core/serialization/JsonSerializableBehaviour.h"
#include "engine/content/Content.h"

using namespace Core;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EntityTest : public Testing::CoreTest {
protected:
    EntityTest() {
        // Troy replaces two components of Town and inherits the rest. Loop is its own ancestor,
        // and Typo lists Entity, which is no component, for the failure tests.
        Define("Blueprints", R"({ "assets": {
            "Town": { "type": "Blueprint", "TypeComponent": "Realm", "NameComponent": "Town.Name",
                      "DescriptionComponent": "old", "TestComponent": { "testInt": 3 } },
            "Troy": { "type": "Blueprint", "ancestor": "Town", "TypeComponent": { "alias": "City" },
                      "DescriptionComponent": "new", "InitializedComponent": {} },
            "Loop": { "type": "Blueprint", "ancestor": "Loop" },
            "Typo": { "type": "Blueprint", "Entity": {} } } })");
        StartAssetSystem();
    }

    // The entity has no type, so those made here compete for the one unique slot of
    // TypeAlias::None.
    EntityPtr AddUnique() {
        auto entity = std::make_shared<Entity>();
        entity->isUnique = true;
        General().AddEntity(entity);
        return entity;
    }
};

TEST(TypeAliasCollectionTest, StaysSortedAndDoubles) {
    TypeAliasCollection<const char*> store(0);
    EXPECT_EQ(store.BinarySearch(TypeAlias::Entity), -1);
    for (const int alias : {50000, 5001, 5000, 20029}) store.Add(TypeAlias(alias), "first");
    EXPECT_THAT(store.Aliases(), ElementsAre(TypeAlias(5000), TypeAlias(5001), TypeAlias(20029), TypeAlias(50000)));
    // An absent alias gives the complement of its insertion point: 5002 belongs after 5000 and
    // 5001, at index 2. For the empty store that is ~0, or -1.
    EXPECT_EQ(store.BinarySearch(TypeAlias(5002)), ~2);

    EXPECT_THROW(store.Add(TypeAlias(5001), "second"), std::out_of_range);
    store.AddOrReplace(TypeAlias(5000), "second");
    EXPECT_STREQ(store.Get(TypeAlias(5000)), "second");
    // Replacing needs no room, so four entries still fit four places; the fifth doubles the
    // capacity, and shrinking below five entries is refused.
    EXPECT_EQ(store.Capacity(), 4);
    store.AddOrReplace(TypeAlias(1000), "fifth");
    EXPECT_EQ(store.Capacity(), 8);
    EXPECT_THROW(store.SetCapacity(4), std::out_of_range);
}

TEST_F(EntityTest, ABlueprintCopiesStateAndSharesSettings) {
    const EntityPtr troy = General().CreateEntity("Troy");
    const EntityPtr other = General().CreateEntity("Troy");
    EXPECT_EQ(troy->ToString(), "[Troy, City, General]");
    // Compares pointers: the name component is the very object of the ancestor blueprint, not a
    // copy, so a change to it would show in both. TestComponent is copied per entity, as the
    // change from 3 to 4 shows.
    EXPECT_EQ(troy->Get<NameComponent>(), EntityBuilder::Find("Town")->Get<NameComponent>());
    EXPECT_EQ(troy->Get<DescriptionComponent>()->description, "new");
    EXPECT_FALSE(troy->HasInstanceComponent(TypeAlias::NameComponent));

    troy->Get<TestComponent>()->testInt = 4;
    EXPECT_EQ(other->Get<TestComponent>()->testInt, 3);
    EXPECT_EQ(General().GetEntityByBlueprint("Troy"), troy);

    Entity bare;
    // Add does not attach a name component to an entity that has no blueprint.
    bare.Add<NameComponent>();
    EXPECT_FALSE(bare.Has<NameComponent>());
    EXPECT_THROW(bare.Require<TestComponent>(), std::runtime_error);
}

TEST_F(EntityTest, FaultyBlueprintsMakeNothing) {
    EXPECT_FALSE(General().CreateEntity("Atlantis"));
    EXPECT_THROW(General().CreateEntity("Loop"), ContentError);
    EXPECT_THROW(Use<Content>().Get("Typo"), ContentError);
    EXPECT_EQ(General().EntitiesCount(), 0);
}

TEST_F(EntityTest, ABlueprintExportsAndImportsItsJsonComponents) {
    const auto town = EntityBuilder::Find("Town");
    // Troy's type travels in the JSON, so an entity made from Town is a city afterwards.
    town->FromJson(EntityBuilder::Find("Troy")->ToJson());
    EXPECT_EQ(town->CreateEntity()->Type(), TypeAlias::City);

    town->FromJson(
        R"([{ "component": "AnotherTestComponent", "value": {} }, { "component": "TestComponent", "value": {} }])");
    EXPECT_THAT(log.Take(), ElementsAre("Town не содержит компонента AnotherTestComponent",
                                        "Компонент TestComponent не является json-сериализуемым"));
    EXPECT_THROW(town->FromJson(R"([{ "component": "Nonsense" }])"), SerializationError);
}

TEST_F(EntityTest, BehavioursExportAndImportJson) {
    struct Dial final : Behaviour, IJsonEngineComponent {
        std::string Id() const override { return "dial"; }
        std::string ToJson() const override { return json; }
        void FromJson(std::string_view text) override { json = text; }
        std::string json = R"({"at":1})";
    };
    const auto object = SceneObject::Create("Clock");
    const auto exporter = object->Add<JsonSerializableBehaviour>();
    const auto dial = object->Add<Dial>();
    // The exporter finds its neighbours when called, so Dial is included although it was added
    // later.
    const std::string exported = exporter->ToJson();
    dial->json = "{}";
    exporter->FromJson(exported);
    EXPECT_EQ(dial->json, R"({"at":1})");
    exporter->FromJson(R"([{ "id": "bell", "data": {} }])");
    EXPECT_THAT(log.Take(), ElementsAre("Clock – отсутствует компонент bell"));
}

TEST_F(EntityTest, DestroyingFreesTheUniqueSlotButNotTheId) {
    const EntityPtr first = AddUnique();
    EXPECT_THROW(AddUnique(), std::invalid_argument);
    EXPECT_THROW(General().AddEntity(first), std::invalid_argument);
    first->Destroy();
    const EntityPtr second = AddUnique();
    // Destroying twice must not touch the slot that now belongs to second. The refused additions
    // took no id, so second gets 10001.
    first->Destroy();

    EXPECT_EQ(second->Guid(), 10001);
    EXPECT_THAT(General().GetEntitiesByType(TypeAlias::None), ElementsAre(second));
    EXPECT_FALSE(first->Id().Resolve());
    EXPECT_EQ(second->Id().Resolve(), second);
}

TEST_F(EntityTest, AnEntityOfAClosedGameNeverReachesItsSuccessor) {
    const EntityPtr old = General().CreateEntity("Troy");
    // The fresh dimension starts its ids again, so old and successor have equal ids; what old does
    // must not be resolved through that id to successor.
    host.dimensions[DimensionName::General] = std::make_shared<Dimension>(DimensionName::General);
    const EntityPtr successor = General().CreateEntity("Troy");
    ASSERT_EQ(old->Id(), successor->Id());

    int heard = 0;
    successor->OnPreDestroy().Subscribe([&] { ++heard; });
    old->Disable();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(General().EntitiesCount(), 1);
    EXPECT_FALSE(Subscription::Open().AddTo(*old).IsActive());
}

TEST_F(EntityTest, ACopyInAnotherDimensionStartsAfresh) {
    // Moves troy to id 10001, so that the copy's 10000 shows an id given by the target dimension.
    General().CreateEntity("Town");
    const EntityPtr troy = General().CreateEntity("Troy");
    troy->Get<InitializedComponent>()->firstTimeInitialization = false;

    const EntityPtr copy = DimensionsUtility::CopyToDimension(*troy, DimensionName::GameTemp);
    EXPECT_EQ(copy->Id(), (EntityId{10000, DimensionName::GameTemp}));
    EXPECT_TRUE(copy->Get<InitializedComponent>()->firstTimeInitialization);
    EXPECT_EQ(copy->Get<NameComponent>()->Name(), "Town.Name");

    EXPECT_FALSE(DimensionsUtility::CopyToDimension(*troy, DimensionName::General));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("исходная сущность уже там")));
    EXPECT_FALSE(DimensionsUtility::FindDimension(DimensionName::Test));
    EXPECT_THROW(DimensionsUtility::FindDimension(DimensionName::None), std::invalid_argument);
}

TEST_F(EntityTest, ReferencesFollowLiveEntities) {
    const EntityPtr troy = General().CreateEntity("Troy");
    const EntityPtr town = General().CreateEntity("Town");
    EXPECT_FALSE(EntityReferenceUtility::GetRef(*troy, TypeAlias::Target));
    troy->Add<ReferencesComponent>()->references = {{TypeAlias::Target, town->Id()}};
    EXPECT_EQ(EntityReferenceUtility::GetRef(*troy, TypeAlias::Target), town);
    town->Destroy();
    EXPECT_FALSE(EntityReferenceUtility::GetRef(*troy, TypeAlias::Target));

    EntityIdSet& ids = EntityReferenceUtility::GetContextReferences(*troy, TypeAlias::Stat);
    // The ids reference must survive the growth of the store while the other contexts are added;
    // otherwise the Add below would write to memory already given up.
    for (int other = 1; other < 100; ++other) EntityReferenceUtility::GetContextReferences(*troy, TypeAlias(other));
    ids.Add(town->Id());
    EXPECT_TRUE(
        EntityReferenceUtility::GetContextReferences(*troy->CreateEntity(), TypeAlias::Stat).Contains(town->Id()));
}

} // namespace
