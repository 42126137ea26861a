/*
 * Drives the heroes and adventures screens by tapping named targets, and compares what they show
 * with the state of the mechanics behind them. The fixtures build on each other: HeroScreensTest
 * brings the game to a city with heroes, AdventureScreensTest unlocks the adventures on top of
 * that, and EveryTale walks through the heroes and adventures in two languages. Taps made through
 * the fixture's Tap also check the texts on screen for clipping. ComeBackAfter kills and
 * relaunches the game, so the tests look up heroes and adventures anew after it.
 */
#include "app/App.h"
#include "app/input/InputController.h"
#include "core/controllers/ECF.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Inspection.h"
#include "playtest/driver/Targets.h"
#include "screens/heroes/SkillPanels.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/TrainingsController.h"
#include "world/WorldTest.h"
#include "world/locations/LocationArchetype.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

using testing::Contains;
using testing::Not;

constexpr double Day = 24 * 60 * 60;
// Cards count from 1 and the mechanic's Adventures from 0, so Card1 shows Adventures[0].
const std::string FirstCard = "AdventuresPage/Card1/";

/// The second city, with most locations open, the heroes just arrived and their lesson followed to its end.
class HeroScreensTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        const HeroesMechanicSettings& settings = Heroes().Settings();
        while (Game::City().CityType() < settings.city) ASSERT_NO_FATAL_FAILURE(Relocate());
        // The move to this city may bring a lesson of its own, which has to be over before the
        // heroes' lesson is set off further down.
        FollowLesson();
        ASSERT_FALSE(Playtest::FindTarget("GameView/Heroes"));

        OpenUpTo(LocationType::_08_WeightExtreme);
        RaiseTo(Location(settings.location), settings.level);
        // Top-ups and speed-ups are paid in gems, so the balance must not be what stops a test.
        Game::GemsController().AddGems(5000);
        FollowLesson();
        ASSERT_TRUE(Heroes().Enabled().Value());
    }

    /// Taps whatever a lesson allows until the player is free, and goes back to the main view.
    void FollowLesson() {
        game->Wait(2);
        // Up to 80 steps here, since the lessons met in this fixture may be longer; running out of
        // them fails at the assertion after the loop.
        for (int step = 0; step < 80 && App::InputController().IsRestricted(); ++step) {
            const auto targets = Playtest::Targets();
            targets.empty() ? game->Tap(Vec2(5, 5)) : game->Tap(targets.back().name);
            game->Wait(1);
        }
        ASSERT_FALSE(App::InputController().IsRestricted());
        // A lesson can end on the heroes screen, and the tests open their screens from buttons of
        // the main view.
        if (game->IsShowing(UiElementType::HeroesAdventures)) Tap("Close");
    }

    void Open(const std::string& button) {
        game->Tap("GameView/" + button);
        game->Wait(0.4);
    }

    void Tap(const std::string& target) {
        game->Tap("HeroesAdventuresScreen/" + target);
        game->Wait(0.4);
        // Makes each tap a layout check too: a text that does not fit fails the test and is quoted
        // in the message, without stopping it.
        for (const ShownText& text : ShownTexts(true)) EXPECT_FALSE(text.clipped) << text.text;
    }

    void Watch(const std::string& popup) {
        // The video button may come late, so it is given 30 seconds. The 10 seconds after the tap
        // let the video run to its reward.
        ASSERT_TRUE(game->WaitUntil([&] { return CanTap(popup + "/Video"); }, 30));
        Tap(popup + "/Video");
        game->Wait(10);
    }

    /// Closes the game and comes back to its main view.
    void ComeBackAfter(double seconds) {
        // The seconds go to Kill, so they pass while the game is closed, unlike those of
        // game->Away.
        game->Quit();
        Kill(seconds);
        LaunchIntoGame();
    }

    static bool CanTap(const std::string& target) {
        return Playtest::FindTarget("HeroesAdventuresScreen/" + target).has_value();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ShownText& shown : ShownTexts(true)) texts.push_back(shown.text);
        return texts;
    }

    static HeroesMechanic& Heroes() { return Game::HeroesMechanic(); }
    // Needs a hero in the list, which holds once SetUp is done.
    static Hero& FirstHero() { return *Heroes().Heroes[0]; }
    static TrainingsController& Trainings() { return Game::TrainingsController(); }
    static int Gems() { return Game::GemsController().GemsLeft(); }
};

