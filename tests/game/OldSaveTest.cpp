/*
 * Checks that saves of older versions load, are brought up to date and can be played on.
 * WriteOldSave plays a new game to the wanted city, saves it, takes out the entities the old
 * version lacked and writes the file again under the old version number. The test then launches
 * from that file, compares the realm with its row in OldSaves, plays for a while and moves to the
 * next city. A last relaunch shows that the game now saves in its current version.
 */
#include "app/App.h"
#include "app/Game.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/SaveController.h"
#include "app/saves/SaveStates.h"
#include "app/session/GameState.h"
#include "app/session/SessionController.h"
#include "core/entities/Dimension.h"
#include "core/serialization/BinarySerializer.h"
#include "core/serialization/Versions.h"
#include "core/states/SequenceSSM.h"
#include "engine/platform/Files.h"
#include "game/GameTest.h"
#include "playtest/driver/Targets.h"
#include "playtest/player/Player.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "world/cities/City.h"
#include "world/cities/CityComponents.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationComponents.h"
#include "world/locations/LocationInstance.h"
#include "world/money/MoneyController.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

using testing::IsEmpty;
namespace fs = std::filesystem;

/// A save as an older version wrote it: without what came later.
struct OldSave {
    const char* name;
    // Major times 10000, plus minor times 100, plus build: 10512 stands for 1.5.12.
    int version;
    // Counts from 0, so it is also the number of cities completed before this one.
    int cityIndex;
    std::vector<const char*> lacks;
    /// The running track's level when it was saved.
    int runningLevel = 1;
};

// GoogleTest finds this function by its name and argument, and uses it to print the parameter in
// place of its raw bytes.
void PrintTo(const OldSave& save, std::ostream* out) {
    *out << save.name;
}

// The list comes by value, so the caller's own stays as it was and can serve as the base of
// another.
std::vector<const char*> Plus(std::vector<const char*> later, std::initializer_list<const char*> these) {
    later.insert(later.end(), these);
    return later;
}

// What each version brought, as blueprints of the realm.
const std::vector<const char*> SinceCarthage = {"Carthage", "Home"};
// Each list adds to the one above it, so an older save lacks more. The order of the lines matters:
// constants in one file are set up from top to bottom, and each needs the one before it filled.
const auto SinceStore = Plus(SinceCarthage, {"FoodTents"});
const auto SinceRiders = Plus(SinceStore, {"HorseRacing", "HorseRacingLocation", "Stable"});
const auto SinceHeroes = Plus(SinceRiders, {"Olympia", "Ithaca", "HeroesMechanic", "AdventuresMechanic"});
const auto SinceAthens = Plus(SinceHeroes, {"Athens", "Thermae", "ThermaeLocation"});

// The last value, where given, is the running level. Only the row with 30 has it; the others keep
// the default of 1.
const OldSave OldSaves[] = {
    {"BeforeAthensInCrete", 10203, 3, SinceAthens},
    {"BeforeAthensInDelphi", 10203, 1, SinceAthens},
    {"BeforeHeroes", 10512, 0, SinceHeroes},
    {"BeforeHeroesPastTheirCity", 10512, 2, SinceHeroes, 30},
    {"BeforeRiders", 11104, 2, SinceRiders},
    {"BeforeTheNewStore", 11300, 0, SinceStore},
    {"InCreteBeforeCarthage", 11401, 3, SinceCarthage},
};

constexpr int Coins = 4321;

class OldSaveTest : public Testing::GameTest, public testing::WithParamInterface<OldSave> {
protected:
    fs::path Autosave() const { return options.launch.dataFolder / "Saves" / "autosave.sav"; }

