/*
 * Checks when the rating prompt appears and when it stays away. The fixture sets the conditions
 * and answers the prompt with a tap, so a successful wait also closes it. The tests put the coins
 * above or at the threshold, wait, and then relaunch or move to another city to see what was
 * remembered. After a ComeBackAfter the conditions have to be set again before the next wait.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "game/mechanics/MechanicsTest.h"
#include "world/rate/RateAppController.h"

namespace Project {
namespace {

class RatePromptTest : public MechanicsTest {
protected:
    static constexpr float Threshold = 500;

    /// Each launch reads the settings anew.
    static void AskInTheFirstCities(int afterMinutes = 0) {
        Use<Settings>().links.store = "https://example.org/laurels";
        auto& settings = *Game::SessionController().GetEntity().Require<RateAppSettings>();
        settings.timeSinceStartupTillOffering.minutes = afterMinutes;
        settings.rateConditionsInfos = {{CityType::_01_Troy, Threshold}, {CityType::_02_Delphi, Threshold}};
    }

    /// Answers with a tap on the prompt's button.
    bool IsAskedWithin(double seconds, std::string_view answer = "Close") {
        const bool asked = game->WaitUntil([this] { return game->IsShowing(UiElementType::Rate); }, seconds);
        if (asked) {
            Tap(std::string("RateScreen/").append(answer));
            EXPECT_FALSE(game->IsShowing(UiElementType::Rate));
        }
        return asked;
    }
};

TEST_F(RatePromptTest, ItWaitsForTheDelayTheMoneyAndACalmMomentAndComesOnceInACity) {
    AskInTheFirstCities(/*afterMinutes*/ 1);
    // 501 coins against a threshold of 500 are enough, but 45 seconds fall short of the one-minute
    // delay.
    SetCoins(Threshold + 1);
    EXPECT_FALSE(IsAskedWithin(45));
    // After 45 + 20 = 65 seconds the delay is over, so the money alone holds the prompt back: an
    // amount equal to the threshold does not count.
    SetCoins(Threshold);
    EXPECT_FALSE(IsAskedWithin(20));

    // An open screen holds the prompt back until Back closes it.
    Tap("GameView/Quests");
    SetCoins(Threshold + 1);
    EXPECT_FALSE(IsAskedWithin(2));
    game->Back();
    EXPECT_TRUE(IsAskedWithin(2));
    EXPECT_THAT(TakeDesignEvents(), testing::Contains("City01:Rate:Offered"));

    ComeBackAfter(1);
    AskInTheFirstCities();
    EXPECT_FALSE(IsAskedWithin(5));
    Relocate();
    SetCoins(Threshold + 1);
    EXPECT_TRUE(IsAskedWithin(5));
}

TEST_F(RatePromptTest, AfterAYesItNeverComesAgain) {
    AskInTheFirstCities();
    SetCoins(Threshold + 1);
    ASSERT_TRUE(IsAskedWithin(5, "Rate"));
    EXPECT_THAT(Use<Device>().OpenedUrls(), testing::ElementsAre("https://example.org/laurels"));
    EXPECT_THAT(TakeDesignEvents(), testing::Contains("City01:Rate:Accepted"));
    Relocate();
    SetCoins(Threshold + 1);
    EXPECT_FALSE(IsAskedWithin(5));

    ComeBackAfter(1);
    AskInTheFirstCities();
    EXPECT_FALSE(IsAskedWithin(5));
}

} // namespace
} // namespace Project