TEST_F(HeroScreensTest, AHeroTrainsFromTheCardOrThePopupAndSaysWhyNot) {
    // The lesson leaves the first hero busy with a training, and he has to be free before the card
    // can send him to another.
    ASSERT_TRUE(game->WaitUntil([] { return !FirstHero().IsTraining().Value(); }, 600));
    // A copy, so its value stays the one from before the trainings: the checks below expect the
    // skill to be one higher, then two.
    const HeroSkill skill = FirstHero().Secondary();
    // Level 100 lifts the cap that the location sets, so that LowLocationLevel does not block the
    // trainings below.
    RaiseTo(Location(SkillsExtensions::Location(skill.skillType)), 100);
    Open("Heroes");
    EXPECT_FALSE(CanTap("ToAdventures"));

    Tap("HeroesPage/HeroCard/Skills/Secondary");
    EXPECT_TRUE(FirstHero().IsWalking());
    // Read once the training has begun, so that the difference is the price of finishing it and
    // nothing else.
    const int gems = Gems();
    Tap("HeroesPage/HeroCard/Training/Finish");
    EXPECT_EQ(Gems(), gems - Trainings().SpeedUpCost());
    EXPECT_EQ(FirstHero().Secondary().value, skill.value + 1);

    Tap("HeroesPage/HeroCard/Portrait");
    Tap("HeroPopup/Secondary/Train");
    // A hero trains one skill at a time, so with the secondary under way the primary offers no
    // button.
    EXPECT_FALSE(CanTap("HeroPopup/Primary/Train"));
    // The training runs out while the player is away, and the relaunch after it shows that the
    // gained point was saved.
    game->Away(Heroes().Settings().trainingDuration);
    ComeBackAfter(1);
    EXPECT_EQ(FirstHero().Secondary().value, skill.value + 2);

    // Writing the cap into the status brings the skill to MaxLevelReached without training it
    // there point by point.
    FirstHero().Status().secondary.value = skill.cap;
    const std::string reason = Load<SkillsConfig>("SkillsConfig")->GetMessage(SkillTrainingState::MaxLevelReached);
    Open("Heroes");
    Tap("HeroesPage/HeroCard/Skills/Secondary");
    EXPECT_FALSE(FirstHero().IsTraining().Value());
    EXPECT_THAT(Texts(), Contains(reason));
    // The reason stays up for DisplayTime and then goes by itself, without another tap.
    game->Wait(DisabledSkill::DisplayTime);
    EXPECT_THAT(Texts(), Not(Contains(reason)));
}

TEST_F(HeroScreensTest, TheFirstReasonThatAppliesBlocksASkill) {
    using enum SkillTrainingState;
    RaiseTo(Running(), 45);
    // Read after RaiseTo, because the cap depends on the location's level. A skill at this cap is
    // refused with LowLocationLevel and one point below it is let through, though both are short
    // of their own cap of 99.
    const int locationCap = static_cast<int>(Heroes().CurrentCapInLocation(Running()));
    // The cases follow the order in which the reasons are checked, and some meet two reasons at
    // once to show which one wins. Cunning at 5 of 5 is at its cap, yet reports SpecialSkill.
    // HorseRacing at 5 of 5 reports MaxLevelReached, and only at 0 of 5 does the missing location
    // come through as NoLocationInGame.
    const std::pair<HeroSkill, SkillTrainingState> cases[] = {
        {{{}, SkillType::Cunning, 5, 5}, SpecialSkill},
        {{{}, SkillType::_10_HorseRacing, 5, 5}, MaxLevelReached},
        {{{}, SkillType::_10_HorseRacing, 0, 5}, NoLocationInGame},
        {{{}, SkillType::_09_Thermae, 0, 5}, LocationNotOpened},
        {{{}, SkillType::_01_Running, locationCap, 99}, LowLocationLevel},
        {{{}, SkillType::_01_Running, locationCap - 1, 99}, None},
    };
    for (const auto& [skill, state] : cases) EXPECT_EQ(TrainingStateOf(skill), state) << EnumName(state);
}

