#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "app/localization/Localization.h"
#include "app/saves/SaveFailures.h"
#include "app/session/SessionController.h"
#include "engine/platform/Descriptor.h"
#include "game/GameTest.h"
#include "playtest/driver/Snapshot.h"
#include "world/money/MoneyController.h"
#include "world/money/OfflineIncomeController.h"

namespace {

using namespace Project;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

/// Why mounting is out of reach, or nothing. The first call moves the process into a mount namespace of its own, so
/// that whatever it mounts goes with it however it ends, and never reaches the rest of the machine.
std::string MountRefusal() {
    static const std::string refusal = []() -> std::string {
        const auto failed = [](std::string_view what) { return fmt::format("{}: {}", what, std::strerror(errno)); };
        if (geteuid() != 0) {
            // As `unshare -rm` does: be root in a user namespace of our own, which may mount what it owns.
            const auto uid = geteuid();
            const auto gid = getegid();
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return failed("Not root, and no user namespace to be root in");
            const auto write = [](const char* file, const std::string& text) {
                const Descriptor out(open(file, O_WRONLY | O_CLOEXEC));
                return out && ::write(out.Get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
            };
            if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", fmt::format("0 {} 1", uid)) ||
                !write("/proc/self/gid_map", fmt::format("0 {} 1", gid))) {
                return failed("Cannot map the user namespace");
            }
        } else if (unshare(CLONE_NEWNS) != 0) {
            return failed("Cannot make a mount namespace");
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failed("Cannot keep mounts private");
        return {};
    }();
    return refusal;
}

/// A 3 MB disk in memory, mounted over a folder, that can be filled up or made read-only as a real one can.
class SmallDisk {
public:
    explicit SmallDisk(fs::path folder) : folder(std::move(folder)) {
        if (mount("tmpfs", this->folder.c_str(), "tmpfs", 0, "size=3m") != 0) Fail("mount a disk on");
    }
    ~SmallDisk() {
        SetReadOnly(false);
        fs::remove(Filler());
        umount2(folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    void Fill() {
        const Descriptor file(open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!file) Fail("fill");
        const std::vector<char> block(64 * 1024, 'x');
        while (::write(file.Get(), block.data(), block.size()) > 0) {
        }
        if (errno != ENOSPC) Fail("fill");
    }
    void Free() { fs::remove(Filler()); }

    /// A read-only view of the folder over it, so that files that the game holds open don't stand in the way.
    void SetReadOnly(bool readOnly) {
        if (readOnly == isReadOnly) return;
        if (readOnly) {
            if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                Fail("make read-only");
            }
        } else if (umount2(folder.c_str(), MNT_DETACH) != 0) {
            Fail("make writable");
        }
        isReadOnly = readOnly;
    }

private:
    fs::path Filler() const { return folder / "filler"; }
    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("Cannot {} {}: {}", what, folder.string(), std::strerror(errno)));
    }

    fs::path folder;
    bool isReadOnly = false;
};

/// A way for the data folder to refuse the game's files, how to end it, and what the player is told meanwhile.
struct Trouble {
    const char* name;
    void (*begin)(SmallDisk&);
    void (*end)(SmallDisk&);
    SaveFailure cause;
    const char* explanation;
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

const Trouble Troubles[] = {
    {"FullDisk", [](SmallDisk& disk) { disk.Fill(); }, [](SmallDisk& disk) { disk.Free(); }, SaveFailure::DiskFull,
     "SaveFailed.DiskFull"},
    {"ReadOnlyFolder", [](SmallDisk& disk) { disk.SetReadOnly(true); },
     [](SmallDisk& disk) { disk.SetReadOnly(false); }, SaveFailure::FolderLocked, "SaveFailed.FolderLocked"},
};

const BigNumber LastSaved{1, NumberGrade::Millions};
const BigNumber Played{1.36f, NumberGrade::Trillions};

class UnwritableSavesTest : public Testing::GameTest, public testing::WithParamInterface<Trouble> {
protected:
    void SetUp() override {
        // CI runs where it can mount, and must not pass these by.
        if (const std::string refusal = MountRefusal(); !refusal.empty()) {
            if (std::getenv("CI")) FAIL() << refusal;
            GTEST_SKIP() << refusal;
        }
        disk.emplace(folder.Path());
    }
    // The game lets go of its folder before the disk goes.
    ~UnwritableSavesTest() override {
        game.reset();
        disk.reset();
    }

