/*
 * Puts one payment button at a time into a running game and checks when it can be pressed, what it
 * shows and how many clicks or rewards a touch yields. Put launches the game, lays the button's
 * template on a canvas above the rest, stores its Button and counts its clicks, then returns the
 * widget under test. The tests change the wallet, the ads or the store and touch the button at
 * Middle. Put has to come first, since the wallet helpers and the touches need the launched game.
 */
#include "presentation/widgets/PaymentButtons.h"

#include "app/App.h"
#include "app/AppServices.h"
#include "app/Game.h"
#include "app/ads/RewardedAds.h"
#include "app/session/SessionController.h"
#include "app/store/InAppStoreListener.h"
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "presentation/widgets/PriceButtons.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"
#include "world/money/MoneyController.h"

namespace Testing {
namespace {

using namespace Project;

/// Keeps the tutorial from taking input away.
class OpenInput final : public PointerInputModule {
    bool IsModal() const override { return true; }
};

struct CountingHandler final : RewardedAdHandler {
    Project::AdSource AdSource() const override { return Project::AdSource::Debug; }
    void OnSuccess() override { ++rewards; }
    void OnFail() override {}

    int rewards = 0;
};

struct CountingAds final : IRewardedAdsController {
    bool IsRewardedVideoAvailable() const override { return RewardedVideoReady.Value(); }
    // Drops the handler, so a video shown here never leads to a reward. This lets the tests tell
    // videos from rewards.
    void ShowRewardedVideo(std::shared_ptr<IRewardedAdHandler>) override { ++videos; }

    int videos = 0;
};

class PaymentButtonsTest : public GameTest {
protected:
    // The button has to cover this point, as the taps and presses land here.
    static constexpr Vec2 Middle{270, 480};

    /// Starts the game with one button over everything else.
    template <class T>
    T& Put(const std::string& id) {
        // Set before Launch. At 100 frames a second, a hold of 0.2 s spans about 20 frames, fine
        // enough to count repeats.
        options.fps = 100;
        Launch();
        Use<Content>().AddText("Counter top.json",
                               R"({ "Canvas": { "sortingOrder": 9000 }, "children": [{ "use": ")" + id + R"(" }] })");
        const auto canvas = Instantiate(TemplateRef{"Counter top"});
        canvas->Add<OpenInput>();
        button = canvas->GetInChildren<Button>();
        // A template without an IClickable leaves clicks at 0.
        if (const auto clickable = canvas->GetInChildren<IClickable>())
            clickable->OnClick().Subscribe([this] { ++clicks; });
        return *canvas->GetInChildren<T>();
    }

    static void SetCoins(float coins) {
        // Emptied first, so that an amount below the present balance is reached too.
        Game::MoneyController().SpendMoney(Game::MoneyController().MoneyLeft());
        Game::MoneyController().TopUpTo(BigNumber(coins));
    }

    void Press() {
        Use<Input>().Press(0, Middle);
        // The step lets the game handle the press before the test goes on.
        game->Step();
    }
    void Release(Vec2 point = Middle) {
        Use<Input>().Release(0, point);
        game->Step();
    }

