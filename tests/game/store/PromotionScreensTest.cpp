/*
 * Drives four rewarded promotions through their buttons, popups and videos, and ends them by
 * declines, early closes, reloads, relocations and relaunches. One table describes the offers;
 * Await brings an offer to Available, a tap opens its popup, and the tests then read the state of
 * its source, the design events and the cooldown timers. A second table lists screens, popups and
 * videos with the ways in which each is cut off. The last test buys grades and campaign time in
 * the stable.
 */
#include "app/App.h"
#include "app/session/SessionController.h"
#include "core/time/TimeSystem.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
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

// `name` begins the popup's targets, as in GalleyPopup/Decline, and `button` ends the target in
// the column. `source` is a function and not a reference, because the table is built before a game
// runs and outlives the games that the tests launch.
struct Offer {
    std::string name, button;
    IRewardedPromotionSource& (*source)();
};

// Tests and the table of interruptions pick rows by index, so the order matters: 0 is the galley,
// 1 the patron, 2 the entrance, 3 the trainings.
const Offer Offers[] = {
    {"Galley", "Galley", []() -> IRewardedPromotionSource& { return Game::GalleyWithGladiators(); }},
    {"Patron", "Patron", []() -> IRewardedPromotionSource& { return *Game::FindPatronMechanicBehaviour(); }},
    {"FastEntrance", "Fast_entrance", []() -> IRewardedPromotionSource& { return Game::EntranceZone(); }},
    {"FastTrainings", "Fast_trainings",
     []() -> IRewardedPromotionSource& { return *Game::City().FastTrainingsPromotion(); }},
};

class PromotionScreens : public Testing::ShopperTest {
protected:
    /// A timer left behind would fire into whatever comes next.
    static std::vector<Core::TimerPtr> CooldownTimers() {
        // Returns the timers themselves and not their number, so that comparing two lists also
        // reveals a cooldown replaced by another one.
        std::vector<Core::TimerPtr> timers;
        for (const auto& timer : Game::TimeSystem().GetTimers())
            if (timer->Name() == "cooldown") timers.push_back(timer);
        return timers;
    }

    static std::string ButtonOf(const Offer& offer) { return "GameView/Promotions/" + offer.button; }

    /// A young city's queues are too short to bring the timed offers.
    void Await(const Offer& offer) {
        // The two timed offers are made available by hand, while the galley and the patron are
        // left to come by themselves within the wait below.
        if (offer.name == "FastEntrance") offer.source().State.Set(PromotionState::Available);
        if (offer.name == "FastTrainings")
            Game::City().FastTrainingsPromotion()->SetAvailableState(LocationType::_01_Running);
        // Fewer frames make the long wait cheaper: 400 seconds are 2000 frames at 5 a second and
        // 12000 at 30. The usual rate returns before the popups are used.
        game->SetFrameRate(5);
        ASSERT_TRUE(game->WaitUntil([&] { return offer.source().State.Value() == PromotionState::Available; }, 400));
        game->SetFrameRate(30);
        // Gives the button time to appear in the column before a test taps it.
        game->Wait(1);
    }
};