    static void SetCoins(BigNumber amount) {
        MoneyController& wallet = Game::MoneyController();
        wallet.SpendMoney(wallet.MoneyLeft());
        wallet.AddMoney(amount);
    }
    static BigNumber Coins() { return Game::MoneyController().MoneyLeft(); }
    static int SessionsCount() { return Game::SessionController().SessionsCount(); }

    bool IsTelling() const {
        return testing::Value(Playtest::Texts(), Contains(Localization::Localize(GetParam().explanation)));
    }

    std::optional<SmallDisk> disk;
};

TEST_P(UnwritableSavesTest, TheGameSaysWhyItCantSaveAndKeepsWhatIsPlayedUntilItCan) {
    LaunchIntoGame();
    SetCoins(LastSaved);
    App::GameCycleController().TryCreateAutoSave(false, false);
    const std::string id = Game::SessionController().SessionId();
    const int sessions = SessionsCount();

    GetParam().begin(*disk);
    SetCoins(Played);
    EXPECT_FALSE(IsTelling());
    game->Away(60);
    game->Wait(0.5);
    EXPECT_EQ(SessionsCount(), sessions);
    EXPECT_GE(Coins().ToDouble(), Played.ToDouble());
    EXPECT_EQ(Use<SaveFailures>().Failure().Value(), GetParam().cause);
    EXPECT_TRUE(IsTelling());

    // While the saves go on failing it comes back now and then, and goes away in between.
    int appearances = 0;
    int secondsTold = 0;
    bool wasTelling = true;
    game->EverySecond([&] {
        const bool telling = IsTelling();
        appearances += telling && !wasTelling;
        secondsTold += telling;
        wasTelling = telling;
    });
    game->Wait(300);
    game->EverySecond({});
    EXPECT_GE(appearances, 3);
    EXPECT_LE(secondsTold, 100);
    EXPECT_EQ(SessionsCount(), sessions);
    EXPECT_THAT(log.Take(), Each(HasSubstr("could not be saved")));

    GetParam().end(*disk);
    game->Wait(61);
    EXPECT_EQ(Use<SaveFailures>().Failure().Value(), SaveFailure::None);
    EXPECT_FALSE(IsTelling());
    EXPECT_THAT(log.Take(), IsEmpty());

    // Wrong again as the game goes away and put right before it comes back, the save on its return succeeds, and the
    // reload from that file pays for the whole absence.
    GetParam().begin(*disk);
    game->Away(3600, [&] { GetParam().end(*disk); });
    game->WaitUntilLoaded();
    EXPECT_EQ(SessionsCount(), sessions + 1);
    EXPECT_GE(Coins().ToDouble(), Played.ToDouble());
    EXPECT_GE(Game::OfflineIncomeController().OfflineDuration().TotalSeconds(), 3590);
    EXPECT_GT(Game::OfflineIncomeController().OfflineIncome().ToDouble(), 0);
    EXPECT_EQ(Use<SaveFailures>().Failure().Value(), SaveFailure::None);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("could not be saved")));

    // With the save written, a long absence reloads as it always has, and loses nothing.
    game->Away(60);
    game->WaitUntilLoaded();
    EXPECT_EQ(SessionsCount(), sessions + 2);
    EXPECT_GE(Coins().ToDouble(), Played.ToDouble());
    Kill();
    Launch();
    EXPECT_EQ(Game::SessionController().SessionId(), id);
    EXPECT_GE(Coins().ToDouble(), Played.ToDouble());
    EXPECT_FALSE(IsTelling());
}

TEST_P(UnwritableSavesTest, WhatFailsDuringStartUpIsToldOnceTheGameShows) {
    LaunchIntoGame();
    game->Quit();
    GetParam().begin(*disk);
    Launch();
    EXPECT_TRUE(Use<SaveFailures>().IsAppStateUnsaved());
    EXPECT_TRUE(IsTelling());
    EXPECT_THAT(log.Take(), Not(IsEmpty()));
    game->Tap("SaveFailureNotice/Banner");
    game->Wait(0.5);
    EXPECT_FALSE(IsTelling());

    GetParam().end(*disk);
    game->Wait(61);
    EXPECT_FALSE(Use<SaveFailures>().IsAppStateUnsaved());
    EXPECT_FALSE(IsTelling());
}

INSTANTIATE_TEST_SUITE_P(, UnwritableSavesTest, testing::ValuesIn(Troubles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