    Handle<Button> button;
    int clicks = 0;
};

TEST_F(PaymentButtonsTest, ACoinButtonFollowsTheWalletWhileItIsShown) {
    auto& price = Put<PriceButton>("CoinButton");
    SetCoins(99);
    price.Show(BigNumber(100.f));
    // With 99 coins against a price of 100 this tap must not count, which the check for 0 clicks
    // below confirms.
    game->Tap(Middle);
    EXPECT_FALSE(button->IsInteractable());

    SetCoins(100);
    // Exactly the price is enough, and the button follows the wallet without a frame in between.
    EXPECT_TRUE(button->IsInteractable());
    Press();
    // Letting go away from the button gives up the click.
    Release({0, 0});
    EXPECT_EQ(clicks, 0);
    game->Tap(Middle);
    EXPECT_EQ(clicks, 1);

    price.Hide();
    SetCoins(500);
    game->Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PaymentButtonsTest, AHeldButtonRepeatsEverFasterAndNeverAfterTheFingerHasGone) {
    auto& price = Put<PriceButton>("HoldCoinButton");
    SetCoins(100);
    price.Show(BigNumber(1.f));
    game->Hold(Middle, 0.2);
    // Reads the count and resets it, so each check covers its own hold.
    EXPECT_EQ(std::exchange(clicks, 0), 1);
    game->Hold(Middle, 1.8);
    // A longer hold repeats the click: 7 within 1.8 s, against 1 for the short hold.
    EXPECT_EQ(std::exchange(clicks, 0), 7);

    Press();
    // Blocked while held and let go while blocked: only the click of the press itself may count,
    // and unblocking must not resume the repeats.
    price.SetBlocked(true);
    Release();
    price.SetBlocked(false);
    game->Wait(1);
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    Press();
    // The finger is still down here, so the restriction alone has to end the repeats.
    price.OnRestricted();
    game->Wait(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PaymentButtonsTest, AGemButtonIgnoresACancelledPress) {
    auto& gems = Put<GemsButton>("GemButton");
    // One gem more than the player has, so adding a single gem makes the price just affordable.
    const int price = Game::GemsController().GemsLeft() + 1;
    gems.Show(price);
    EXPECT_EQ(gems.Object().GetInChildren<Text>()->Value(), "<sprite=6>" + std::to_string(price));
    EXPECT_FALSE(button->IsInteractable());

    Game::GemsController().AddGems(1);
    Press();
    // Cancels the press without a click. The tap after it gives the only one, which also shows
    // that the button is not left stuck.
    Use<Input>().ReleaseAll();
    game->Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PaymentButtonsTest, AVideoButtonServesOnlyItsHandlerOnceWithOrWithoutAds) {
    auto& video = Put<AdsButton>("VideoButton");
    int othersServed = 0;
    // Subscribed before Show, yet it must not be called by any of the taps below.
    button->Clicked.Subscribe([&] { ++othersServed; });
    const auto ads = std::make_shared<CountingAds>();
    // The fake goes in before Show, and the former controller stays alive in this variable until
    // the test ends.
    const auto real = std::exchange(Use<AppServices>().rewardedAdsController, ads);
    const auto handler = std::make_shared<CountingHandler>();
    video.Show(handler);
    EXPECT_TRUE(video.IsBlocked());

    ads->RewardedVideoReady.Set(true);
    game->Tap(Middle);
    // The second tap is ignored: one Show is good for one video.
    game->Tap(Middle);
    EXPECT_EQ(ads->videos, 1);
    EXPECT_EQ(handler->rewards, 0);

    ads->RewardedVideoReady.Set(false);
    // Without ads no video is needed: although none is ready, the first tap rewards the handler
    // directly, the video count stays at 1 and the second tap gives nothing more.
    Game::SessionController().AdsController().SetHasNoAds(true);
    video.Show(handler);
    game->Tap(Middle);
    game->Tap(Middle);
    EXPECT_EQ(ads->videos, 1);
    EXPECT_EQ(handler->rewards, 1);
    EXPECT_EQ(othersServed, 0);
}

TEST_F(PaymentButtonsTest, APurchaseButtonOpensTheCheckoutOnlyForAProduct) {
    auto& purchase = Put<PurchaseButton>("BuyButton");
    purchase.ShowProduct(nullptr);
    EXPECT_TRUE(purchase.IsBlocked());

    // Gives the store time to have its products before one is asked for.
    game->Wait(2);
    const Product* product = App::InApps().GetProduct("gems_handful");
    ASSERT_TRUE(product);
    purchase.ShowProduct(product);
    EXPECT_EQ(purchase.Object().Find("Label")->Get<Text>()->Value(), product->LocalizedPriceString());
    game->Tap(Middle);
    game->Wait(1);
    EXPECT_TRUE(Use<Scene>().Root().Find("Checkout"));
}

} // namespace
} // namespace Testing
