/*
 * Checks the life of controllers on entities: creation, first and later initialization, disabling,
 * links to scene objects, the message bus and the states that act on whole types. The traced
 * controllers write their callbacks to one shared text in Calls, and tests compare that text to
 * fix the order of calls. The fixture registers the classes under existing aliases and starts the
 * asset system, so blueprints can name them. A controller is created first and initialized in a
 * separate step, and Disable ends its subscriptions.
 */
#include "core/CoreTest.h"
#include "core/controllers/ECF.h"
#include "core/controllers/EntityBehaviour.h"
#include "core/controllers/EntityBus.h"
#include "core/controllers/EntityLogic.h"
#include "core/controllers/LifecycleStates.h"
#include "core/entities/SampleComponents.h"
#include "core/serialization/BinarySerializer.h"
#include "core/serialization/RegisterAliases.h"
#include "core/states/SequenceSSM.h"

using namespace Core;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The calls that the controllers below have had.
struct Calls final : Module {
    static void Note(std::string_view call) { (Use<Calls>().text += call) += ' '; }
    // Empties the text while returning it, so each comparison covers only the calls since the last
    // Take.
    static std::string Take() { return std::exchange(Use<Calls>().text, {}); }
    std::string text;
};

// Notes the call before passing it to the base, so an outer call stands ahead of the ones it
// causes: M.init comes before w.init. Name is a template argument so that one mixin can mark each
// controller with its own letter.
template <class Base, char Name>
struct Traced : Base {
    void Initialize() override { Trace("init"), Base::Initialize(); }
    void Disable() override { Trace("disable"), Base::Disable(); }
    void Trace(std::string_view call) { Calls::Note(fmt::format("{}.{}", Name, call)); }
};

struct Wallet final : Traced<EntityController, 'w'> {
    void OnAfterCreated() override { Trace("created"); }
    void OnAfterLoaded() override { Trace("loaded"); }
};
struct Extra final : Traced<EntityController, 'x'> {
    void OnAfterLoaded() override { Trace("loaded"); }
};
struct Statue final : Traced<EntityBehaviour, 's'> {};
struct Rule final : Traced<EntityLogic, 'r'> {};

struct Witness final : Component, IOnAfterCreatedCallbackReceiver, IOnAfterLoadedCallbackReceiver {
    void OnAfterCreated(Entity&) override { Calls::Note("c.created"); }
    void OnAfterLoaded(Entity&) override { Calls::Note("c.loaded"); }
};

struct City final : Traced<MainController, 'M'> {
    void PrimeInitialization() override { entity->GetOrCreateController<Wallet>(); }
    void OnBeforeCreated() override { Trace("creating"); }
    void OnBeforeLoaded() override { Trace("loading"); }
    void OnAfterCreated() override { Trace("created"); }
    void OnAfterLoaded() override { Trace("loaded"); }
    void FinishInitialization() override { Trace("finish"), PublishInitialized(); }
};

struct Guest final : MainController {
    void InitGameObject() override { entity->LinkGameObject(AssetSystem::GetAsset("Body")); }
    void FinishInitialization() override { Calls::Note(fmt::format("+{}", entity->Guid())); }
    void Disable() override {
        MainController::Disable();
        Calls::Note(fmt::format("-{}", entity->Guid()));
    }
};

class ControllerTest : public Testing::CoreTest {
protected:
    ControllerTest() {
        // City and Guest go under aliases of their own names; the others borrow existing ones.
        // Hero gets no class here, which makes Ghost the blueprint without a controller.
        RegisterAliases<City, Guest>(Types());
        RegisterAlias<Wallet>(Types(), TypeAlias::MoneyController);
        RegisterAlias<Extra>(Types(), TypeAlias::IncomeController);
        RegisterAlias<Statue>(Types(), TypeAlias::EntranceBehaviour);
        RegisterAlias<Rule>(Types(), TypeAlias::SampleProjectController);
        RegisterAlias<Witness>(Types(), TypeAlias::SampleZorritComponent);
        Define("Things", R"({ "assets": {
            "Body": {},
            "Walker": { "type": "Blueprint", "TypeComponent": "Guest", "InitializedComponent": "Custom" },
            "Ghost": { "type": "Blueprint", "TypeComponent": "Hero" },
            "Troy": { "type": "Blueprint", "TypeComponent": "City", "InitializedComponent": "LinkToExistingSceneObject",
                      "SceneObjectLinkComponent": { "typeAlias": "City", "number": 1 } } } })");
        StartAssetSystem();
    }

    Handle<SceneObject> BuildTroy() {
        auto object = Build(R"({ "SceneObjectLinkBehaviour": { "typeAlias": "City", "number": 1 },
                                 "children": [{ "Statue": {} }] })");
        // The refresh comes after the build, so that the new object's link is among those found.
        SequenceSSM::CreateAndRun({State<RefreshSceneObjectLinksState>()});
        return object;
    }
};