TEST_F(HeroScreensTest, TrainingsAreToppedUpBothWaysAndTheVideoReturnsTheNextDay) {
    const int before = Trainings().TrainingsRemained().Value();
    const int gems = Gems();
    Open("Heroes");
    Tap("Trainings/Add");
    Tap("TrainingsPopup/Buy");
    Watch("TrainingsPopup");
    // Gems and the video bring one batch each. Starting from 3 with batches of 5, the popup would
    // have to show 13.
    const int after = before + 2 * Trainings().TrainingsToAdd();
    EXPECT_EQ(Gems(), gems - Trainings().TrainingsForGemsCost());
    EXPECT_THAT(Texts(), Contains(fmt::format("Trainings {}/{}", after, Trainings().TrainingsCap())));
    EXPECT_FALSE(CanTap("TrainingsPopup/Video"));
    Tap("TrainingsPopup/Close");

    // A full day brings the video back but adds no trainings, so the last check still counts from
    // the same number.
    ComeBackAfter(Day);
    Open("Heroes");
    Tap("Trainings/Add");
    Watch("TrainingsPopup");
    EXPECT_EQ(Trainings().TrainingsRemained().Value(), after + Trainings().TrainingsToAdd());
}

/// The same, with the adventures unlocked and three fresh ones on offer.
class AdventureScreensTest : public HeroScreensTest {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the lines below would run on a game that is not ready.
        ASSERT_NO_FATAL_FAILURE(HeroScreensTest::SetUp());
        const AdventuresMechanicSettings& settings = Mechanic().Settings();
        const HeroPtr hero = Heroes().GetHero(settings.odysseus.id);
        hero->SpeedUpTraining();
        // Repeats short trainings until the mechanic enables itself, so the skill it asks for need
        // not be known here.
        while (!Mechanic().Enabled().Value()) {
            hero->GoTraining(settings.skillType, 1);
            hero->SpeedUpTraining();
        }
        FollowLesson();
        const AdventurePtr first = Mechanic().Adventures[0];
        first->AssignHero(hero, 0);
        first->StartAdventure();
        // Gems end the adventure at once, so it can be claimed without waiting out its duration.
        first->CompleteForGems();
        first->Claim();
    }

    /// Unfolds the first card and fills its slots.
    AdventurePtr Staff() {
        const AdventurePtr adventure = Mechanic().Adventures[0];
        Tap(FirstCard + "Expand");
        // Slot targets count from 1. Start is looked for ahead of each pick, so with two
        // requirements it must be missing before the first hero and before the second.
        for (std::size_t slot = 1; slot <= adventure->Requirements().size(); ++slot) {
            EXPECT_FALSE(CanTap(FirstCard + "Details/Departure/Start"));
            Tap(FirstCard + "Details/Slot" + std::to_string(slot));
            // A target without a number is the first of its name, so this picks the top hero in
            // the selector.
            Tap("HeroSelector/HeroSelectorRow");
        }
        return adventure;
    }

    AdventurePtr Send() {
        // The pointer is taken before the start, so the caller holds the right adventure even if
        // its card moves later.
        const AdventurePtr adventure = Staff();
        Tap(FirstCard + "Details/Departure/Start");
        return adventure;
    }

    static AdventuresMechanic& Mechanic() { return Game::AdventuresMechanic(); }
    // Gives the settings for writing, so that a test can choose the duration. It has to do so
    // before the adventure is sent, as the progress timer starts from it.
    static AdventureSettings& SettingsOf(const Adventure& adventure) {
        return *adventure.GetEntity().Require<AdventureSettings>();
    }
};

