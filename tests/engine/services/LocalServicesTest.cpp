#include "engine/services/LocalServices.h"

#include <nlohmann/json.hpp>

#include "engine/content/Fields.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/FolderGamesService.h"
#include "engine/services/PurchaseLedger.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

class LocalServices : public Testing::EngineTest {
protected:
    static fs::path InData(std::string_view name) { return Use<DataFolder>().Path() / name; }

    // The answer must not arrive inside Authenticate itself, hence the check before the frame
    // runs. If it has not come after one frame, value() throws and the test fails.
    bool SignIn(FolderGamesService& service, SignInInteractivity mode,
                GamesService::Configuration configuration = {.enableSavedGames = true}) {
        std::optional<SignInStatus> answer;
        service.Activate(configuration);
        service.Authenticate(mode, [&](SignInStatus status) { answer = status; });
        EXPECT_FALSE(answer);
        RunFrames();
        return answer.value() == SignInStatus::Success;
    }

    // Ignores the reported status, so the tests judge a commit by what can be read back or found
    // on disk.
    void Commit(ISavedGameClient& client, const std::string& name, std::int64_t playedTime, std::string_view text) {
        client.CommitUpdate({name, playedTime, "note"}, {text.begin(), text.end()}, [](SavedGameRequestStatus) {});
        RunFrames();
    }

    // Opening and reading take a frame each, so two are run. "no answer" remains if a callback
    // never came, which keeps that case apart from an empty save.
    std::string Read(ISavedGameClient& client, const std::string& name) {
        std::string text = "no answer";
        client.OpenWithAutomaticConflictResolution(name, {}, {}, [&](auto, const SavedGameMetadata& opened) {
            client.ReadBinaryData(opened, [&](auto, const auto& bytes) { text.assign(bytes.begin(), bytes.end()); });
        });
        RunFrames(2);
        return text;
    }
};

TEST_F(LocalServices, AnalyticsAreJsonLinesThatNeverOutgrowTheLimit) {
    // The temporary is destroyed at the end of the statement, before the file is read. The invalid
    // byte must come out as the replacement character, since JSON has to be valid UTF-8, and 0.1f
    // must not be written with the digits it gains as a double.
    FileAnalytics(1000).ReportEvent("Screens", {{"name", "bad \xFF"}, {"share", 0.1f}, {"owned", true}});
    EXPECT_EQ(Files::ReadText(InData(FileAnalytics::FileName)),
              R"({"time":"2030-01-01T12:00:00Z","service":"AppMetrica","call":"event","name":"Screens",)"
              R"("parameters":{"name":"bad �","share":0.1,"owned":true}})"
              "\n");

    // A hundred events are far more than the two files may hold together, so the oldest have to
    // go. A new object for each launch means that the limit must also count what earlier launches
    // left on disk.
    for (int launch = 0; launch < 20; ++launch) {
        FileAnalytics analytics(1000);
        for (int i = 0; i < 5; ++i) analytics.NewDesignEvent(fmt::format("Event:{}:{}", launch, i), {});
    }
    EXPECT_LE(fs::file_size(InData(FileAnalytics::FileName)), 1000);
    EXPECT_LE(fs::file_size(InData(FileAnalytics::OldFileName)), 1000);
    // The newest event must be in the current file, not in the old one.
    EXPECT_THAT(Files::ReadText(InData(FileAnalytics::FileName)), HasSubstr("Event:19:4"));
}

TEST_F(LocalServices, ThePlayerStaysSignedOutUntilTheyAskAndThenStaysSignedIn) {
    // The three share one data folder. The first gets no further until prompting is always
    // allowed, the second finds that sign-in remembered, and the third finds the sign-out
    // remembered.
    FolderGamesService firstRun, secondRun, thirdRun;
    EXPECT_FALSE(SignIn(firstRun, SignInInteractivity::CanPromptOnce));
    EXPECT_FALSE(firstRun.SavedGames());
    EXPECT_TRUE(SignIn(firstRun, SignInInteractivity::CanPromptAlways));
    EXPECT_TRUE(SignIn(secondRun, SignInInteractivity::CanPromptOnce));
    secondRun.SignOut();
    EXPECT_FALSE(SignIn(thirdRun, SignInInteractivity::CanPromptOnce));
}