TEST_F(ControllerTest, InitializesAsCreatedOnceAndAsLoadedAfter) {
    std::vector<std::shared_ptr<City>> announced;
    EntityController::OnInitialized<City>().Subscribe([&](const auto& city) { announced.push_back(city); });
    const auto city = ECF::CreateWithNewEntity<City>();
    city->GetEntity().Add<Witness>();
    EXPECT_EQ(Calls::Take(), "");
    city->Initialize();
    EXPECT_EQ(Calls::Take(), "M.init w.init M.creating c.created w.created M.created M.finish ");
    EXPECT_EQ(city->GetEntity().GetOrInitController<Extra>(), city->GetEntity().GetOrInitController<Extra>());
    EXPECT_EQ(Calls::Take(), "x.init ");

    // A round trip through bytes keeps the mark of the first initialization, so the reloaded city
    // takes the loading path. Extra, though added later, now comes before Wallet.
    const auto loaded = BinarySerializer::LoadFromBytes<Dimension>(BinarySerializer::GetBytes({&General()}));
    const auto again = loaded->FirstMainController<City>();
    again->Initialize();
    EXPECT_EQ(Calls::Take(), "M.init x.init w.init M.loading c.loaded x.loaded w.loaded M.loaded M.finish ");
    EXPECT_THAT(announced, ElementsAre(city, again));
}

TEST_F(ControllerTest, DisablesByPriorityAndLeavesALinkedObjectInTheScene) {
    const auto object = BuildTroy();
    const auto city = ECF::CreateWithEntityBuilder<City>("Troy");
    Entity& entity = city->GetEntity();
    city->Initialize();
    entity.GetOrCreateController<Extra>();
    entity.CreateController(Rule());
    EXPECT_EQ(Entity::Of(*object).get(), &entity);
    EXPECT_EQ(entity.GetExistingController<Statue>(), object->GetInChildren<Statue>());

    city->OnPreDestroy().Subscribe([] { Calls::Note("preDestroy"); });
    Subscription::Open([] { Calls::Note("disposed"); }).AddTo(*city);
    Calls::Take();
    // The main controller goes first, then the bus message and the closing of subscriptions, then
    // logic, behaviour and the other controllers. The second Disable only leaves its own trace:
    // message and disposal do not happen twice.
    entity.Disable();
    city->Disable();
    EXPECT_EQ(Calls::Take(), "M.disable preDestroy disposed r.disable s.disable w.disable x.disable M.disable ");

    RunFrames();
    EXPECT_TRUE(object->IsActiveInHierarchy());
    EXPECT_FALSE(Entity::Of(*object));
    EXPECT_FALSE(entity.ExistingMainController());
    EXPECT_FALSE(entity.IsDestroyed());
    EXPECT_FALSE(Subscription::Open().AddTo(*city).IsActive());
}

TEST_F(ControllerTest, MayDisableItselfFromItsOwnCallback) {
    // Only a weak pointer is kept, so that expired() tells when the framework lets go of the
    // controller.
    std::weak_ptr<Guest> weak = ECF::CreateWithEntityBuilder<Guest>("Walker");
    Guest* guest = weak.lock().get();
    guest->Initialize();
    const auto body = guest->GameObject();
    Subject<> arrived;
    // Captures a raw pointer, since a shared one would let the subscription keep its own
    // controller alive.
    arrived.Subscribe([guest] { guest->Disable(), guest->DestroyEntity(); }).AddTo(*guest);

    arrived.Emit();
    // The controller outlives the callback that disabled it, and its release waits for the frames
    // to run. The last check shows that Body went back to the pool and is handed out again.
    EXPECT_FALSE(weak.expired());
    EXPECT_FALSE(arrived.HasSubscribers());
    RunFrames();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(AssetSystem::GetAsset("Body"), body);
}

TEST_F(ControllerTest, RefusalsAreLoggedAndChangeNothing) {
    Entity& troy = ECF::CreateWithEntityBuilder("Troy")->GetEntity();
    // No scene object exists yet, so this fails; after BuildTroy the same call works, and a second
    // object is refused while the first stays linked.
    EXPECT_FALSE(troy.LinkToExistingSceneObject());
    const auto object = BuildTroy();
    EXPECT_TRUE(troy.LinkToExistingSceneObject());
    EXPECT_FALSE(troy.LinkGameObject(SceneObject::Create("Second")));
    EXPECT_EQ(troy.GameObject(), object);

    const auto wallet = troy.GetOrCreateController<Wallet>();
    EXPECT_NE(troy.CreateController(TypeAlias::MoneyController), wallet);
    EXPECT_EQ(troy.GetExistingController<Wallet>(), wallet);
    troy.CreateController(TypeAlias::Guest);
    EXPECT_FALSE(troy.GetMainController<Guest>());

    EXPECT_FALSE(ECF::CreateWithEntityBuilder("Ghost"));
    EXPECT_EQ(General().EntitiesCount(), 1);
    const EntityPtr ghost = General().CreateEntity("Ghost");
    EXPECT_FALSE(ghost->GetMainController());
    EXPECT_FALSE(ghost->LinkToExistingSceneObject());
    EXPECT_THAT(log.Take(),
                ElementsAre("Нет объекта в сцене с id = 230047 для [Troy, City, General]", HasSubstr("уже связан с"),
                            HasSubstr("Контроллер типа Wallet уже есть"), HasSubstr("Уже есть IMainController"),
                            HasSubstr("не является типом Guest"), HasSubstr("Нет контроллера в фабрике"),
                            HasSubstr("Нет SceneObjectLinkComponent")));
}