TEST_F(AdventureScreensTest, PickedHeroesGoHomeWhenRemovedOrWhenTheirCardFolds) {
    Open("Heroes");
    Tap("ToAdventures");
    const AdventurePtr adventure = Staff();
    const HeroPtr hero = adventure->Requirements()[0].hero;

    Tap(FirstCard + "Details/Slot1");
    // A tap on the catcher closes the selector without a choice, so the hero stays in the slot and
    // the adventure can still start.
    Tap("HeroSelector/Catcher");
    EXPECT_TRUE(adventure->CanStart());
    Tap(FirstCard + "Details/Slot1");
    Tap("HeroSelector/Remove");
    EXPECT_EQ(hero->HeroAvailability(), HeroAvailability::Available);

    Tap(FirstCard + "Details/Slot1");
    Tap("HeroSelector/HeroSelectorRow");
    // Unfolding the second card folds the first, which shows by its Expand button being back, and
    // a hero who was picked but not sent is set free.
    Tap("AdventuresPage/Card2/Expand");
    EXPECT_EQ(hero->HeroAvailability(), HeroAvailability::Available);
    EXPECT_TRUE(CanTap(FirstCard + "Expand"));
}

TEST_F(AdventureScreensTest, ThreeVideosShortenAnAdventureAndGemsFinishIt) {
    SettingsOf(*Mechanic().Adventures[0]).duration = {.hours = 2};
    Open("Adventures");
    const AdventurePtr adventure = Send();
    Tap(FirstCard + "Details/Hurry/SpeedUp");
    // Closing the popup unused must leave its button working, so it is opened a second time for
    // the videos.
    Tap("SpeedUpPopup/Close");
    Tap(FirstCard + "Details/Hurry/SpeedUp");
    for (int video = 0; video < Adventure::MaxSpeedUpsForAds; ++video) Watch("SpeedUpPopup");
    // Each video takes a fifth off the time left: 120 minutes become 96, then 76.8, then 61.44.
    // The tolerance of two minutes covers the time spent tapping and watching.
    EXPECT_NEAR(adventure->State().progressTimer->TimeLeft().TotalMinutes(), 120 * 0.8 * 0.8 * 0.8, 2);

    // The third video brings up the offer to do away with them, in place of every other screen.
    game->Back();
    game->Wait(0.4);
    Open("Adventures");
    Tap(FirstCard + "Details/Hurry/SpeedUp");
    EXPECT_FALSE(CanTap("SpeedUpPopup/Video"));

    const int gems = Gems();
    Tap("SpeedUpPopup/Finish");
    EXPECT_EQ(Gems(), gems - adventure->Settings().speedUpCost);
    // A finished card no longer unfolds; it offers its results instead.
    EXPECT_FALSE(CanTap(FirstCard + "Expand"));
    Tap(FirstCard + "Finished/Results");
    Tap("ClaimPopup/Claim");
    EXPECT_EQ(adventure->Status().Value(), AdventureStatus::Completed);
}

