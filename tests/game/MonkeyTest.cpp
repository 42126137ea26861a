#include "app/Game.h"
#include "app/session/SessionController.h"
#include "playtest/player/Hands.h"
#include "playtest/player/Monkey.h"
#include "world/WorldTest.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

using Playtest::Hands;
using testing::IsEmpty;

/// Where a monkey is let loose.
enum class From { NewGame, MiddleCity, LastCity };

/// Random inputs from a save, after which the game must still play. LAURELS_MONKEY_INPUTS sets how many each test
/// makes and LAURELS_MONKEY_SEED the seed of the first, so that a long run can be spread over processes.
class MonkeyTest : public WorldTest, public testing::WithParamInterface<From> {
protected:
    static int Setting(const char* name, int usual) {
        const char* value = std::getenv(name);
        return value ? std::stoi(value) : usual;
    }

    /// Leaves a save of that stage, and launches from it as a player would.
    void SetUp() override {
        options.seed = Setting("LAURELS_MONKEY_SEED", 1) + static_cast<int>(GetParam());
        asShipped = GetParam() == From::NewGame;
        if (asShipped) return Launch();
        LaunchIntoGame();
        EmptyTheCity();
        const int moves = GetParam() == From::MiddleCity ? 4 : 100;
        for (int move = 0; move < moves && Game::Realm().NextCity(); ++move) ASSERT_NO_FATAL_FAILURE(Relocate());
        BeRich();
        OpenUpTo(GetParam() == From::MiddleCity ? LocationType::_05_Workout : LocationType::_10_HorseRacing);
        for (const auto& location : Locations().Locations()) ASSERT_NO_FATAL_FAILURE(RaiseTo(*location, 25));
        SetCoins(Income().TotalIncomePerMinute() * 10.f);
        game->Quit();
        Kill(3600);
        Launch();
        ASSERT_THAT(TakeFaults(), IsEmpty());
    }
};

TEST_P(MonkeyTest, AfterRandomInputsTheGameStillTakesInputEarnsAndSaves) {
    int left = Setting("LAURELS_MONKEY_INPUTS", 150);
    int quits = 0;
    while (left > 0) {
        left -= Playtest::Monkey(*game, left);
        ASSERT_EQ(game->Exceptions(), 0);
        // Answering the quit prompt is one of the things a monkey does.
        if (game->HasQuit()) ++quits, Launch();
    }
    RecordProperty("quits", quits);
    ASSERT_THAT(TakeFaults(), IsEmpty());

    Hands hands(*game);
    ASSERT_NO_THROW(hands.GetFree());
    EXPECT_TRUE(hands.Open(UiElementType::Settings, "GameView/Settings"));
    ASSERT_NO_THROW(hands.GetFree());

    const BigNumber before = Wallet().MoneyLeft();
    game->Wait(90);
    EXPECT_GT(Wallet().MoneyLeft(), before);

    const int city = Game::City().CityNumber();
    const BigNumber saved = Wallet().MoneyLeft();
    game->Quit();
    Launch();
    ASSERT_NO_THROW(hands.GetFree());
    EXPECT_EQ(Game::City().CityNumber(), city);
    EXPECT_GE(Wallet().MoneyLeft(), saved);
    EXPECT_EQ(game->Exceptions(), 0);
}

std::string NameOf(const testing::TestParamInfo<From>& info) {
    const char* names[] = {"NewGame", "MiddleCity", "LastCity"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::Values(From::NewGame, From::MiddleCity, From::LastCity), NameOf);

} // namespace
} // namespace Project
