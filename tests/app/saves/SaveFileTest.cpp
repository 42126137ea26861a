/*
 * Checks the layout of a save file, which is the serialized meta and game state followed by a
 * trailer with a length and a checksum, and how files that stray from it are treated. Some tests
 * take the bytes apart directly. The others kill the game, alter the autosave on the disk and
 * launch again, to see whether it loads, is refused or gives way to the backup. The altering has
 * to happen between the kill and the launch, when no game is using the file.
 */
#include "app/saves/SaveFile.h"

#include <fstream>

#include "app/cycle/SessionTest.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/SaveController.h"
#include "app/session/GameState.h"
#include "core/serialization/BinarySerializer.h"
#include "core/serialization/Versions.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

using namespace Project;
namespace fs = std::filesystem;

namespace {

using SaveFileTest = Testing::SessionTest;

std::uint64_t LengthInTrailer(const Bytes& file) {
    std::uint64_t length = 0;
    // The last 12 bytes are an 8-byte length and a 4-byte checksum. They are copied out because
    // the length may lie at an unaligned address. The file must have at least 12 bytes.
    std::memcpy(&length, file.data() + file.size() - 12, sizeof length);
    return length;
}

TEST_F(SaveFileTest, ASaveIsTheFormatsStreamAndATrailerThatOlderReadersPassOver) {
    Launch();
    Use<Preferences>().SetInt("gamesServiceSignedIn", 1);
    // The first launch only gives access to the preferences; the second one starts with the player
    // signed in, which the cloud save needs.
    Launch();
    Game::GemsController().AddGems(17);
    ASSERT_TRUE(Autosave(/*toCloud*/ true));
    // No time passes between the autosave and this line, so the running game still serializes to
    // the bytes that were saved.
    const Bytes stream =
        BinarySerializer::GetBytes({&App::AllSavesController().AutoSave()->GetEntity(), &Game::GameState()});
    const Bytes file = Files::ReadBytes(SaveFile("autosave.sav"));
    ASSERT_EQ(file.size(), stream.size() + SaveFile::TrailerSize);
    EXPECT_TRUE(std::equal(stream.begin(), stream.end(), file.begin()));
    EXPECT_EQ(LengthInTrailer(file), stream.size());

    // How every earlier build reads a save: the two objects, and not a byte further.
    const auto [meta, state] = BinarySerializer::LoadFromBytes<Entity, GameState>(file);
    const SaveData read = App::AllSavesController().AutoSave()->ReadSaveData();
    ASSERT_FALSE(read.error);
    // The objects are compared by writing both pairs out again, which covers all that a save
    // holds.
    EXPECT_EQ(BinarySerializer::GetBytes({meta.get(), state.get()}),
              BinarySerializer::GetBytes({read.meta.get(), read.gameState.get()}));
    EXPECT_EQ(state->General().FirstEntityOfType(TypeAlias::SessionController)->Get<GemsStatusComponent>()->gems,
              Gems());

    // The cloud keeps the very same bytes.
    game->Wait(1);
    const std::string cloud = Files::ReadText(folder.Path() / "Cloud/PGSAutosave.cloudsave");
    // The header is a single line, so the save starts right after the first newline.
    EXPECT_EQ(Bytes(cloud.begin() + cloud.find('\n') + 1, cloud.end()), file);
}

TEST_F(SaveFileTest, TheChecksumIsTheCommonCrc32) {
    // These nine digits are the customary check input for CRC-32, and 0xCBF43926 is its known
    // result.
    const std::string digits = "123456789";
    const Bytes sealed = SaveFile::Seal(Bytes(digits.begin(), digits.end()));
    std::uint32_t checksum = 0;
    std::memcpy(&checksum, sealed.data() + sealed.size() - sizeof checksum, sizeof checksum);
    EXPECT_EQ(checksum, 0xCBF43926u);
    EXPECT_EQ(LengthInTrailer(sealed), digits.size());
    EXPECT_TRUE(SaveFile::Open(sealed).sealed);
    // A stream of exactly MaxSize is already too long, since the trailer would take the file past
    // the limit.
    EXPECT_THROW(SaveFile::Seal(Bytes(SaveFile::MaxSize)), SerializationError);
}

TEST_F(SaveFileTest, ASoundSaveOfANewerGameStillAsksForAnUpdate) {
    Launch();
    ASSERT_TRUE(Autosave());
    const auto [meta, state] =
        BinarySerializer::LoadFromBytes<Entity, GameState>(Files::ReadBytes(SaveFile("autosave.sav")));
    ++meta->Get<VersionComponent>()->build;
    // Sealed anew after the change, so the length and checksum are right and only the build number
    // speaks against the save.
    const Bytes newer = SaveFile::Seal(BinarySerializer::GetBytes({meta.get(), state.get()}));
    Kill();
    Files::WriteWhole(SaveFile("autosave.sav"), std::span(newer));

    Launch();
    EXPECT_EQ(TechScreen(), TechScreenMode::IncompatibleSave);
    EXPECT_FALSE(Cycle().IsSessionActive());
    // The file stays byte for byte where it was, so a game that has been updated can still load
    // it.
    EXPECT_EQ(Files::ReadBytes(SaveFile("autosave.sav")), newer);
    EXPECT_FALSE(fs::exists(SaveFile("autosave.sav.damaged")));
}

TEST_F(SaveFileTest, ASaveFromBeforeTheTrailerLoadsAsItAlwaysHas) {
    Launch();
    Game::GemsController().AddGems(23);
    ASSERT_TRUE(Autosave());
    const int gems = Gems();
    Kill();
    Bytes old = Files::ReadBytes(SaveFile("autosave.sav"));
    // Cutting off the trailer leaves just the stream, which is what an earlier build wrote.
    old.resize(old.size() - SaveFile::TrailerSize);
    Files::WriteWhole(SaveFile("autosave.sav"), std::span(old));

    Launch();
    ASSERT_TRUE(Cycle().IsSessionActive());
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(fs::exists(SaveFile("autosave.sav.damaged")));
    // The backup is a copy of the file as it was found, not a new save with a trailer. Only the
    // next autosave brings the trailer in.
    EXPECT_EQ(Files::ReadBytes(SaveFile("backup.sav")), old);
    ASSERT_TRUE(Autosave());
    EXPECT_TRUE(SaveFile::Open(Files::ReadBytes(SaveFile("autosave.sav"))).sealed);
}

/// A save with something after it. Its gems tell it from the backup.
struct Padding {
    // Also used as the name of the test, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    /// Written by an earlier build, which wrote no trailer.
    bool isOld;
    /// The size of the file, if it is not just a little larger than the save.
    std::uintmax_t size;
};

void PrintTo(const Padding& padding, std::ostream* out) {
    *out << padding.name;
}

const Padding Paddings[] = {
    {"ZerosAfterTheTrailer", false, 0},
    {"ZerosAfterAnOldSave", true, 0},
    // A sparse file: it takes no room on the disk, and is never read.
    {"ZerosUpToTwoGigabytes", false, std::uintmax_t(2) << 30},
};

class PaddedSaveTest : public SaveFileTest, public testing::WithParamInterface<Padding> {};

TEST_P(PaddedSaveTest, IsSetAsideAndTheBackupLoads) {
    const Padding& padding = GetParam();
    Launch();
    Game::GemsController().AddGems(10);
    ASSERT_TRUE(Autosave());
    // Copied before the last gem is added, so the backup has one gem fewer than the autosave. The
    // copy would throw if there were already a backup.
    fs::copy_file(SaveFile("autosave.sav"), SaveFile("backup.sav"));
    const Bytes backup = Files::ReadBytes(SaveFile("backup.sav"));
    const int backupGems = Gems();
    Game::GemsController().AddGems(1);
    ASSERT_TRUE(Autosave());
    Kill();

    Bytes save = Files::ReadBytes(SaveFile("autosave.sav"));
    // The trailer must come off before the padding goes on, as it is cut from the end.
    if (padding.isOld) save.resize(save.size() - SaveFile::TrailerSize);
    // Appends 100 zero bytes, so the file no longer ends with its stream or its trailer.
    save.resize(save.size() + 100);
    Files::WriteWhole(SaveFile("autosave.sav"), std::span(save));
    // Extends the file with zeros without writing them out, and replaces the small padding as the
    // measure of its size.
    if (padding.size > 0) fs::resize_file(SaveFile("autosave.sav"), padding.size);

    Launch();
    ASSERT_TRUE(Cycle().IsSessionActive());
    EXPECT_FALSE(TechScreen());
    EXPECT_EQ(Gems(), backupGems);
    // The backup has just saved the game and must not be renewed from the autosave that failed.
    EXPECT_EQ(Files::ReadBytes(SaveFile("backup.sav")), backup);
    const fs::path kept = SaveFile("autosave.sav.damaged");
    if (padding.size > SaveFile::MaxSize) {
        // Moved rather than copied, and gone from where the next autosave goes.
        EXPECT_EQ(fs::file_size(kept), padding.size);
        // Leaving the huge file in place would have every later launch stumble over it again.
        EXPECT_FALSE(fs::exists(SaveFile("autosave.sav")));
    } else {
        EXPECT_EQ(Files::ReadBytes(kept).size(), padding.size > 0 ? padding.size : save.size());
    }

    ASSERT_TRUE(Autosave());
    Launch();
    EXPECT_EQ(Gems(), backupGems);
    // The new autosave took the place of the padded one, so the second launch finds nothing to set
    // aside.
    EXPECT_FALSE(fs::exists(SaveFile("autosave.sav.2.damaged")));
}

INSTANTIATE_TEST_SUITE_P(Saves, PaddedSaveTest, testing::ValuesIn(Paddings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