TEST_F(PromotionScreens, EachIsTakenDeclinedAndCutShort) {
    for (const Offer& offer : Offers) {
        LaunchIntoGame();
        // The answers follow one another in one session, so an offer also has to come back after
        // being turned down. "take" stands last because it leaves three of the four offers active,
        // and another Await would have to outlast that.
        for (const std::string answer : {"decline", "back", "cut short", "take"}) {
            SCOPED_TRACE(offer.name + ", " + answer);
            const std::string popup = offer.name + "Popup";
            Await(offer);
            Tap(ButtonOf(offer));
            // Throws away the events up to here, so that the list read below belongs to the
            // answer.
            TakeDesignEvents();
            if (answer == "decline") Tap(popup + "/Decline");
            if (answer == "back") game->Back();
            if (answer == "cut short") CutShort(popup + "/Watch");
            if (answer == "take") Watch(popup + "/Watch");
            game->Wait(0.6);

            const auto events = TakeDesignEvents();
            // The condition serves as a count: one Reject event after a decline or a step back,
            // none after a video, finished or not.
            EXPECT_THAT(events, Contains(HasSubstr("Reject")).Times(answer == "decline" || answer == "back"));
            EXPECT_NE(offer.source().State.Value(), PromotionState::Available);
            // The patron just has to leave Available. For the other three a finished video, and no
            // other answer, leads to Active.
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
    // The later offer has the smaller y. When the trainings' button goes, the entrance's button
    // has to move up to this place, give or take one unit.
    const Vec2 top = game->Reach(ButtonOf(Offers[3]));
    EXPECT_LT(game->Reach(ButtonOf(Offers[2])).y, top.y);

    // The popup is opened by these messages and not by a tap on the column.
    Game::MessageBroker().Publish(AngrySmileMessage::Lockers());
    game->Wait(0.5);
    Game::MessageBroker().Publish(AngrySmileMessage::Workouts(LocationType::_01_Running));
    game->Wait(0.5);
    Watch("FastTrainingsPopup/Watch");
    game->Wait(1);
    EXPECT_NEAR(game->Reach(ButtonOf(Offers[2])).y, top.y, 1);
    // The pattern fits 0:20 to 0:29, so less than half a minute is left and the 30 seconds waited
    // below are enough for the clock to go.
    EXPECT_THAT(Texts(), Contains(MatchesRegex("0:2[0-9]")));
    Tap("GameView/Promotions/Trainings_time");
    game->Wait(30);
    EXPECT_FALSE(CanTap("GameView/Promotions/Trainings_time"));
}

TEST_F(PromotionScreens, AReloadLeavesNoPopupAndNoClock) {
    for (const Offer& offer : {Offers[1], Offers[2]}) {
        Await(Offers[3]);
        // Starts the trainings promotion without a video, so that its clock is running when the
        // reload comes.
        Offers[3].source().OnReward();
        Await(offer);
        Tap(ButtonOf(offer));
        // The absence makes the session reload while the popup is still open.
        game->Away(30);
        game->Wait(5);
        EXPECT_FALSE(CanTap(offer.name + "Popup/Decline"));
        EXPECT_THAT(Texts(), Not(Contains(MatchesRegex("0:[0-9][0-9]"))));
        EXPECT_EQ(game->Errors() + game->Exceptions(), 0);
        LaunchIntoGame();
    }
}

TEST_F(PromotionScreens, ARelocationOrAReloadEndsWhateverRunsAndTheScreenThatIsOpen) {
    const auto inGame = [] { return Game::SessionController().GetSessionState() == SessionState::InGame; };
    for (const auto screen :
         {UiElementType::Quests, UiElementType::Store, UiElementType::Stable, UiElementType::VipCampaign}) {
        for (const bool relocate : {true, false}) {
            // Two loops, because Await lets time pass: a promotion rewarded in the first one could
            // run out while the next offer is awaited.
            for (const Offer& offer : Offers) Await(offer);
            for (const Offer& offer : Offers) {
                // Reaches the rewarded state without a popup or a video.
                offer.source().OnMakingDecision();
                offer.source().OnReward();
            }
            UiManager::Instance()->ShowUiElements(screen);
            game->Wait(3);
            if (relocate) {
                // Has to precede the purchase, so that the move runs without the city's scenario.
                // Twice the next city's price covers the cost whatever the wallet holds.
                Game::City().GetEntity().Require<CitySettingsComponent>()->relocationScenario = {};
                Game::MoneyController().AddMoney(Game::Realm().NextCity()->Settings().purchaseCost * 2.f);
                Game::Realm().PurchaseAndRelocate();
                ASSERT_TRUE(game->WaitUntil(inGame, 30));
            } else {
                game->Away(30);
            }
            game->Wait(3);
            // An offer may be cooling down or available again by now, so the check rules out
            // Active and nothing more.
            for (const Offer& offer : Offers)
                EXPECT_NE(offer.source().State.Value(), PromotionState::Active) << offer.name;
            EXPECT_FALSE(game->IsShowing(screen));
            EXPECT_EQ(game->Errors() + game->Exceptions(), 0);
            game->Quit();
            LaunchIntoGame();
        }
    }
}

TEST_F(PromotionScreens, TheStoreWaitsWhileTheGalleyOrThePatronAsks) {
    // The popups cover both buttons here; a layout may leave one free.
    std::vector<Handle<Button>> stores;
    // The handles are taken while both buttons can still be reached; under a popup the search by
    // target would not find them.
    for (const char* store : {"GameView/Store", "MoneyPanel/Store"})
        stores.push_back(FindTarget(store)->object->Get<Button>());
    for (const Offer& offer : {Offers[0], Offers[1]}) {
        SCOPED_TRACE(offer.name);
        Await(offer);
        Tap(ButtonOf(offer));
        for (const auto& store : stores) {
            // Emitting the click goes past the covering popup, as a tap at the button's place
            // would not.
            store->Clicked.Emit();
            game->Wait(0.6);
        }
        EXPECT_FALSE(game->IsShowing(UiElementType::Store));
        EXPECT_TRUE(CanTap(offer.name + "Popup/Decline"));
        Tap(offer.name + "Popup/Decline");
        // The same button opens the store once the popup is gone, which shows that the popup was
        // what held it back.
        Tap("GameView/Store");
        EXPECT_TRUE(game->IsShowing(UiElementType::Store));
        game->Back();
        game->Wait(0.6);
    }
}

TEST_F(PromotionScreens, ADeclineAfterTheAnswerDoesNothing) {
    const std::pair<const Offer*, UiElementType> popups[] = {{&Offers[0], UiElementType::GalleyPopup},
                                                             {&Offers[1], UiElementType::PatronPopup}};
    for (const auto& [offer, type] : popups) {
        SCOPED_TRACE(offer->name);
        Await(*offer);
        Tap(ButtonOf(*offer));
        // Popup and button are looked up before the decline, while the popup still counts as
        // active.
        const auto popup = UiManager::Instance()->GetActiveUiElement(type);
        const auto buttons = popup->Object().GetAllInChildren<Button>();
        // The result points into `buttons`, so that list has to live until the late click below.
        const auto decline =
            std::ranges::find(buttons, std::string("Decline"), [](const auto& b) { return b->Object().Name(); });
        ASSERT_NE(decline, buttons.end());
        Tap(offer->name + "Popup/Decline");
        // Removes the Reject event of the real decline; state and timers are noted after it too,
        // so a difference can come from the second click alone.
        TakeDesignEvents();
        const auto state = offer->source().State.Value();
        const auto cooldowns = CooldownTimers();

        // The popup has let go of its promotion.
        (*decline)->Clicked.Emit();
        game->Wait(0.5);
        EXPECT_THAT(TakeDesignEvents(), Not(Contains(HasSubstr("Reject"))));
        EXPECT_EQ(offer->source().State.Value(), state);
        EXPECT_EQ(CooldownTimers(), cooldowns);
    }
}

// The values index EndingNames in the test below, so both have to keep the same order and length.
enum class Ending { Relocation, Absence, Relaunch };

/// Something open or running, and the ways it may be cut off. A video keeps the session through a loss of focus.
struct Interruption {
    std::string what;
    // The offer to bring to Available before the taps, or null when none is needed.
    const Offer* awaited;
    // Tapped in this order, each with the wait that Tap adds, so a later target may appear through
    // an earlier tap.
    std::vector<std::string> taps;
    /// What the taps made tappable.
    std::string shows;
    std::vector<Ending> endings;
};

// Both strings are copied into the rows while the table is built. They have to stand above it,
// since such objects are initialized from the top of a file to its bottom.
const std::string GalleyButton = "GameView/Promotions/Galley", TrainingsButton = "GameView/Promotions/Fast_trainings";
// The quests, the store, the stable and the VIP campaign are listed with a relocation alone, as
// the test of open screens above already takes them through a reload.
const Interruption Interrupted[] = {
    {"the quests", nullptr, {"GameView/Quests"}, "QuestsScreen/Close", {Ending::Relocation}},
    {"the store", nullptr, {"GameView/Store"}, "Store/Close", {Ending::Relocation}},
    {"the stable", nullptr, {"World/Stable"}, "StableScreen/Close", {Ending::Relocation}},
    {"the VIP campaign", nullptr, {"GameView/VIP"}, "VipCampaignScreen/Close", {Ending::Relocation}},
    {"the tents", nullptr, {"World/Stall_1"}, "TentsScreen/Next", {Ending::Relocation, Ending::Absence}},
    {"the galley's popup", &Offers[0], {GalleyButton}, "GalleyPopup/Decline", {Ending::Relocation, Ending::Absence}},
    {"the patron's popup", &Offers[1], {"World/Patron"}, "PatronPopup/Decline", {Ending::Relocation, Ending::Absence}},
    {"a timed offer's popup",
     &Offers[3],
     {TrainingsButton},
     "FastTrainingsPopup/Decline",
     {Ending::Relocation, Ending::Absence}},
    {"the galley's video",
     &Offers[0],
     {GalleyButton, "GalleyPopup/Watch"},
     "VideoStandIn/Close",
     {Ending::Relocation, Ending::Relaunch}},
    {"a timed offer's video",
     &Offers[3],
     {TrainingsButton, "FastTrainingsPopup/Watch"},
     "VideoStandIn/Close",
     {Ending::Relocation, Ending::Relaunch}},
    {"a VIP video",
     nullptr,
     {"GameView/VIP", "VipCampaignScreen/Body/Watch"},
     "VideoStandIn/Close",
     {Ending::Relocation, Ending::Relaunch}},
    {"the stable's campaign video",
     nullptr,
     {"World/Stable", "StableScreen/Campaign/Watch"},
     "VideoStandIn/Close",
     {Ending::Relocation, Ending::Relaunch}},
};

class Interruptions : public PromotionScreens {
protected:
    // The game is ended before its saves are removed, so that it cannot write them again
    // afterwards. The launch then finds no save and starts a new player.
    void StartAfresh() {
        Kill();
        std::filesystem::remove_all(options.launch.dataFolder / "Saves");
        LaunchIntoGame();
    }

    // A failed ASSERT in here leaves this method and not the test, which goes on to its own checks
    // under the same trace.
    void End(Ending ending) {
        if (ending == Ending::Relocation) {
            Game::City().GetEntity().Require<CitySettingsComponent>()->relocationScenario = {};
            Game::MoneyController().AddMoney(Game::Realm().NextCity()->Settings().purchaseCost * 2.f);
            Game::Realm().PurchaseAndRelocate();
            ASSERT_TRUE(game->WaitUntil(
                [] { return Game::SessionController().GetSessionState() == SessionState::InGame; }, 30));
        }
        if (ending == Ending::Absence) game->Away(30);
        if (ending == Ending::Relaunch) LaunchIntoGame();
    }

    // Compares the ends of names, as TapDialog does, so whatever stands before the given part does
    // not matter.
    static bool Shows(const std::string& target) {
        return std::ranges::any_of(Targets(), [&](const Target& shown) { return shown.name.ends_with(target); });
    }
};

TEST_F(Interruptions, ARelocationOrAReloadInTheMiddleOfAnythingLeavesNothingBehind) {
    constexpr const char* EndingNames[] = {"a relocation", "an absence", "a relaunch"};
    for (const Interruption& row : Interrupted) {
        for (const Ending ending : row.endings) {
            SCOPED_TRACE(row.what + " cut off by " + EndingNames[static_cast<int>(ending)]);
            StartAfresh();
            // A promotion runs meanwhile, with its clock in the column.
            Await(Offers[2]);
            Offers[2].source().OnMakingDecision();
            Offers[2].source().OnReward();
            if (row.awaited) Await(*row.awaited);
            for (const std::string& tap : row.taps) Tap(tap);
            // Makes sure that the taps led somewhere. Without it the checks after the ending would
            // pass for a thing that was not open at all.
            ASSERT_TRUE(Shows(row.shows));

            End(ending);
            // Longer than the 6 seconds that Watch grants a video, so one that went on unseen
            // would have ended and paid its reward before the checks.
            game->Wait(8);
            EXPECT_FALSE(Shows("VideoStandIn/Close"));
            // A reload greets the player; nothing else may be left.
            EXPECT_FALSE(game->IsShowing((UiElementType::SoloOpenScreen & ~UiElementType::WelcomeBack) |
                                         UiElementType::GalleyPopup | UiElementType::PatronPopup));
            for (const Offer& offer : Offers) {
                EXPECT_FALSE(CanTap(offer.name + "Popup/Decline")) << offer.name;
                EXPECT_NE(offer.source().State.Value(), PromotionState::Active) << offer.name;
            }
            // Cooldowns may rightly run after an ending, so the limit is two and not zero;
            // leftovers from before would come on top.
            EXPECT_LE(CooldownTimers().size(), 2u);
            EXPECT_EQ(game->Errors() + game->Exceptions(), 0);
        }
    }
}

using StableScreen = Testing::ShopperTest;

TEST_F(StableScreen, SellsEveryGradeAndExtendsTheCampaign) {
    // Adds the difference to arrive at exactly 1200, whatever the player starts with. The five
    // purchases from level 1 to level 6 then use up the whole sum.
    Game::GemsController().AddGems(1200 - Gems());
    Tap("World/Stable");
    EXPECT_TRUE(Game::Stable().EverOpenedStable());
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 1/6", "2 hours", "+30 min"}));
    for (int grade = 1; grade < 6; ++grade) Tap("StableScreen/Grade/Buy");
    EXPECT_EQ(Gems(), 0);
    EXPECT_THAT(Texts(), AllOf(Contains("Level 6/6"), Contains(EndsWith("/12"))));

    // A video closed early starts no campaign. Two finished ones add up to an hour, of which a few
    // seconds have already gone, hence the 59 minutes.
    CutShort("StableScreen/Campaign/Watch");
    EXPECT_FALSE(Game::Stable().IsCampaignActive.Value());
    Watch("StableScreen/Campaign/Watch");
    Watch("StableScreen/Campaign/Watch");
    EXPECT_THAT(Texts(), Contains(StartsWith("59m")));
}

} // namespace
