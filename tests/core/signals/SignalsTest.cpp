/*
 * Sends signals to entities built from small JSON blueprints and checks what their entries do in
 * reply, then checks how an entity pick finds its target and how it is stored. An entity's
 * reaction is read in two places: handlers of type Debug show up in the captured log, and visual
 * effects show up as children of the entity's scene object. Signals are answered inside
 * SendToInvoker, so the log can be read right after the call, while effects that end by themselves
 * need RunSeconds or RunFrames.
 */
#include "core/TimeTest.h"
#include "core/entities/References.h"
#include "core/signals/SignalEffects.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Picks nothing; the save test needs a strategy type that it can register, define as an asset and
// refer to by name.
struct Nobody final : EntityPickStrategy {
    EntityPtr PickEntity(const EntityFilter&) const override { return nullptr; }
};

class Signals : public Testing::TimeTest {
protected:
    // The id carries the current entity count, so a second call made while the first entity exists
    // defines a blueprint of its own. Braces are doubled because the JSON passes through
    // fmt::format.
    EntityPtr Reacting(std::string_view entries) {
        const std::string id = fmt::format("Reacting{}", General().EntitiesCount());
        Define(id, fmt::format(R"({{ "type": "Blueprint", "SignalsEffectsComponent": {{ "signalsEntries": [{}] }} }})",
                               entries));
        const EntityPtr entity = General().CreateEntity(id);
        entity->GetOrCreateController<SignalsHandlerController>();
        // EffectsOn counts the children of this object, so without the link it would have nothing
        // to count.
        entity->LinkGameObject(SceneObject::Create(id));
        return entity;
    }

    static void Refer(const EntityPtr& from, TypeAlias context, const EntityPtr& to) {
        from->GetOrAdd<ReferencesComponent>()->references.push_back({context, to->Id()});
    }

    static std::size_t EffectsOn(const EntityPtr& entity) { return entity->GameObject()->Children().size(); }
};

// Of the first four signals one matches the Debug entry: the first has the right context but a
// status outside Stop and Update, the second has the wrong context, and the last goes to an entity
// with no handler.
TEST_F(Signals, AnEntryAnswersOnlyItsContextAndStatuses) {
    const EntityPtr entity = Reacting(R"({ "context": "Start", "status": ["Stop", "Update"], "handlingType": "Debug" },
                                         { "context": "Fail", "handlingType": "None" })");
    Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Start);
    Signal::SendToInvoker(SignalContext::Finish, entity, SignalStatus::Stop);
    Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Stop);
    Signal::SendToInvoker(SignalContext::Start, std::make_shared<Entity>(), SignalStatus::Stop);
    EXPECT_THAT(log.Take(Log::Level::Info),
                ElementsAre("Пришел сигнал [[Start], [Stop от " + entity->ToString() + "]]"));
    // The Fail entry lists no status and still answers Start. Its handling type None has no
    // handler, and the exception reaches the sender.
    EXPECT_THROW(Signal::SendToInvoker(SignalContext::Fail, entity, SignalStatus::Start), std::out_of_range);
}

TEST_F(Signals, ARedirectReachesTheOtherEntityOnceEvenInACircle) {
    const EntityPtr first = Reacting(R"({ "context": "Start", "handlingType": "RedirectToEntity",
                                          "entityPick": { "pickType": "Reference", "refContext": "Target" } })");
    // The second entity both logs and redirects onwards, with no entityPick of its own. A single
    // log line shows that the signal isn't handled here again.
    const EntityPtr second = Reacting(R"({ "context": "Start", "handlingType": "Debug" },
                                         { "context": "Start", "handlingType": "RedirectToEntity" })");
    Refer(first, TypeAlias::Target, second);
    Signal::SendToInvoker(SignalContext::Start, first, SignalStatus::Start);
    EXPECT_THAT(log.Take(Log::Level::Info), SizeIs(1));
}

