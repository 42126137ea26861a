/*
 * Brings the player back after an absence and compares what reaches the wallet with the offline
 * income on offer. Each way of closing the screen has a factor, and the wallet must hold the offer
 * times that factor. The last test leaves again while the offer is still open.
 */
#include "app/session/SessionController.h"
#include "playtest/driver/Targets.h"
#include "playtest/player/Hands.h"
#include "presentation/ui/UiManager.h"
#include "world/WorldTest.h"
#include "world/money/GemsController.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {
namespace {

using Playtest::Hands;

using WelcomeBackTest = WorldTest;

TEST_F(WelcomeBackTest, EveryWayOfClosingPaysOnceWithAtMostOneBonus) {
    struct Way {
        const char* name;
        double factor;
        std::function<void(Hands&)> take;
    };
    // After a bonus, a visit to the manager and back must not bring the bonus buttons again, and
    // the final Continue must not pay a second time.
    const auto expectNoSecondBonus = [](Hands& hands) {
        hands.Tap("Hire");
        hands.Tap("Back");
        EXPECT_FALSE(hands.CanTap("Double") || hands.CanTap("Triple"));
        hands.Tap("Continue");
    };
    const Way ways[] = {
        {"continue", 1, [](Hands& hands) { hands.Tap("Continue"); }},
        {"back from the manager", 1, [&](Hands& hands) { hands.Tap("Hire"), game->Back(), game->Back(); }},
        {"hidden", 1, [](Hands&) { UiManager::Instance()->HideUiElements(UiElementType::WelcomeBack); }},
        {"video", 2, [&](Hands& hands) { hands.WatchVideo(), expectNoSecondBonus(hands); }},
        {"gems", 3, [&](Hands& hands) { hands.Tap("Triple"), expectNoSecondBonus(hands); }},
    };
    Game::GemsController().AddGems(100);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The wallet is emptied before the absence, so that afterwards it holds the payout and
        // little else.
        SetCoins(0);
        Reload(7200);
        Hands hands(*game);
        hands.Pause();
        const double offered = Game::OfflineIncomeController().OfflineIncome().ToDouble();
        way.take(hands);
        EXPECT_EQ(Game::SessionController().GetSessionState(), SessionState::InGame);
        // The guests inside pay a little meanwhile.
        EXPECT_NEAR(Wallet().MoneyLeft().ToDouble(), offered * way.factor, offered / 20);
    }
}

TEST_F(WelcomeBackTest, LeavingWithTheScreenUpKeepsTheOffer) {
    Reload(3600);
    game->Away(1800);
    game->Step();
    game->WaitUntilLoaded();
    EXPECT_TRUE(game->IsShowing(UiElementType::WelcomeBack));
    // The two absences add up: 3600 and 1800 seconds make 90 minutes.
    EXPECT_NEAR(Game::OfflineIncomeController().OfflineDuration().TotalMinutes(), 90, 1);
}

} // namespace
} // namespace Project