TEST_F(LocalServices, OfConflictingCloudSavesTheLongestPlayedIsReadAndADamagedOneIsKept) {
    FolderGamesService service;
    SignIn(service, SignInInteractivity::CanPromptAlways);
    ISavedGameClient& client = *service.SavedGames();
    const fs::path file = InData("Cloud/Slot.cloudsave");
    EXPECT_EQ(Read(client, "Slot"), "");

    // The line break in the data must survive, although a line break also separates the header
    // from the data in the file.
    Commit(client, "Slot", 20, "longer\nplayed");
    // Imitates a sync program that has set one of two versions aside. The copy played for 20 must
    // win over the newer commit played for 10. "Slot2", played for 99, must not be taken for
    // another copy of "Slot".
    fs::rename(file, InData("Cloud/Slot (conflicted copy).cloudsave"));
    Commit(client, "Slot", 10, "shorter");
    Commit(client, "Slot2", 99, "another game");
    EXPECT_EQ(Read(client, "Slot"), "longer\nplayed");

    Commit(client, "Slot", 30, "half synced");
    // Cutting off 3 bytes makes the save of 30 incomplete, so reading falls back to the copy of
    // 20. The next commit, of 25, wins over that copy, and the damaged file is set aside under
    // another name instead of being overwritten.
    fs::resize_file(file, fs::file_size(file) - 3);
    EXPECT_EQ(Read(client, "Slot"), "longer\nplayed");
    Commit(client, "Slot", 25, "mended");
    EXPECT_EQ(Read(client, "Slot"), "mended");
    EXPECT_TRUE(fs::exists(InData("Cloud/Slot.cloudsave.damaged")));

    // A name containing a path must not put a file outside the Cloud folder.
    Commit(client, "../Escaped", 1, "no");
    EXPECT_FALSE(fs::exists(InData("Escaped.cloudsave")));
}

TEST_F(LocalServices, ACloudSaveLargerThanAllowedIsPassedOverUnread) {
    FolderGamesService service;
    SignIn(service, SignInInteractivity::CanPromptAlways, {.enableSavedGames = true, .maxDataSize = 64});
    ISavedGameClient& client = *service.SavedGames();
    Commit(client, "Slot", 10, "kept");

    // Writes a true header and then stretches the file to exactly the size it states, so the copy
    // cannot be turned down as incomplete. Its playing time of 99 would beat the 10 of the kept
    // save if its size were not considered.
    const auto copy = [](std::string_view name, std::uintmax_t size) {
        const fs::path file = InData(fmt::format("Cloud/{}.cloudsave", name));
        const std::string header = nlohmann::json{{"playedTime", 99}, {"description", ""}, {"size", size}}.dump();
        Files::WriteWhole(file, header + '\n');
        fs::resize_file(file, header.size() + 1 + size);
    };
    // The type is spelled out because 2 << 30 does not fit in an int. The second copy is one byte
    // over the limit of 64.
    copy("Slot (conflicted copy)", std::uintmax_t(2) << 30);
    copy("Slot.sync-conflict-1", 65);
    EXPECT_EQ(Read(client, "Slot"), "kept");
}

TEST_F(LocalServices, TheLedgerRemembersOnlyWhatItCouldWrite) {
    const fs::path file = InData("receipts.json");
    PurchaseLedger ledger(file);
    ledger.Add("gems");
    const std::string transaction = ledger.Latest("gems")->transactionId;

    // A directory in the place of the temporary file makes every write fail until it is removed.
    fs::create_directory(InData("receipts.json.tmp"));
    EXPECT_THROW(ledger.Add("lamb"), FileError);
    EXPECT_THROW(ledger.Confirm(transaction), FileError);
    // The failed purchase must not linger in memory, or the game would hand out something that is
    // forgotten at the next launch.
    EXPECT_FALSE(ledger.Latest("lamb"));
    fs::remove(InData("receipts.json.tmp"));

    ledger.Confirm(transaction);
    // A second ledger on the same file shows that the confirmation reached the disk.
    EXPECT_TRUE(PurchaseLedger(file).Latest("gems")->confirmed);
}

TEST_F(LocalServices, PricesAreExact) {
    const auto read = [](const char* text) { return Node(Json(text), "price").As<Price>(); };
    // 19.99 times 100 in floating point is slightly less than 1999, so cutting off the fraction
    // would lose a cent.
    EXPECT_EQ(read("19.99 USD").cents, 1999);
    EXPECT_EQ(read("0.05 USD").ToString(), "$0.05");
    // Refused in turn: one decimal, no currency, a negative amount, three decimals, and a decimal
    // comma.
    for (const auto* text : {"4.9 USD", "4.99", "-4.99 USD", "4.999 USD", "4,99 EUR"}) {
        EXPECT_THROW(read(text), ContentError) << text;
    }
}

} // namespace
