/*
 * Checks what the game writes to disk and reads back: the application state, the autosave, manual
 * saves, the session record and the patches for old saves. Tests launch a game, let it save, then
 * read the result through the saves controller or the serializer. The patch test strips a fresh
 * autosave to make an old one, so the running game is the measure of a complete realm.
 */
#include "app/cycle/SessionTest.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/Patches.h"
#include "app/saves/SaveController.h"
#include "app/session/GameState.h"
#include "app/startup/ApplicationState.h"
#include "core/serialization/BinarySerializer.h"
#include "engine/platform/Files.h"
#include "world/cities/CityComponents.h"
#include "world/locations/LocationComponents.h"
#include "world/realm/RealmComponents.h"

using namespace Project;
using testing::Contains;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

using SavesTest = Testing::SessionTest;

TEST_F(SavesTest, AnUnreadableApplicationStateIsReplaced) {
    Files::WriteWhole(folder.Path() / "userData.dat", "rubbish");
    for (const bool isFirstLaunch : {true, false}) {
        Launch();
        // Matches turns the matcher into a plain bool, so one line expects the message on the
        // first launch and its absence on the second, when the file has been replaced.
        EXPECT_EQ(testing::Matches(Contains(StartsWith("Не удается загрузить ApplicationState")))(log.Take()),
                  isFirstLaunch);
        const auto state = BinarySerializer::LoadFromFile<ApplicationState>(App::UserDataPath());
        EXPECT_EQ(state->Application().GetEntitiesByType(TypeAlias::UserDataController).size(), 1u);
    }
}

TEST_F(SavesTest, FilesThatCannotBeWrittenStopNothing) {
    // A folder under the file's name makes every attempt to open it for writing fail, even for
    // root, which file permissions would not.
    fs::create_directories(folder.Path() / "userData.dat");
    fs::create_directories(SaveFile("autosave.sav"));
    Launch();
    EXPECT_TRUE(Cycle().IsSessionActive());
    EXPECT_FALSE(Autosave());
    EXPECT_FALSE(App::AllSavesController().PreferredAutoSave());

    fs::remove(SaveFile("autosave.sav"));
    EXPECT_TRUE(Autosave());
}

TEST_F(SavesTest, ManualSavesAreNamedByDateAndListedNewestFirst) {
    Launch();
    Autosave();
    // Puts the manual save later than the autosave, so that newest first has one right answer.
    game->Wait(2);
    SequenceSSM::CreateAndRun({State<CreateManualSaveState>()});
    AllSavesController& saves = App::AllSavesController();
    // Refreshing the list must not leave additional entities behind in Temp, so the count is taken
    // just before it.
    const int entities = App::ApplicationState().Temp().EntitiesCount();
    saves.RefreshSaves();
    EXPECT_EQ(App::ApplicationState().Temp().EntitiesCount(), entities);
    ASSERT_EQ(saves.SaveControllers().size(), 2u);
    EXPECT_THAT(saves.SaveControllers()[0]->FileName(), testing::MatchesRegex("2030-01-01 12-00-0. v1-16-0"));
    EXPECT_EQ(saves.SaveControllers()[1], saves.AutoSave());

    SequenceSSM::CreateAndRun({State<DeleteAutoSaveState>()});
    EXPECT_EQ(saves.AutoSave()->ReadSaveData().error->code, BrimbleErrors::NoSaveAtPath);
}

TEST_F(SavesTest, AnOldSessionRecordHasNoPlayTime) {
    Launch();
    const Bytes record = {1, 'a', 7, 0, 0, 0, 2, 0, 0, 0, 0x80, 0x96, 0x98, 0, 0, 0, 0, 0};
    // The same bytes are read under both versions: 10003 gives no play time and 10004 gives one
    // second, while the other fields come out alike.
    for (const auto& [version, seconds] : {std::pair(10003, 0), {10004, 1}}) {
        SessionStateComponent component;
        BinaryReader reader(record, {.version = version});
        component.LoadBinary(reader);
        EXPECT_EQ(component.sessionsCount, 7);
        EXPECT_EQ(component.sessionState, SessionState::None);
        EXPECT_EQ(component.TotalTimePlayed(), TimeSpan::FromSeconds(seconds));
    }
}

TEST_F(SavesTest, PatchesAddWhatAnOldSaveLacksOnce) {
    Launch();
    Autosave();
    const auto patches = Load<PatchesConfig>("PatchesConfig");
    // Reads the autosave again on each call, so the two old saves share nothing and patching one
    // can't help the other.
    const auto oldSave = [&](int currentCityIndex) {
        const auto state = App::AllSavesController().AutoSave()->ReadSaveData().gameState;
        for (const char* id : {"Athens", "Olympia", "Ithaca", "Carthage", "Home", "Thermae", "HorseRacing", "Stable",
                               "ThermaeLocation", "HeroesMechanic", "AdventuresMechanic"}) {
            if (const EntityPtr entity = state->Realm1().GetEntityByBlueprint(id)) entity->Destroy();
        }
        state->Realm1().FirstEntityOfType(TypeAlias::Realm)->Get<CitiesStatusComponent>()->currentCityIndex =
            currentCityIndex;
        return state;
    };

    const auto inCrete = oldSave(3);
    Dimension& realm = inCrete->Realm1();
    // A save of the current version gets nothing, even though Athens is missing from it.
    patches->PatchGameState(*inCrete, App::Version());
    EXPECT_FALSE(realm.GetEntityByBlueprint("Athens"));
    // The second run finds everything in place. A patch that didn't look first would add it twice,
    // and the count would exceed the running game's.
    for (int run = 0; run < 2; ++run) patches->PatchGameState(*inCrete, 10000);
    EXPECT_EQ(realm.EntitiesCount(), Game::GameState().Realm1().EntitiesCount());
    EXPECT_EQ(realm.GetEntityByBlueprint("Home")->Get<CityStatusComponent>()->cityStatus, CityStatus::Locked);
    EXPECT_EQ(realm.GetEntityByBlueprint("ThermaeLocation")->Get<LocationAvailabilityComponent>()->status,
              LocationAvailabilityStatus::BlockedByCity);

    // The current city matters: at index 2 Athens is added but ThermaeLocation is not, while index
    // 3 got both.
    const auto inSparta = oldSave(2);
    patches->PatchGameState(*inSparta, 10000);
    EXPECT_TRUE(inSparta->Realm1().GetEntityByBlueprint("Athens"));
    EXPECT_FALSE(inSparta->Realm1().GetEntityByBlueprint("ThermaeLocation"));
}

} // namespace
