/*
 * Puts every listed mix of local, cloud and backup saves before a launch and checks which one the
 * game ends up running. Each row makes its saves from one real autosave, marks them with their own
 * number of gems, spoils them as told and writes them while the game is dead. After the launch the
 * gems tell which save won, analytics tells which attempts failed, and the contents of the folder
 * tell whether a save was lost. A second launch then checks that the damaged ones are still kept.
 */
#include "app/cycle/SessionTest.h"
#include "app/session/GameState.h"
#include "core/entities/CoreComponents.h"
#include "core/serialization/BinarySerializer.h"
#include "core/serialization/Versions.h"
#include "core/time/TimeComponents.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "world/realm/RealmComponents.h"

using namespace Project;
namespace fs = std::filesystem;

namespace {

// BadHead and CutShort harm the bytes themselves. The conditions from UnknownBlueprint to
// NoSession leave a stream that can be read but a game that cannot be started from it. Newer is
// whole, but its build number is higher.
NAMED_ENUM(Condition, int, Missing, Good, BadHead, CutShort, UnknownBlueprint, BadCityIndex, WrongCity, Unlinked,
           NoSession, Newer);
using enum Condition;

/// Which game is running. A save is told by its gems.
enum Outcome { Refused = -1, Fresh = 0, Local = 1001, Cloud = 1002, Backup = 1003 };

struct Row {
    Condition local, cloud, backup;
    /// The local autosave has been played for 20 hours.
    int cloudHours;
    Outcome outcome;
    // The codes in the order they were reported, joined by single spaces; empty if there were
    // none.
    const char* errors;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << fmt::format("local {}, cloud {} of {} hours, backup {}", EnumName(row.local), EnumName(row.cloud),
                        row.cloudHours, EnumName(row.backup));
}

// The cloud goes first only if it has been played longer: 20 hours against 20 stays local, 21 does
// not. The order of the codes shows the path taken. With a cloud of 30 hours and both it and the
// local save bad, CloudSaveFail comes before the local NoEntityWithType; with a cloud of 1 hour,
// the local error comes first. The backup is tried last. A bad head is passed over without any
// error.
constexpr Row Rows[] = {
    {Missing, Missing, Missing, 0, Fresh, ""},
    {Good, Missing, Good, 0, Local, ""},
    {Good, Good, Good, 20, Local, ""},
    {Good, Good, Good, 21, Cloud, ""},
    {Missing, Good, Good, 1, Cloud, ""},
    {Missing, Missing, Good, 0, Backup, ""},
    {BadHead, Missing, Good, 0, Backup, ""},
    {BadHead, BadHead, BadHead, 30, Fresh, ""},
    {CutShort, Good, Good, 1, Cloud, "SaveDeserializationException"},
    {UnknownBlueprint, Missing, Good, 0, Backup, "SaveDeserializationException"},
    {BadCityIndex, Missing, Good, 0, Backup, "NoEntityWithType"},
    {WrongCity, Missing, Good, 0, Backup, "SaveDeserializationException"},
    {Unlinked, Missing, Good, 0, Backup, "SaveDeserializationException"},
    {NoSession, Missing, Missing, 0, Fresh, "NoEntityWithType"},
    {Good, CutShort, Good, 30, Local, "SaveDeserializationException CloudSaveFail"},
    {NoSession, UnknownBlueprint, Good, 30, Backup, "SaveDeserializationException CloudSaveFail NoEntityWithType"},
    {CutShort, NoSession, CutShort, 1, Fresh,
     "SaveDeserializationException NoEntityWithType CloudSaveFail SaveDeserializationException BackupSaveFail"},
    {Newer, Good, Good, 1, Refused, "IncompatibleSave"},
    {CutShort, Missing, Newer, 0, Refused, "SaveDeserializationException IncompatibleSave"},
    {Good, Newer, Good, 30, Cloud, ""},
};

/// A copy of a good save, marked and then spoilt. It needs a running game.
Bytes Vary(const Bytes& sample, Condition condition, Outcome mark, int hours) {
    // Empty bytes stand for no file at all, and both Put and PutInCloud rely on this.
    if (condition == Missing) return {};
    // Reading the sample makes new objects each time, so the changes for one save do not leak into
    // the next.
    const auto [meta, state] = BinarySerializer::LoadFromBytes<Entity, GameState>(sample);
    const EntityPtr session = state->General().FirstEntityOfType(TypeAlias::SessionController);
    Dimension& realm = state->Realm1();
    meta->Get<TimeSpanComponent>()->timeSpan = TimeSpan::FromHours(hours);
    session->Get<GemsStatusComponent>()->gems = mark;

    if (condition == Newer) ++meta->Get<VersionComponent>()->build;
    if (condition == NoSession) session->Destroy();
    // A facility comes up late, when the city's scene is in and most of the game is running.
    if (condition == UnknownBlueprint) {
        realm.FirstEntityOfType(TypeAlias::LockersRoom)->Get<BlueprintComponent>()->blueprintName = "Atlantis";
    }
    int& cityIndex = realm.FirstEntityOfType(TypeAlias::Realm)->Get<CitiesStatusComponent>()->currentCityIndex;
    // Both values spoil the same field but fail differently: 99 ends in NoEntityWithType and 1 in
    // SaveDeserializationException.
    if (condition == BadCityIndex) cityIndex = 99;
    if (condition == WrongCity) cityIndex = 1;
    if (condition == Unlinked) {
        realm.FirstEntityOfType(TypeAlias::LocationInstance)->Get<InitializedComponent>()->involveGameObject = false;
    }
    // The stream is written without a trailer, so no checksum gives the damage away and the
    // loading itself has to find it.
    Bytes bytes = BinarySerializer::GetBytes({meta.get(), state.get()});
    if (condition == BadHead) bytes[10] = 0xFF;
    // The first half keeps its head, so unlike BadHead this save is tried, and its failure is
    // reported.
    if (condition == CutShort) bytes.resize(bytes.size() / 2);
    return bytes;
}

std::set<Bytes> FilesIn(const fs::path& folder) {
    std::set<Bytes> files;
    // Files are known by their contents and not by their names, so a save that was renamed when
    // set aside still counts as kept.
    for (const fs::path& file : fs::directory_iterator(folder)) files.insert(Files::ReadBytes(file));
    return files;
}

class SaveFallbackTest : public Testing::SessionTest, public testing::WithParamInterface<Row> {
protected:
    void Put(const std::string& name, const Bytes& bytes) {
        if (bytes.empty()) {
            // The autosave made for the sample is still in the folder, so a missing save has to be
            // removed and not just left unwritten.
            fs::remove(SaveFile(name));
        } else {
            Files::WriteWhole(SaveFile(name), std::span(bytes));
        }
    }