TEST_F(AdventureScreensTest, AnAdventureEndsWhileAwayAndBackClaimsEveryKindOfReward) {
    Open("Adventures");
    const double duration = Send()->Settings().duration.TimeSpan().TotalSeconds();
    ComeBackAfter(duration);
    // The adventure returned by Send belongs to the session before the relaunch, so the finished
    // one is found again by its outcome, which those still on offer do not have.
    const AdventurePtr adventure = *std::ranges::find_if(
        Mechanic().Adventures, [](const AdventurePtr& each) { return each->Outcome().has_value(); });

    const auto coins = std::make_shared<CoinsReward>();
    coins->timeInterval.hours = 5;
    const auto gems = std::make_shared<GemsReward>();
    gems->gems = 7;
    const auto income = std::make_shared<IncomeReward>();
    income->duration.hours = 1;
    const auto location = std::make_shared<LocationReward>();
    location->locationType = LocationType::_01_Running;
    const auto hero = std::make_shared<HeroReward>();
    hero->pickType = HeroPickType::Random;
    // With a single hero to draw from, the random pick is certain.
    hero->randoms = {BlueprintRef("Hero_Achilles")};
    // The outcome is handed out as const, so the cast is what lets the test put in its own
    // rewards. This has to happen before the results are opened.
    const_cast<Outcome&>(*adventure->Outcome()).rewards = {coins, gems, income, location, hero};

    const int gemsBefore = Gems();
    const float factorBefore = Game::Realm().GetArchetype(location->locationType)->RewardFactor.Value();
    // With an empty wallet, the money found after the claim can be compared with the coins reward
    // alone. It may be higher, since guests can pay meanwhile.
    SetCoins({});
    Open("Adventures");
    // The index counts from 0 and the cards from 1, so an adventure at index 2 is opened through
    // Card3.
    const auto place = std::ranges::find(Mechanic().Adventures, adventure) - Mechanic().Adventures.begin();
    Tap(fmt::format("AdventuresPage/Card{}/Finished/Results", place + 1));
    // Leaving the popup with Back has to claim the rewards just as its button does.
    game->Back();
    game->Wait(0.4);

    // Shows that the amount was worked out; if it were still zero, the wallet check below would
    // pass without any reward.
    EXPECT_GT(coins->bigNumber, BigNumber());
    EXPECT_GE(Wallet().Money.Value(), coins->bigNumber);
    EXPECT_EQ(Gems(), gemsBefore + 7);
    EXPECT_TRUE(Game::MasterOfCoins().IncomeRewardTimer());
    EXPECT_EQ(Game::Realm().GetArchetype(location->locationType)->RewardFactor.Value(), factorBefore * 2);
    ASSERT_TRUE(hero->AddedHero());
    const std::string name = hero->AddedHero()->Settings().heroName.Localize();
    EXPECT_THAT(Texts(), Contains(name));
    Tap("NewHeroPopup/Welcome");
    Tap("ToHeroes");
    EXPECT_EQ(std::ranges::count(Texts(), name), 1) << "a card, and no placeholder";
}

TEST_F(AdventureScreensTest, CardsFollowTheOfferWhenItChangesUnderThem) {
    Open("Adventures");
    const AdventurePtr running = Send();
    // Nine more days keep this adventure from ending by itself before the test finishes it.
    running->State().progressTimer->AdjustFinishTime(TimeSpan::FromDays(9));
    const AdventurePtr second = Mechanic().Adventures[1];
    const AdventurePtr third = Mechanic().Adventures[2];
    // An offer whose time is up keeps its place while its card is on screen, and the card asks for
    // a moment instead of counting down.
    for (const auto& offered : {second, third}) offered->State().expirationTimer->FastForward();
    game->Step(2);
    EXPECT_THAT(Texts(), Contains("a moment!"));

    // The claim moves the cards up, and hiding the last one expires its adventure in the middle of that.
    running->CompleteForGems();
    running->Claim();
    game->Wait(0.4);
    // Fatal, because the lines below read the adventure at index 2.
    ASSERT_EQ(Mechanic().Adventures.Count.Value(), 3);
    for (const AdventurePtr& offered : Mechanic().Adventures) {
        EXPECT_THAT(Texts(), Contains(offered->Settings().adventureName.Localize()));
    }
    Tap("AdventuresPage/Card3/Expand");
    EXPECT_THAT(Texts(), Contains(Mechanic().Adventures[2]->Settings().description.Localize()));
    // With the screen closed, no card holds on to the expired offer any more, so it has to be gone
    // from the list.
    Tap("Close");
    EXPECT_FALSE(Mechanic().Adventures.Contains(second));
}