TEST_F(Signals, ATimedEffectReturnsToThePoolAfterItsGameTime) {
    Define("Puff", R"({ "SimpleEffectBehavior": { "hasReleaseTimer": true, "releaseAfter": 2 } })");
    const EntityPtr entity =
        Reacting(R"({ "context": "Start", "handlingType": "VisualEffect", "visualEffect": "Puff" })");
    Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Start);
    RunSeconds(1.9f);
    // One more second passes while game time stands still. The effect has then lived 1.9 of its 2
    // game seconds and must remain; the last 0.2 bring it to 2.1.
    Time().PauseTime();
    RunSeconds(1);
    EXPECT_EQ(EffectsOn(entity), 1u);
    Time().RunTime();
    RunSeconds(0.2f);
    EXPECT_EQ(EffectsOn(entity), 0u);
}

TEST_F(Signals, AComplexEffectStopsWithItsOwnContextOrWithTheSession) {
    Define("Aura", R"({ "ComplexEffectBehaviour": {} })");
    const EntityPtr entity = Reacting(
        R"({ "context": "Start", "status": "Start", "handlingType": "VisualEffect", "visualEffect": "Aura" })");
    Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Start);
    Signal::SendToInvoker(SignalContext::Finish, entity, SignalStatus::Stop);
    EXPECT_EQ(EffectsOn(entity), 1u);
    // The entry lists only Start, yet a Stop of the same context ends the effect it began. The
    // Finish signal before it, with the same Stop status, leaves the effect alone.
    Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Stop);
    EXPECT_EQ(EffectsOn(entity), 0u);

    Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Start);
    // No Stop is sent this time: closing the session has to remove the effect by itself.
    Time().Disable();
    RunFrames();
    EXPECT_EQ(EffectsOn(entity), 0u);
}

TEST_F(Signals, PicksFindOnlyLiveEntitiesThatTheFilterAccepts) {
    const EntityPtr context = Reacting(""), other = Reacting("");
    Refer(context, TypeAlias::Target, other);
    const auto byId = Reloaded(EntityPick{.pickType = PickType::EntityId, .entityId = other->Id()});
    const auto byReference = Reloaded(EntityPick{PickType::Reference, TypeAlias::Target});
    EXPECT_EQ(byId.PickEntity(context), other);
    EXPECT_EQ(byReference.PickEntity(context), other);
    // The reference is looked up on the entity passed in, and other holds no Target, so the result
    // is null rather than an error.
    EXPECT_FALSE(byReference.PickEntity(other));
    // The filter applies even when the pick is the context entity itself.
    EXPECT_FALSE(EntityPick{PickType::Context}.PickEntity(context, [](const Entity&) { return false; }));
    other->Destroy();
    EXPECT_FALSE(byId.PickEntity(context));
}

TEST_F(Signals, APickIsSavedWithOnlyWhatItsTypeNeeds) {
    Types().Add<Nobody>();
    Define("N", R"({ "type": "Nobody" })");
    const EntityPick pick{.pickType = PickType::Strategy, .strategy = Load<Nobody>("N")};
    Bytes bytes = BytesOf(pick);
    EXPECT_EQ(bytes, (Bytes{0xEE, 0x03, 5, 0, 0, 0, 1, 1, 'N'}));
    EXPECT_EQ(Reloaded(pick).strategy, pick.strategy);

    // The last byte is the asset's name, so N becomes X, which was not defined. An unknown
    // strategy gives a pick without one and a log line, whereas the changed byte below makes the
    // read throw.
    bytes.back() = 'X';
    EXPECT_FALSE(BinaryReader(bytes).Read<EntityPick>().strategy);
    EXPECT_EQ(log.Take().back(), "[X – стратегия поиска не добавлена в базу ассетов]");
    bytes[2] = 6;
    EXPECT_THROW(BinaryReader(bytes).Read<EntityPick>(), SerializationError);
}

} // namespace
} // namespace Core