    void PutInCloud(const Bytes& bytes, int hours) {
        if (bytes.empty()) return;
        const Json header{
            {"playedTime", TimeSpan::FromHours(hours).Ticks()}, {"description", ""}, {"size", bytes.size()}};
        // A cloud file is one line of JSON followed by the raw bytes of the save. The played time
        // in the header agrees with the one inside the save.
        Files::WriteWhole(folder.Path() / "Cloud/PGSAutosave.cloudsave",
                          header.dump() + '\n' + std::string(bytes.begin(), bytes.end()));
    }
};

TEST_P(SaveFallbackTest, LoadsTheRightSaveAndLosesNone) {
    const Row& row = GetParam();
    Launch();
    ASSERT_TRUE(Autosave());
    const Bytes sample = Files::ReadBytes(SaveFile("autosave.sav"));
    const Bytes local = Vary(sample, row.local, Local, 20);
    const Bytes cloud = Vary(sample, row.cloud, Cloud, row.cloudHours);
    const Bytes backup = Vary(sample, row.backup, Backup, 10);
    // Set while the game still runs, so that the next launch finds the player signed in and takes
    // the cloud into account.
    Use<Preferences>().SetInt("gamesServiceSignedIn", 1);
    const int objectsOfOneGame = Use<Scene>().ObjectCount();
    Kill();
    Put("autosave.sav", local);
    Put("backup.sav", backup);
    PutInCloud(cloud, row.cloudHours);

    Launch();
    EXPECT_EQ(TakeErrorCodes(), row.errors);
    if (row.outcome == Refused) {
        EXPECT_EQ(TechScreen(), TechScreenMode::IncompatibleSave);
        EXPECT_FALSE(Cycle().IsSessionActive());
        // Going away and quitting are moments when a game is saved; here they must not write over
        // the save that was refused.
        game->Away(60);
        game->Quit();
    } else {
        ASSERT_TRUE(Cycle().IsSessionActive());
        EXPECT_FALSE(TechScreen());
        EXPECT_EQ(SessionsCount(), row.outcome == Fresh ? 1 : 2);
        // A fresh game has no mark, so its gems are not looked at and 0 stands in for them.
        // Otherwise the gems equal the outcome, such as 1002 for the cloud.
        EXPECT_EQ(row.outcome == Fresh ? 0 : Gems(), row.outcome);
        // A city left over from a failed attempt would bring the count close to that of two games,
        // so the limit lies halfway, at one and a half.
        EXPECT_LT(Use<Scene>().ObjectCount(), objectsOfOneGame * 3 / 2) << "a failed load left its city behind";
    }

    const bool backupIsRenewed = row.outcome == Local;
    // The backup is replaced only when the local save has loaded, and then by the exact bytes of
    // that save. In every other case the old one must still be in the folder.
    EXPECT_EQ(FilesIn(SaveFile("")).contains(backup), row.backup != Missing && !backupIsRenewed);
    if (backupIsRenewed) {
        EXPECT_EQ(Files::ReadBytes(SaveFile("backup.sav")), local);
    }

    // Whatever could not be read outlasts the saves and the launch that follow.
    if (row.outcome != Refused) Autosave();
    Launch();
    const auto files = FilesIn(SaveFile(""));
    for (const auto& [condition, bytes] : {std::pair(row.local, local), {row.cloud, cloud}, {row.backup, backup}}) {
        // Good saves may be written over and newer ones have checks of their own, so only the
        // spoilt ones are looked for here.
        const bool isDamaged = condition != Missing && condition != Good && condition != Newer;
        EXPECT_TRUE(!isDamaged || files.contains(bytes));
    }
    EXPECT_TRUE(row.local != Newer || files.contains(local));
    // The second launch must not set the same save aside once more under another name.
    EXPECT_FALSE(fs::exists(SaveFile("autosave.sav.2.damaged")));
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveFallbackTest, testing::ValuesIn(Rows));

} // namespace