TEST_F(AdventureScreensTest, TheMainViewCountsDownInTwoLines) {
    SettingsOf(*Mechanic().Adventures[0]).duration = {.days = 2};
    Open("Adventures");
    const TimerPtr timer = Send()->State().progressTimer;
    Tap("Close");
    // The spans are days, hours, minutes and seconds, and the view shows the two largest units in
    // use. A little time passes before the text is read and the rest is rounded down, so 4m 8s
    // reads as 07s and 46 seconds as 45s.
    const std::pair<TimeSpan, std::string> cases[] = {
        {{1, 5, 9, 30}, "1d\n5h"}, {{0, 2, 3, 30}, "2h\n03m"}, {{0, 0, 4, 8}, "4m\n07s"}, {{0, 0, 0, 46}, "45s"}};
    for (const auto& [left, text] : cases) {
        // AdjustFinishTime takes a change, not a new time. With 2 days left and 1 day 5:09:30
        // wanted, the change is minus 18:50:30.
        timer->AdjustFinishTime(left - timer->TimeLeft());
        game->Step(2);
        EXPECT_THAT(Texts(), Contains(text));
    }
}

class EveryTale : public AdventureScreensTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryTale, FitsItsCardAndItsPopups) {
    game->Quit();
    // SetUp has already played in the usual language, so the game is launched again with the
    // language set on the way in.
    LaunchIntoGame([] { Use<Engine::Settings>().language = GetParam(); });
    Open("Heroes");
    Tap("Trainings/Add");
    Tap("TrainingsPopup/Close");
    Tap("Close");
    // More heroes give the adventures enough to choose from, and put more names and popups through
    // the clipping check.
    for (const char* name : {"Atalanta", "Achilles", "Theseus", "Hippolyta", "Medea"}) {
        Hero::Unlock(fmt::format("Hero_{}", name));
    }
    Open("Heroes");
    for (int card = 1; card <= Heroes().Heroes.Count.Value(); ++card) {
        // Targets that share a name are numbered from the second on: Portrait, then Portrait#2 and
        // Portrait#3.
        Tap("HeroesPage/HeroCard/Portrait" + (card > 1 ? fmt::format("#{}", card) : ""));
        Tap("HeroPopup/Close");
    }
    Tap("ToAdventures");

    for (const BlueprintRef& blueprint : Mechanic().Settings().adventures) {
        SCOPED_TRACE(blueprint.id);
        const auto adventure =
            ECF::CreateWithEntityBuilder<Adventure>(blueprint.id, Mechanic().GetEntity().GetDimension());
        adventure->Initialize();
        // In first place the adventure falls on Card1, so the same targets serve for each
        // blueprint. The step after it lets the cards follow the list.
        Mechanic().Adventures.Insert(0, adventure);
        game->Step();
        Tap(FirstCard + "Expand");
        for (int slot = 0; slot < std::ssize(adventure->Requirements()); ++slot) {
            for (const HeroPtr& hero : Heroes().Heroes) {
                // Whether a hero was accepted is read from the slot: if it is still empty, the
                // next hero is tried.
                if (!adventure->Requirements()[slot].hero) adventure->AssignHero(hero, slot);
            }
        }
        Tap(FirstCard + "Details/Departure/Start");
        Tap(FirstCard + "Details/Hurry/SpeedUp");
        Tap("SpeedUpPopup/Finish");
        Tap(FirstCard + "Finished/Results");
        Tap("ClaimPopup/Claim");
        Mechanic().Adventures.Remove(adventure);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryTale, testing::Values("en", "ru"));

} // namespace
} // namespace Project