    /// A new game played up to the city of the save, saved, and then made over as the old version would have
    /// written it.
    void WriteOldSave(const OldSave& old) {
        LaunchIntoGame();
        while (Game::Realm().CurrentCityIndex() < old.cityIndex) ASSERT_NO_FATAL_FAILURE(Relocate(/*byScreen*/ false));
        const auto running = Game::City().LocationsController()->GetLocationInstance(LocationType::_01_Running);
        // Each upgrade is paid for, so the wallet is filled again every time round. The assertion
        // also ends the loop if an upgrade is refused, as the level would then stay where it is.
        while (running->Level.Value() < old.runningLevel) {
            SetCoins({1, NumberGrade::Vigintillions});
            ASSERT_TRUE(running->UpgradeLevel());
        }
        SetCoins(Coins);
        // The save has to be complete when this call returns, because the file is read straight
        // after.
        ASSERT_TRUE(SequenceSSM::CreateAndRun({State<CreateAutoSaveState>(false, true)})->IsCompleted());

        // These are objects of their own, read from the file, so destroying entities in them does
        // not touch the game that is still running.
        const auto [meta, state] = BinarySerializer::LoadFromFile<Entity, GameState>(Autosave());
        for (const char* id : old.lacks) {
            const EntityPtr entity = state->Realm1().GetEntityByBlueprint(id);
            // A blueprint that is not found would mean that the row no longer fits the game and
            // that nothing was taken out for it.
            ASSERT_TRUE(entity) << id;
            entity->Destroy();
        }
        // Heroes came with their mechanic.
        if (std::ranges::find(old.lacks, std::string_view("HeroesMechanic")) != old.lacks.end()) {
            for (const EntityPtr& hero : state->Realm1().GetEntitiesByType(TypeAlias::Hero)) hero->Destroy();
        }
        VersionComponent& version = *meta->Get<VersionComponent>();
        // For 10203 the three lines give 1, 2 and 3: the middle one is 102 % 100.
        version.major = old.version / 10000;
        version.minor = old.version / 100 % 100;
        version.build = old.version % 100;
        // The writer gets the old version as well, so the file's context agrees with the version
        // in the meta entity. Meta and state then follow in the order in which they were loaded.
        BinaryWriter writer({SerializationIntention::Clone, old.version});
        writer.Write(writer.Context());
        writer.WriteObject(meta.get());
        writer.WriteObject(state.get());
        Files::WriteWhole(Autosave(), std::span(writer.Written()));
        // Killed without Quit, which would give the running game a chance to save over the file
        // just written.
        Kill();
    }

    static void SetCoins(BigNumber amount) {
        // The wallet can only be changed by amounts, so it is emptied and then filled: from 10
        // coins to 4321 it spends 10 and adds 4321.
        MoneyController& wallet = Game::MoneyController();
        wallet.SpendMoney(wallet.MoneyLeft());
        wallet.AddMoney(amount);
    }

    /// Buys the next city, by its screen or straight away, and waits until the player is free in it.
    void Relocate(bool byScreen) {
        // Without its scenario the city has nothing scripted to play between the purchase and the
        // move.
        Game::City().GetEntity().Require<CitySettingsComponent>()->relocationScenario = {};
        const auto next = Game::Realm().NextCity();
        SetCoins(next->Settings().purchaseCost);
        if (byScreen) {
            Playtest::Hands hands(*game);
            ASSERT_TRUE(hands.Open(UiElementType::Relocation, "Cities"));
            ASSERT_TRUE(hands.Tap("Next") && hands.Tap("Buy"));
            hands.TapWhenItComes("Skip");
        } else {
            Game::Realm().PurchaseAndRelocate();
        }
        // Both ways of buying end here: the session has to be back in the game within 30 seconds,
        // and in the city that was next.
        ASSERT_TRUE(
            game->WaitUntil([] { return Game::SessionController().GetSessionState() == SessionState::InGame; }, 30));
        ASSERT_EQ(Game::FindCity(), next);
        SkipIntoGame();
    }

    static int Levels() {
        int levels = 0;
        for (const auto& location : Game::City().LocationsController()->Locations()) levels += location->Level.Value();
        return levels;
    }

    /// That the game runs on the save, in the city it was left in, and nothing was wrong with it.
    void ExpectLoaded(int cityIndex) {
        EXPECT_EQ(game->Errors(), 0);
        EXPECT_EQ(game->Exceptions(), 0);
        EXPECT_THAT(log.Take(), IsEmpty());
        for (const std::string& event : TakeDesignEvents()) EXPECT_FALSE(event.starts_with("Error:")) << event;
        EXPECT_EQ(Game::Realm().CurrentCityIndex(), cityIndex);
    }
};