TEST_F(ControllerTest, ExistingOrNewWantsAtMostOne) {
    // One call creates a city and the other finds it; with two in the dimension there is no single
    // answer, so it throws.
    EXPECT_EQ(ECF::CreateWithExistingOrNewEntity<City>(), ECF::CreateWithExistingOrNewEntity<City>());
    ECF::CreateWithNewEntity<City>();
    EXPECT_THROW(ECF::CreateWithExistingOrNewEntity<City>(), std::logic_error);
    EXPECT_THROW(ECF::SelectMainController(Entity()), std::logic_error);
}

TEST_F(ControllerTest, TheBusCarriesChangesUntilTheEntityIsDisabled) {
    const auto entity = std::make_shared<Entity>();
    General().AddEntity(entity);
    const auto component = entity->Add<TestComponent>();
    // Publishing with no listener must not create the bus controller.
    entity->PublishChanged(component);
    EXPECT_FALSE(entity->GetExistingController<RxController>());

    const auto note = [](const Changed<TestComponent>& change) {
        Calls::Note(std::to_string(change.component->testInt));
    };
    // Passing true also hands over the present component at once, giving the 0; the change to 1
    // then reaches both subscribers. AnotherTestComponent is not on the entity, so its
    // subscription stays silent.
    entity->OnChanged<TestComponent>(true).Subscribe(note);
    entity->OnChanged<TestComponent>().Subscribe(note);
    entity->OnChanged<AnotherTestComponent>(true).Subscribe([] { Calls::Note("other"); });
    // The entity has no main controller, so destroyable is null and the note is none; the second
    // function runs when the stream ends.
    entity->OnPreDestroy().Subscribe(
        [](const PreDestroy& message) { Calls::Note(message.destroyable ? "main" : "none"); },
        [] { Calls::Note("end"); });
    component->testInt = 1;
    entity->PublishChanged(*component);
    entity->Disable();
    entity->PublishChanged(component);
    EXPECT_EQ(Calls::Take(), "0 1 1 none end ");
    EXPECT_TRUE(entity->IsDestroyed());
    EXPECT_FALSE(Subscription::Open().AddTo(*entity).IsActive());
}

TEST_F(ControllerTest, StatesBringTypesUpAndDown) {
    const std::vector types{TypeAlias::Guest, TypeAlias::Hero, TypeAlias::City};
    for (int i = 0; i < 2; ++i) General().CreateEntity("Walker");
    ECF::CreateWithNewEntity<City>();

    // Strict mode stops at Hero, which has no entity: both guests are up by then, but City, listed
    // later, is not.
    const auto strict = SequenceSSM::CreateAndRun({State<InitMainControllersForEntityTypes>(true, types)});
    EXPECT_EQ(Calls::Take(), "+10000 +10001 ");
    EXPECT_EQ(strict->Error()->code, BrimbleErrors::NoEntityWithType);
    EXPECT_EQ(strict->Error()->message, "Hero, General");

    SequenceSSM::CreateAndRun({State<DisableAllControllersInDimension>(DimensionName::General)});
    EXPECT_EQ(Calls::Take(), "M.disable -10000 -10001 ");
    // Without strict, Hero is passed over and City is reached. The guests start again because
    // disabling their controllers left the entities in place.
    EXPECT_TRUE(SequenceSSM::CreateAndRun({State<InitMainControllersForEntityTypes>(false, types)})->IsCompleted());
    EXPECT_THAT(Calls::Take(), HasSubstr("+10000 +10001 M.init"));

    // The guests' entities go along with their controllers here, last one first. The new guest
    // gets id 10000 again because GameTemp counts its own ids.
    SequenceSSM::CreateAndRun({
        State<DisableMainControllersForEntityTypes>(&General(), true, std::vector{TypeAlias::Guest}),
        State<SetCurrentDimension>(DimensionName::GameTemp),
        State<InitOrCreate>(TypeAlias::Guest),
    });
    EXPECT_EQ(Calls::Take(), "-10001 -10000 +10000 ");
    EXPECT_THAT(General().GetEntitiesByType(TypeAlias::Guest), IsEmpty());
    EXPECT_EQ(host.FindDimension(DimensionName::GameTemp)->EntitiesCount(), 1);
}

} // namespace
