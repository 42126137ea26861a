/*
 * Puts the game through hard conditions: a process killed in mid-save, no room on the disk, a
 * folder without write permission, corrupted saves, a changed clock and long play. Most tests note
 * the gems or the file's bytes, do the damage, load again and compare. Saves that may be killed or
 * need other rights run in a forked child, which shares the files but not the memory, so the
 * parent learns the outcome only from the disk.
 */
#include <malloc.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "app/App.h"
#include "app/cycle/GameCycleController.h"
#include "app/session/GameState.h"
#include "app/session/SessionController.h"
#include "core/entities/Dimension.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestGenerator.h"
#include "world/WorldTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"
#include "world/money/GemsController.h"
#include "world/money/OfflineIncomeController.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// What the game must come through. LAURELS_FULL_SIZE=1 runs the long tests at their full length.
class EnduranceTest : public WorldTest {
protected:
    // Only whether the variable is set counts, not its value.
    static int Size(int usual, int full) { return std::getenv("LAURELS_FULL_SIZE") ? full : usual; }

    // Leaves a city with everything open and upgraded as far as it goes. The loops with empty
    // bodies rely on each upgrade returning false at its limit or when it can't be paid, so BeRich
    // comes before them.
    void BuildTheLastCity() {
        while (Game::Realm().NextCity()) ASSERT_NO_FATAL_FAILURE(Relocate());
        BeRich();
        OpenUpTo(LocationType::_10_HorseRacing);
        for (const auto& location : Locations().Locations()) {
            RaiseTo(*location, 200);
            while (location->UpgradeTrainingSpots()) {
            }
        }
        for (const auto& gate : Game::EntranceZone().Entrances()) gate->Open();
        while (Game::LockersRoom().Upgrade()) {
        }
        while (Game::Marketing().UpgradeBrandPrestige()) {
        }
        game->Step(3);
        SkipIntoGame();
    }

    // Saves as a player would cause it, by switching away from the game, and then gives the focus
    // back so that play can go on.
    static void Save() {
        Use<Application>().SetFocused(false);
        Use<Application>().SetFocused(true);
    }

    /// Saves in a copy of this process, which is killed as it enters or leaves its nth system call.
    /// False if it finished first.
    static bool SaveUntilKilled(int stops) {
        const pid_t child = fork();
        if (child == 0) {
            // The child stops itself first, so the parent has hold of it before Save begins. If
            // tracing is refused, Save is skipped and the child simply exits.
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) Save();
            // Leaves at once, without the test framework's cleanup or the exit handlers copied
            // from the parent.
            _exit(0);
        }
        // Each stop seen uses up one of `stops`. With 0 the child dies at its own SIGSTOP, before
        // saving; each number higher lets it run to one more entry into or return from a system
        // call.
        for (int status = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status); --stops) {
            // The second waitpid collects the killed child, so none pile up over the many rounds,
            // and its writes are over before the parent reads the files.
            if (stops == 0) return kill(child, SIGKILL) == 0 && waitpid(child, &status, 0) == child;
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        }
        return false;
    }

    fs::path SaveFile(const char* name) const { return options.launch.dataFolder / "Saves" / name; }
    static int Gems() { return Game::GemsController().GemsLeft(); }
};

TEST_F(EnduranceTest, KilledAtAnyStepOfASaveItKeepsTheOldSaveOrTheNew) {
    Save();
    int stops = 0;
    // Moves the kill one stop further each round until the child finishes by itself. The new gem
    // reaches the disk only through the child, so after the launch the count tells which save
    // survived: with 5 saved, 5 or 6 is right.
    for (bool killed = true; killed; ++stops) {
        const int saved = Gems();
        Game::GemsController().AddGems(1);
        killed = SaveUntilKilled(stops);
        LaunchIntoGame();
        ASSERT_THAT(Gems(), testing::AnyOf(saved, saved + 1)) << "stop " << stops;
        ASSERT_THAT(log.Take(), IsEmpty()) << "stop " << stops;
    }
    // One round means that even the kill at the first stop failed, so no save was interrupted and
    // the test has shown nothing.
    if (stops == 1) GTEST_SKIP() << "This system doesn't let one process trace another";
}