TEST_P(OldSaveTest, LoadsPatchedAndPlaysOn) {
    const OldSave& old = GetParam();
    ASSERT_NO_FATAL_FAILURE(WriteOldSave(old));

    LaunchIntoGame();
    ExpectLoaded(old.cityIndex);
    // The file that loaded is kept as the backup; the guests have earned a little since.
    ASSERT_TRUE(App::AllSavesController().BackupSave());
    // The backup still bears the old version, which shows that the game came from the old file and
    // did not start anew.
    EXPECT_EQ(App::AllSavesController().BackupSave()->Version(), old.version);
    EXPECT_GE(Game::MoneyController().MoneyLeft(), BigNumber(Coins));

    Dimension& realm = Game::GameState().Realm1();
    for (const char* id : old.lacks) {
        // A city's own locations come with its first visit.
        if (std::string_view(id).ends_with("Location") && std::string_view(id) != "ThermaeLocation") continue;
        // The city at index 3 had been visited before this location existed, so loading has to add
        // it there. For a save from another city the check is left out.
        if (std::string_view(id) == "ThermaeLocation" && old.cityIndex != 3) continue;
        EXPECT_TRUE(realm.GetEntityByBlueprint(id)) << id;
    }
    const auto& cities = Game::Realm().Cities();
    ASSERT_EQ(cities.size(), 9u);
    // For a save in city 2, cities 0 and 1 are completed, 2 is active and 3 to 8 are locked, while
    // everLoaded holds for 0 to 2. City types count from 1, so city 0 has type 1.
    for (int i = 0; i < std::ssize(cities); ++i) {
        const CityStatus expected = i < old.cityIndex    ? CityStatus::Completed
                                    : i == old.cityIndex ? CityStatus::Active
                                                         : CityStatus::Locked;
        EXPECT_EQ(cities[i]->CityStatus(), expected) << cities[i]->ToString();
        EXPECT_EQ(cities[i]->GetEntity().Require<CityStatusComponent>()->everLoaded, i <= old.cityIndex);
        EXPECT_EQ(static_cast<int>(cities[i]->CityType()), i + 1);
    }
    EXPECT_EQ(Game::Realm().LocationArchetypes().size(), 10u);
    // Of the rows above, only BeforeAthensInCrete gets here. The location it gains must exist but
    // stay blocked by the city.
    if (old.cityIndex == 3 && old.version < 10300) {
        const auto thermae = Game::City().LocationsController()->GetLocationInstance(LocationType::_09_Thermae);
        ASSERT_TRUE(thermae);
        EXPECT_EQ(thermae->Status(), LocationAvailabilityStatus::BlockedByCity);
    }

    // The heroes come as soon as the player is where they would have come.
    if (old.runningLevel >= 30) {
        EXPECT_TRUE(Game::HeroesMechanic().Enabled().Value());
        EXPECT_EQ(std::ssize(Game::HeroesMechanic().Heroes.Items()), 3);
        EXPECT_TRUE(Playtest::FindTarget("GameView/Heroes"));
    }

    // Taken before playing, so that a higher sum shows the player could earn and buy on the loaded
    // save.
    const int levels = Levels();
    Playtest::Player(*game).Play(60);
    EXPECT_GT(Levels(), levels);
    if (Playtest::FindTarget("GameView/Heroes")) {
        game->Tap("GameView/Heroes");
        game->Wait(0.4);
        EXPECT_TRUE(game->IsShowing(UiElementType::HeroesAdventures));
    }
    // Done through the screen this time, so the purchase is also tried the way a player makes it.
    ASSERT_NO_FATAL_FAILURE(Relocate(/*byScreen*/ true));

    game->Quit();
    Kill();
    LaunchIntoGame();
    // One city further than the save, which shows that the move itself was saved.
    ExpectLoaded(old.cityIndex + 1);
    EXPECT_EQ(App::AllSavesController().AutoSave()->Version(), App::Version());
}

// The row's name becomes the end of the test's name, so names in the table must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Versions, OldSaveTest, testing::ValuesIn(OldSaves),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Project
