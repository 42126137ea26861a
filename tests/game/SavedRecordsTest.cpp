/*
 * Checks the type registry against the alias enum in both directions, then sends records through
 * the binary serializer. The second test plays a game far enough to fill many records, gathers the
 * live ones by alias from four dimensions, and adds one freshly made record per storable alias.
 * Each is written, read and written again. Equal bytes stand for equal records, so no class needs
 * a comparison of its own.
 */
#include "app/App.h"
#include "app/session/GameState.h"
#include "app/startup/ApplicationState.h"
#include "core/entities/Dimension.h"
#include "core/serialization/Binary.h"
#include "core/serialization/TypeRegistry.h"
#include "world/WorldTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

using testing::IsEmpty;

/// Aliases that name no class of this game: samples and test records of the framework, markers, and messages or
/// keys that are never made from their alias.
const std::set<TypeAlias> WithoutClass{
    TypeAlias::None,
    TypeAlias::Target,
    TypeAlias::Stat,
    TypeAlias::MovementController,
    TypeAlias::SampleProjectController,
    // An optional visitor that this game does without.
    TypeAlias::PatronAgent,
    TypeAlias::SampleZorritController,
    TypeAlias::AudioManager,
    TypeAlias::GradesSettingsComponent,
    TypeAlias::LevelComponent,
    TypeAlias::TrainingSpotsSettingsComponent,
    TypeAlias::DurationSettingsComponent,
    TypeAlias::SampleZorritComponent,
    TypeAlias::Unsorted,
    TypeAlias::NoneMax,
};

/// Records that hold the moment they were written.
const std::set<TypeAlias> Timed{TypeAlias::SessionStateComponent};

class SavedRecordsTest : public WorldTest {
protected:
    static const TypeRegistry& Registry() { return Use<TypeRegistry>(); }

    /// A game that has seen most of what can be saved: three cities, every location and gate of the last, and time.
    void PlayABit() {
        // The moves come first, because the locations and gates raised below are those of the city
        // that is current by then.
        for (int move = 0; move < 2; ++move) ASSERT_NO_FATAL_FAILURE(Relocate());
        BeRich();
        OpenUpTo(LocationType::_10_HorseRacing);
        for (const auto& location : Locations().Locations()) ASSERT_NO_FATAL_FAILURE(RaiseTo(*location, 30));
        for (const auto& gate : Game::EntranceZone().Entrances()) gate->Open();
        SpawnWalkIns(20);
        game->Wait(120);
    }

    /// Each saved record of every entity of the game and of the application, by its alias.
    static std::map<TypeAlias, std::vector<std::shared_ptr<Component>>> RecordsInPlay() {
        std::map<TypeAlias, std::vector<std::shared_ptr<Component>>> records;
        const Dimension* dimensions[] = {&Game::GameState().General(), &Game::GameState().Realm1(),
                                         &Game::GameState().Temp(), &App::ApplicationState().Application()};
        for (const Dimension* dimension : dimensions) {
            for (const auto& entity : dimension->GetAllEntities()) {
                entity->ForEachComponent([&](Component& component) {
                    const auto alias = component.GetTypeAlias();
                    const TypeRegistry::Entry* entry = Use<TypeRegistry>().Find(alias);
                    // The round trip skips read-only records as well, so gathering them would be
                    // of no use.
                    if (!entry || entry->isReadOnly) return;
                    // This shares ownership of the live component and copies nothing, so the test
                    // later writes the very objects of the running game.
                    records[alias].push_back(component.shared_from_this());
                });
            }
        }
        return records;
    }
};

TEST_F(SavedRecordsTest, EveryAliasHasItsClassAndEveryClassItsAlias) {
    int classes = 0;
    for (const TypeAlias alias : EnumValues<TypeAlias>()) {
        const TypeRegistry::Entry* entry = Registry().Find(alias);
        // A listed alias must stay without an entry. Once it gets a class, this fails until the
        // alias is taken off the list.
        if (WithoutClass.contains(alias)) {
            EXPECT_FALSE(entry) << EnumName(alias) << " has a class after all";
            continue;
        }
        if (!entry) {
            ADD_FAILURE() << EnumName(alias) << " has no class";
            continue;
        }
        ++classes;
        EXPECT_EQ(Registry().GetTypeAlias(*entry->type), alias) << EnumName(alias);
        if (entry->make) {
            EXPECT_EQ(entry->make()->GetTypeAlias(), alias) << EnumName(alias);
        }
        // Being storable implies having a make function: the round trip below calls it for each
        // storable alias that is not read-only.
        EXPECT_TRUE(!entry->isStorable || entry->make) << EnumName(alias) << " is saved but can't be made";
    }
    // An alias that arrives together with its class passes the loop unnoticed, so this total has
    // to be changed by hand with every class added or removed.
    EXPECT_EQ(classes, 207);
}

TEST_F(SavedRecordsTest, EverySavedRecordReadsBackAsItWasWritten) {
    ASSERT_NO_FATAL_FAILURE(PlayABit());
    auto records = RecordsInPlay();
    const SerializationContext context{.version = App::Version()};

    int inPlay = 0;
    int madeOnly = 0;
    for (const TypeAlias alias : EnumValues<TypeAlias>()) {
        const TypeRegistry::Entry* entry = Registry().Find(alias);
        if (!entry || !entry->isStorable || entry->isReadOnly) continue;
        // For an alias that is not in play, the index operator adds an empty list, so samples may
        // be empty here. The count has to come before the made record is pushed, or every alias
        // would pass for one in play.
        std::vector<std::shared_ptr<ITypeAlias>> samples(records[alias].begin(), records[alias].end());
        (samples.empty() ? madeOnly : inPlay) += 1;
        samples.push_back(entry->make());

        for (const auto& sample : samples) {
            SCOPED_TRACE(EnumName(alias));
            BinaryWriter first(context);
            ASSERT_NO_THROW(first.Write(sample));
            // The reader is asked only for the base type, so the bytes themselves have to tell it
            // which class to make.
            BinaryReader reader(first.Written(), context);
            std::shared_ptr<ITypeAlias> read;
            ASSERT_NO_THROW(read = reader.Read<std::shared_ptr<ITypeAlias>>());
            ASSERT_TRUE(read);
            EXPECT_EQ(read->GetTypeAlias(), alias);
            // Bytes left over would mean that reading took less than writing gave, and in a longer
            // stream whatever follows would be read from the wrong place.
            EXPECT_EQ(reader.BytesLeft(), 0u);
            // Timed records still have to pass the reading checks above; only the comparison of
            // bytes is spared them.
            if (Timed.contains(alias)) continue;
            BinaryWriter second(context);
            second.Write(read);
            EXPECT_EQ(second.Written(), first.Written());
        }
    }
    // Made records alone would get through the loop, so this floor proves that more than 30
    // aliases were also tried with values from play.
    EXPECT_GT(inPlay, 30);
    RecordProperty("recordsInPlay", inPlay);
    RecordProperty("recordsMadeOnly", madeOnly);
    EXPECT_THAT(log.Take(), IsEmpty());
}

} // namespace
} // namespace Project
