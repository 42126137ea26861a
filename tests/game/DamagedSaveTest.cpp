#include <fstream>

#include "app/App.h"
#include "app/cycle/GameCycleController.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/SaveController.h"
#include "app/saves/SaveStates.h"
#include "app/session/GameState.h"
#include "core/serialization/BinarySerializer.h"
#include "core/states/SequenceSSM.h"
#include "engine/platform/Files.h"
#include "playtest/player/Player.h"
#include "visitors/guests/GuestGenerator.h"
#include "world/WorldTest.h"
#include "world/money/GemsController.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::StartsWith;

/// A late game's autosave beside a good backup, which has a gem less.
class DamagedSaveTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        while (Game::Realm().NextCity()) ASSERT_NO_FATAL_FAILURE(Relocate());
        BeRich();
        OpenUpTo(LocationType::_10_HorseRacing);
        for (const auto& location : Locations().Locations()) RaiseTo(*location, 100);
        Game::GuestGenerator().StartGenerator();
        Playtest::Player(*game).Play(60);

        ASSERT_TRUE(Save());
        fs::copy_file(SaveFile("autosave.sav"), SaveFile("backup.sav"));
        backupGems = Gems();
        Game::GemsController().AddGems(1);
        ASSERT_TRUE(Save());
        autosave = Files::ReadBytes(SaveFile("autosave.sav"));
        RecordProperty("bytes", std::to_string(autosave.size()));
    }

    static bool Save() { return SequenceSSM::CreateAndRun({State<CreateAutoSaveState>(false, true)})->IsCompleted(); }
    static int Gems() { return Game::GemsController().GemsLeft(); }
    fs::path SaveFile(const std::string& name) const { return options.launch.dataFolder / "Saves" / name; }

    static Bytes StreamOf(const SaveData& data) {
        return BinarySerializer::GetBytes({data.meta.get(), data.gameState.get()});
    }

    /// The game that a launch would load from the files, as its stream: the registry, the preferred save, and after
    /// each that fails the next in the chain, but without playing each. Empty for a new game, null when the
    /// launch would stop.
    static std::optional<Bytes> WhatALaunchLoads() {
        AllSavesController& saves = App::AllSavesController();
        saves.RefreshSaves();
        std::shared_ptr<ISaveMeta> save = saves.PreferredAutoSave();
        if (!save) save = saves.BackupSave();
        for (; save; save = saves.GetNextPrioritySave(*save)) {
            const SaveData data = save->ReadSaveData();
            if (!data.error) return StreamOf(data);
            // The one code of a damaged file; the others stop at the tech-message screen.
            if (data.error->code != BrimbleErrors::SaveDeserializationException) return std::nullopt;
            AllSavesController::KeepDamagedCopy(*save);
        }
        return Bytes{};
    }

    void RemoveDamagedCopies() const {
        for (const fs::path& file : fs::directory_iterator(SaveFile(""))) {
            if (file.extension() == ".damaged") fs::remove(file);
        }
    }

    Bytes autosave;
    int backupGems = 0;
};

/// The byte 0x01 at 34, the major version, becomes 0xE6, as if the save were from a far newer game.
std::uint8_t Damaged(std::uint8_t byte) {
    return byte ^ 0xE7;
}

TEST_F(DamagedSaveTest, EachChangedByteLoadsTheSameGameOrTheBackup) {
    const std::optional<Bytes> good = WhatALaunchLoads();
    ASSERT_TRUE(good && !good->empty());
    const Bytes backup = Files::ReadBytes(SaveFile("backup.sav"));
    const Bytes backupGame = StreamOf(App::AllSavesController().BackupSave()->ReadSaveData());
    ASSERT_NE(*good, backupGame);
    EXPECT_EQ(autosave[34], 0x01);

    int same = 0;
    int fromBackup = 0;
    for (std::size_t at = 0; at < autosave.size(); ++at) {
        Bytes damaged = autosave;
        damaged[at] = Damaged(damaged[at]);
        std::ofstream(SaveFile("autosave.sav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(damaged.data()), std::ssize(damaged));

        const std::optional<Bytes> loaded = WhatALaunchLoads();
        ASSERT_TRUE(loaded) << "the game stops at byte " << at;
        if (*loaded == *good) {
            ++same;
            continue;
        }
        ASSERT_EQ(*loaded, backupGame) << "byte " << at << " loads another game";
        ++fromBackup;
        ASSERT_EQ(Files::ReadBytes(SaveFile("autosave.sav.damaged")), damaged) << "byte " << at;
        RemoveDamagedCopies();
    }
    RecordProperty("same", std::to_string(same));
    RecordProperty("fromBackup", std::to_string(fromBackup));
    EXPECT_THAT(log.Take(), Each(StartsWith("A save can't be read")));

    // The whole game, for a few of them: the version, the middle of the game, the trailer's three fields.
    for (const std::size_t at :
         {std::size_t(34), autosave.size() / 2, autosave.size() - 16, autosave.size() - 12, autosave.size() - 1}) {
        Bytes damaged = autosave;
        damaged[at] = Damaged(damaged[at]);
        Files::WriteWhole(SaveFile("autosave.sav"), std::span(damaged));
        Launch();
        ASSERT_TRUE(App::GameCycleController().IsSessionActive()) << "byte " << at;
        EXPECT_FALSE(game->IsShowing(UiElementType::TechMessageScreen));
        EXPECT_EQ(Gems(), backupGems) << "byte " << at;
        EXPECT_EQ(Files::ReadBytes(SaveFile("backup.sav")), backup);
        EXPECT_EQ(Files::ReadBytes(SaveFile("autosave.sav.damaged")), damaged);
        // Met again at the next launch, it is kept no second time.
        Launch();
        EXPECT_FALSE(fs::exists(SaveFile("autosave.sav.2.damaged")));
        RemoveDamagedCopies();
        log.Take();
    }
}

} // namespace
} // namespace Project
