/*
 * Takes the galley and the patron through their promotion states and checks what they bring. Both
 * are rewarded promotion sources, so Becomes can wait for a state of either and Accept can take
 * the offer of either. The last test moves to another city while both are under way.
 */
#include "game/mechanics/MechanicsTest.h"
#include "world/marketing/Marketing.h"
#include "world/promotions/GalleyWithGladiators.h"
#include "world/promotions/Patron.h"

namespace Project {
namespace {

using enum PromotionState;

class GalleyAndPatronTest : public MechanicsTest {
protected:
    static GalleyWithGladiators& Galley() { return Game::GalleyWithGladiators(); }
    static PatronMechanicBehaviour& Patron() { return *Game::FindPatronMechanicBehaviour(); }

    bool Becomes(IRewardedPromotionSource& source, PromotionState state, double seconds) {
        return game->WaitUntil([&] { return source.State.Value() == state; }, seconds);
    }
    // The order matters: the decision settles what is offered, and the reward then delivers it.
    static void Accept(IRewardedPromotionSource& source) {
        source.OnMakingDecision();
        source.OnReward();
    }
};

TEST_F(GalleyAndPatronTest, TheGalleyLandsAsManyAsItOfferedAndSailsAway) {
    const auto& settings = *Galley().GetEntity().Require<GalleyMechanicSettings>();
    // A wait that fails uses up its whole time, so these two lines pin the arrival between 5
    // seconds before the end of the cooldown and 1 second after it.
    EXPECT_FALSE(Becomes(Galley(), Available, settings.cooldown - 5));
    ASSERT_TRUE(Becomes(Galley(), Available, 6));

    for (const float flow : {0.f, 12.9f}) {
        const int before = GuestsAlive();
        // Dividing by the factor makes the galley's own product come out as the listed flow. 12.9
        // is cut to 12 guests, and 0 is raised to 1. The second round accepts straight from the
        // cooldown.
        Game::Marketing().PedestriansFlow.Set(flow / settings.guestsFlowFactor);
        Accept(Galley());
        EXPECT_EQ(Galley().State.Value(), Active);
        ASSERT_TRUE(Becomes(Galley(), Cooldown, 60));
        EXPECT_EQ(GuestsAlive() - before, flow == 0 ? 1 : 12);
    }
    const BigNumber coins = Wallet().MoneyLeft();
    EXPECT_TRUE(game->WaitUntil([&] { return Wallet().MoneyLeft() > coins; }, 30));
}

TEST_F(GalleyAndPatronTest, ThePatronPaysWhatHeOfferedButNothingIfRefused) {
    const float cooldown = Patron().GetEntity().Require<PatronMechanicSettings>()->cooldown;
    ASSERT_TRUE(Becomes(Patron(), Available, 15));
    EXPECT_TRUE(CanTap("World/Patron"));
    SetCoins(0);
    SetGems(0);
    Tap("World/Patron");
    EXPECT_TRUE(game->IsShowing(UiElementType::PatronPopup));
    EXPECT_FALSE(CanTap("World/Patron"));
    Tap("PatronPopup/Decline");
    EXPECT_FALSE(game->IsShowing(UiElementType::PatronPopup));
    // A refusal has to cost the patron's full cooldown before he can come again.
    EXPECT_FALSE(Becomes(Patron(), Available, cooldown));
    ASSERT_TRUE(Becomes(Patron(), Available, 15));
    EXPECT_EQ(Wallet().MoneyLeft(), 0);
    EXPECT_EQ(Gems(), 0);

    for (const Currency currency : {Currency::Gems, Currency::Coins}) {
        // A decision may settle on either currency, so it is asked again until the wanted one
        // comes up.
        do Patron().OnMakingDecision();
        while (Patron().RewardCurrency() != currency);
        Patron().OnReward();
    }
    EXPECT_GT(Gems(), 0);
    EXPECT_EQ(Gems(), Patron().GemsReward());
    EXPECT_GT(Wallet().MoneyLeft(), Income().TotalIncomePerMinute());
    // No game time passes after the reward, so no guest can add to the sum and it has to match
    // exactly.
    EXPECT_EQ(Wallet().MoneyLeft(), Patron().CoinsReward());
}

TEST_F(GalleyAndPatronTest, AMoveInTheMiddleOfALandingAndAFlightLeavesNothingRunning) {
    // Kept from before the move, because Galley() afterwards returns the one of the new city.
    const auto oldGalley = Game::FindGalleyWithGladiators();
    Accept(Galley());
    ASSERT_TRUE(game->WaitUntil([] { return GuestsAlive() > 0; }, 30));
    Accept(Patron());
    Relocate();
    // Counted before the late reward, so that guests landed by the galley left behind would show
    // as too many. Fewer are fine, since guests also leave.
    const int arrivedWithTheCity = GuestsAlive();
    oldGalley->OnReward();

    game->Wait(30);
    EXPECT_LE(GuestsAlive(), arrivedWithTheCity);
    EXPECT_EQ(Galley().State.Value(), Cooldown);
    EXPECT_EQ(Patron().State.Value(), Available);
}

} // namespace
} // namespace Project