TEST_F(EnduranceTest, AFullDiskKeepsTheLastSave) {
    Game::GemsController().AddGems(100);
    Save();
    const int saved = Gems();
    Game::GemsController().AddGems(1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the present save's size, so a new one can't be written whole. Only the soft limit
    // drops; the hard one stays, which allows the usual limit to be restored.
    const rlimit full{fs::file_size(SaveFile("autosave.sav")) / 2, usual.rlim_max};
    // Going over the limit raises this signal, which by default ends the process. Ignored, it lets
    // the write fail with an error that the game has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("autosave.sav")));

    LaunchIntoGame();
    EXPECT_EQ(Gems(), saved);
}

TEST_F(EnduranceTest, AFolderThatCannotBeWrittenKeepsTheLastSave) {
    Game::GemsController().AddGems(100);
    Save();
    const int saved = Gems();
    const auto good = Files::ReadBytes(SaveFile("autosave.sav"));
    Game::GemsController().AddGems(1);

    // Permissions don't hold back an administrator, so the save is made in a copy of this process that is not one.
    fs::permissions(SaveFile(""), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const pid_t child = fork();
    if (child == 0) {
        // Exit code 2 marks a child that couldn't give up its rights, so the assertion below fails
        // rather than pass a save made as an administrator.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        Save();
        _exit(0);
    }
    // If waitpid fails, -1 stays here, which doesn't read as a normal exit.
    int status = -1;
    waitpid(child, &status, 0);
    // Given back before the assertions, so a failure doesn't leave the folder locked.
    fs::permissions(SaveFile(""), fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Files::ReadBytes(SaveFile("autosave.sav")), good);

    LaunchIntoGame();
    EXPECT_EQ(Gems(), saved);
    // Saving must work again once the folder can be written.
    Game::GemsController().AddGems(1);
    Save();
    LaunchIntoGame();
    EXPECT_EQ(Gems(), saved + 1);
}

TEST_F(EnduranceTest, AMutatedLateSavePlaysOrFallsBackToTheBackup) {
    BuildTheLastCity();
    Save();
    const auto good = Files::ReadBytes(SaveFile("autosave.sav"));
    // A fixed seed, so a failing round meets the same change when run again.
    Random random(7);

    for (int round = 0, rounds = Size(60, 10'000); round < rounds; ++round) {
        auto bytes = good;
        // The header's version is left alone: a save from the future rightly stops the game.
        const int at = random.Range(16, static_cast<int>(bytes.size()));
        // 0 cuts the file at `at`, 1 drops that byte, 2 sets it to 0xFF, 3 adds one, wrapping from
        // 255 to 0, and the rest put in a random byte.
        const int kind = random.Range(0, 8);
        if (kind == 0) bytes.resize(at);
        if (kind == 1) bytes.erase(bytes.begin() + at);
        if (kind >= 2) bytes[at] = kind == 2 ? 0xFF : kind == 3 ? bytes[at] + 1 : random.Next();
        SCOPED_TRACE(fmt::format("round {}: change {} at byte {}", round, kind, at));
        Files::WriteWhole(SaveFile("autosave.sav"), bytes);
        Files::WriteWhole(SaveFile("backup.sav"), good);

        App::GameCycleController().Continue();
        game->WaitUntilLoaded();
        game->Wait(0.3);
        ASSERT_NE(Game::FindCity(), nullptr);
        // Exceptions fail the round. Other messages are allowed, as a damaged save may be
        // reported, and are cleared next.
        ASSERT_THAT(log.Take(Log::Level::Exception), IsEmpty());
        log.Take();
        // Only a save that loaded may become the backup.
        const auto backup = Files::ReadBytes(SaveFile("backup.sav"));
        ASSERT_TRUE(backup == good || backup == bytes);
        // Empties the folder so that no file from this round can help or spoil the next. Both
        // saves are written anew at its start.
        for (const auto& file : fs::directory_iterator(SaveFile(""))) fs::remove(file);
    }
}

TEST_F(EnduranceTest, AClockSetBackPaysTenMinutesAndAMonthAwayNoMoreThanADay) {
    // Takes the offer after reading it, so that each call starts with the last one paid out.
    const auto offerAfter = [this](double days) {
        Reload(days * 24 * 3600);
        const BigNumber offer = Game::OfflineIncomeController().OfflineIncome();
        Game::OfflineIncomeController().AddIncome();
        return offer.ToDouble();
    };
    const double day = offerAfter(1);
    EXPECT_GT(day, 0);
    EXPECT_EQ(offerAfter(30), day);
    // 10.0 / 24 / 60 is ten minutes in days, which Reload receives as 600 seconds.
    EXPECT_NEAR(offerAfter(-365), offerAfter(10.0 / 24 / 60), day / 100);
    EXPECT_EQ(offerAfter(1), day);
}

TEST_F(EnduranceTest, HoursInTheLastCityLeaveNobodyStuckAndNothingGrowing) {
    struct Footprint {
        std::size_t objects, guests, saveBytes, heapBytes;
    };
    const auto playAStretch = [this] {
        game->SetFrameRate(10);
        for (int minute = 0, minutes = Size(8, 60); minute < minutes; ++minute) {
            game->Wait(60);
            // Looked at every minute of play: a guest who has been around for 900 or longer counts
            // as stuck.
            for (const auto& guest : Game::GameState().Temp().MainControllers<Guest>()) EXPECT_LT(guest->Age(), 900);
        }
        game->Away(60);
        game->WaitUntilLoaded();
        Game::OfflineIncomeController().AddIncome();
        return Footprint{static_cast<std::size_t>(Use<Scene>().ObjectCount()),
                         Game::GameState().Temp().GetEntitiesByType(TypeAlias::Guest).size(),
                         fs::file_size(SaveFile("autosave.sav")), mallinfo2().uordblks};
    };
    BuildTheLastCity();
    Game::GuestGenerator().StartGenerator();

    // A warm-up whose footprint is dropped, so that what fills up only once isn't taken for
    // growth.
    playAStretch();
    const Footprint early = playAStretch();
    Footprint late = early;
    // Starts at 2, as two stretches are already played: four in all usually, 24 at full length.
    // Only the last is compared with the early one.
    for (int stretch = 2, stretches = Size(4, 24); stretch < stretches; ++stretch) late = playAStretch();
    // Some room for chance: 1000 objects early on may become 1100. The heap gets a fifth instead
    // of a tenth.
    EXPECT_LE(late.objects, early.objects * 1.1);
    EXPECT_LE(late.guests, early.guests * 1.1);
    EXPECT_LE(late.saveBytes, early.saveBytes * 1.1);
    EXPECT_LE(late.heapBytes, early.heapBytes * 1.2);
}

} // namespace
} // namespace Project
