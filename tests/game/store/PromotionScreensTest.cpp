#include "app/App.h"
#include "app/session/SessionController.h"
#include "engine/reactive/MessageBroker.h"
#include "game/store/ShopperTest.h"
#include "presentation/effects/AngrySmileMessage.h"
#include "presentation/ui/UiManager.h"
#include "visitors/riders/Stable.h"
#include "world/cities/City.h"
#include "world/entrances/EntranceZone.h"
#include "world/money/MoneyController.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/promotions/GalleyWithGladiators.h"
#include "world/promotions/Patron.h"
#include "world/realm/Realm.h"

namespace {

using namespace Playtest;
using namespace testing;

struct Offer {
    std::string name, button;
    IRewardedPromotionSource& (*source)();
};

const Offer Offers[] = {
    {"Galley", "Galley", []() -> IRewardedPromotionSource& { return Game::GalleyWithGladiators(); }},
    {"Patron", "Patron", []() -> IRewardedPromotionSource& { return *Game::FindPatronMechanicBehaviour(); }},
    {"FastEntrance", "Fast_entrance", []() -> IRewardedPromotionSource& { return Game::EntranceZone(); }},
    {"FastTrainings", "Fast_trainings",
     []() -> IRewardedPromotionSource& { return *Game::City().FastTrainingsPromotion(); }},
};

class PromotionScreens : public Testing::ShopperTest {
protected:
    static std::string ButtonOf(const Offer& offer) { return "GameView/Promotions/" + offer.button; }

    /// A young city's queues are too short to bring the timed offers.
    void Await(const Offer& offer) {
        if (offer.name == "FastEntrance") offer.source().State.Set(PromotionState::Available);
        if (offer.name == "FastTrainings")
            Game::City().FastTrainingsPromotion()->SetAvailableState(LocationType::_01_Running);
        game->SetFrameRate(5);
        ASSERT_TRUE(game->WaitUntil([&] { return offer.source().State.Value() == PromotionState::Available; }, 400));
        game->SetFrameRate(30);
        game->Wait(1);
    }
};

TEST_F(PromotionScreens, EachIsTakenDeclinedAndCutShort) {
    for (const Offer& offer : Offers) {
        LaunchIntoGame();
        for (const std::string answer : {"decline", "back", "cut short", "take"}) {
            SCOPED_TRACE(offer.name + ", " + answer);
            const std::string popup = offer.name + "Popup";
            Await(offer);
            Tap(ButtonOf(offer));
            TakeDesignEvents();
            if (answer == "decline") Tap(popup + "/Decline");
            if (answer == "back") game->Back();
            if (answer == "cut short") CutShort(popup + "/Watch");
            if (answer == "take") Watch(popup + "/Watch");
            game->Wait(0.6);

            const auto events = TakeDesignEvents();
            EXPECT_THAT(events, Contains(HasSubstr("Reject")).Times(answer == "decline" || answer == "back"));
            EXPECT_NE(offer.source().State.Value(), PromotionState::Available);
            if (offer.name != "Patron") {
                EXPECT_EQ(offer.source().State.Value() == PromotionState::Active, answer == "take");
            }
            EXPECT_FALSE(CanTap(popup + "/Decline"));
            EXPECT_FALSE(CanTap(ButtonOf(offer)));
        }
        EXPECT_EQ(game->Errors() + game->Exceptions(), 0);
    }
}

TEST_F(PromotionScreens, TheColumnClosesItsGapsAndCountsDownWhatRuns) {
    Await(Offers[3]);
    Await(Offers[2]);
    const Vec2 top = game->Reach(ButtonOf(Offers[3]));
    EXPECT_LT(game->Reach(ButtonOf(Offers[2])).y, top.y);

    Game::MessageBroker().Publish(AngrySmileMessage::Lockers());
    game->Wait(0.5);
    Game::MessageBroker().Publish(AngrySmileMessage::Workouts(LocationType::_01_Running));
    game->Wait(0.5);
    Watch("FastTrainingsPopup/Watch");
    game->Wait(1);
    EXPECT_NEAR(game->Reach(ButtonOf(Offers[2])).y, top.y, 1);
    EXPECT_THAT(Texts(), Contains(MatchesRegex("0:2[0-9]")));
    Tap("GameView/Promotions/Trainings_time");
    game->Wait(30);
    EXPECT_FALSE(CanTap("GameView/Promotions/Trainings_time"));
}

TEST_F(PromotionScreens, AReloadLeavesNoPopupAndNoClock) {
    for (const Offer& offer : {Offers[1], Offers[2]}) {
        Await(Offers[3]);
        Offers[3].source().OnReward();
        Await(offer);
        Tap(ButtonOf(offer));
        game->Away(30);
        game->Wait(5);
        EXPECT_FALSE(CanTap(offer.name + "Popup/Decline"));
        EXPECT_THAT(Texts(), Not(Contains(MatchesRegex("0:[0-9][0-9]"))));
        EXPECT_EQ(game->Errors() + game->Exceptions(), 0);
        LaunchIntoGame();
    }
}

TEST_F(PromotionScreens, ARelocationOrAReloadEndsWhateverRunsOrIsOpen) {
    const auto inGame = [] { return Game::SessionController().GetSessionState() == SessionState::InGame; };
    for (const auto screen :
         {UiElementType::Quests, UiElementType::Store, UiElementType::Stable, UiElementType::VipCampaign}) {
        for (const bool relocate : {true, false}) {
            for (const Offer& offer : Offers) Await(offer);
            for (const Offer& offer : Offers) {
                offer.source().OnMakingDecision();
                offer.source().OnReward();
            }
            UiManager::Instance()->ShowUiElements(screen);
            game->Wait(3);
            if (relocate) {
                Game::City().GetEntity().Require<CitySettingsComponent>()->relocationScenario = {};
                Game::MoneyController().AddMoney(Game::Realm().NextCity()->Settings().purchaseCost * 2.f);
                Game::Realm().PurchaseAndRelocate();
                ASSERT_TRUE(game->WaitUntil(inGame, 30));
            } else {
                game->Away(30);
            }
            game->Wait(3);
            for (const Offer& offer : Offers)
                EXPECT_NE(offer.source().State.Value(), PromotionState::Active) << offer.name;
            EXPECT_FALSE(game->IsShowing(screen));
            EXPECT_EQ(game->Errors() + game->Exceptions(), 0);
            game->Quit();
            LaunchIntoGame();
        }
    }
}

using StableScreen = Testing::ShopperTest;

TEST_F(StableScreen, SellsEveryGradeAndExtendsTheCampaign) {
    Game::GemsController().AddGems(1200 - Gems());
    Tap("World/Stable");
    EXPECT_TRUE(Game::Stable().EverOpenedStable());
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 1/6", "2 hours", "+30 min"}));
    for (int grade = 1; grade < 6; ++grade) Tap("StableScreen/Grade/Buy");
    EXPECT_EQ(Gems(), 0);
    EXPECT_THAT(Texts(), AllOf(Contains("Level 6/6"), Contains(EndsWith("/12"))));

    CutShort("StableScreen/Campaign/Watch");
    EXPECT_FALSE(Game::Stable().IsCampaignActive.Value());
    Watch("StableScreen/Campaign/Watch");
    Watch("StableScreen/Campaign/Watch");
    EXPECT_THAT(Texts(), Contains(StartsWith("59m")));
}

} // namespace
