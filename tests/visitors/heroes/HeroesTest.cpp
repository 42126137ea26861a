/*
 * Plays the heroes' side of the game in the second city: training, adventures, their rewards and
 * how all of it survives a save. The fixture brings the game to the point where heroes are enabled
 * and offers short cuts that train, fill a team or play an adventure to its end with gems. Many
 * tests quit and relaunch midway, so heroes and adventures are fetched anew through the static
 * getters instead of being kept across a launch. Two tests work on settings objects directly, and
 * one of those needs no game at all.
 */
#include "app/scenarios/Scenario.h"
#include "app/session/GameState.h"
#include "core/serialization/Binary.h"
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
using Status = AdventureStatus;

constexpr SkillType Race = SkillType::_01_Running;
// In seconds, as ComeBackAfter and the clock take it.
constexpr double Hour = 3600;

/// The second city, just after the heroes have arrived, without their lessons.
class HeroesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scenarios are removed before the heroes can be enabled, or the lessons would start
        // along with them.
        Heroes().GetEntity().Require<HeroesMechanicSettings>()->scenario = {};
        Adventures().GetEntity().Require<AdventuresMechanicSettings>()->scenario = {};
        RaiseTo(Running(), Heroes().Settings().level);
        // The level alone is not enough in the first city. After the move, one level short is
        // still not enough, and the exact level is.
        ASSERT_FALSE(Heroes().Enabled().Value());
        Relocate();
        EmptyTheCity();
        for (const auto& scenario : Game::GameState().Realm1().MainControllers<Scenario>()) scenario->Disable();
        RaiseTo(Running(), Heroes().Settings().level - 1);
        ASSERT_FALSE(Heroes().Enabled().Value());
        RaiseTo(Running(), Heroes().Settings().level);
        ASSERT_TRUE(Heroes().Enabled().Value());
        // Pays for the speed-ups and purchases in the tests.
        Game::GemsController().AddGems(1000);
    }

    // Saves, stays away for the given time and loads again. Hero and adventure pointers taken
    // earlier belong to the game that was quit.
    void ComeBackAfter(double seconds) {
        game->Quit();
        Kill(seconds);
        LaunchIntoGame();
    }

    static HeroesMechanic& Heroes() { return Game::HeroesMechanic(); }
    static AdventuresMechanic& Adventures() { return Game::AdventuresMechanic(); }
    static TrainingsController& Trainings() { return Game::TrainingsController(); }
    static int TrainingsLeft() { return Trainings().TrainingsRemained().Value(); }
    static HeroPtr Odysseus() { return Heroes().GetHero("Hero_Odysseus"); }
    static AdventurePtr First() { return Adventures().Adventures[0]; }

    static void BeginAdventures() {
        // Trains Odysseus at once, over and over, until adventures open. The check on the
        // remaining trainings keeps the loop from running for ever; a caller should expect a
        // reduced allowance and a higher skill.
        while (!Adventures().Enabled().Value() && TrainingsLeft() > 0) {
            Trainings().GoTraining(Odysseus(), Race);
            Trainings().SpeedUpTraining(Odysseus());
        }
    }

    static void Send(Adventure& adventure) {
        for (int slot = 0; slot < std::ssize(adventure.Requirements()); ++slot) {
            for (const HeroPtr& hero : Heroes().Heroes) {
                // An adventure may refuse a hero, which leaves the slot empty, so the next one is
                // tried. The first hero accepted keeps the slot.
                if (!adventure.Requirements()[slot].hero) adventure.AssignHero(hero, slot);
            }
        }
        adventure.StartAdventure();
    }

    static void Play(AdventurePtr adventure) {
        Send(*adventure);
        // Adds the price of the speed-up first, so that any number of adventures can be played
        // without running out of gems.
        Game::GemsController().AddGems(adventure->Settings().speedUpCost);
        adventure->CompleteForGems();
        // A failure here returns from Play alone; the calling test goes on.
        ASSERT_TRUE(adventure->Outcome()) << adventure->BlueprintId();
        adventure->Outcome()->PrepareRewards();
        adventure->Claim();
    }
};

TEST_F(HeroesTest, AHeroWalksToItsLocationTrainsAndComesHome) {
    EXPECT_THAT(TakeDesignEvents(), Contains("Heroes:Odysseus:Unlocked"));
    Trainings().GoTraining(Odysseus(), SkillType::Cunning);
    Trainings().GoTraining(Odysseus(), Race);
    Trainings().GoTraining(Odysseus(), Race);
    // Only one of the three requests counts, so 10 becomes 9: Cunning is refused, and so is a
    // second Race while the first is under way.
    EXPECT_EQ(TrainingsLeft(), 9);

    game->Step(3);
    const Vec3 home = Odysseus()->Position();
    EXPECT_TRUE(Odysseus()->HeroBehaviour());
    EXPECT_EQ(OccupiedSpots(Running()), 1);
    EXPECT_TRUE(game->WaitUntil([&] { return Odysseus()->Position().z > 6; }, 20));
    EXPECT_TRUE(game->WaitUntil([] { return !Odysseus()->IsWalking() && !Odysseus()->IsTraining().Value(); }, 60));
    EXPECT_LT(glm::distance(Odysseus()->Position(), home), 1.5f);
    // The hero has a body in the scene only while it is out; once home, it is gone again.
    EXPECT_FALSE(Odysseus()->HeroBehaviour());
    EXPECT_EQ(Odysseus()->SkillValue(Race), 2);
}

TEST_F(HeroesTest, ATrainingOutlastsAnAbsenceButNotARelocation) {
    Trainings().GoTraining(Odysseus(), Race);
    ComeBackAfter(60);
    EXPECT_EQ(Odysseus()->SkillValue(Race), 2);

    Trainings().GoTraining(Odysseus(), Race);
    game->Wait(2);
    Relocate();
    game->Wait(40);
    // The second training is lost with the move, so the skill stays at the 2 earned by the first.
    // Both are still paid for: 10 less 2 leaves 8.
    EXPECT_EQ(Odysseus()->SkillValue(Race), 2);
    EXPECT_FALSE(Odysseus()->IsTraining().Value());
    EXPECT_FALSE(Odysseus()->Transform());
    EXPECT_EQ(TrainingsLeft(), 8);
}

TEST_F(HeroesTest, ATrainingGoesOnAfterAShortAbsence) {
    Trainings().GoTraining(Odysseus(), Race);
    // One second away is too short to finish the training, so it has to be picked up from the
    // save.
    ComeBackAfter(1);
    EXPECT_TRUE(Odysseus()->IsTraining().Value());
    game->Wait(40);
    EXPECT_EQ(Odysseus()->SkillValue(Race), 2);
}

TEST_F(HeroesTest, MidnightFillsTheAllowanceAndKeepsWhatWasBought) {
    Trainings().GoTraining(Odysseus(), Race);
    ComeBackAfter(24 * Hour);
    EXPECT_EQ(TrainingsLeft(), 10);

    Trainings().BuyForGems();
    Trainings().AddForAds();
    ComeBackAfter(1);
    EXPECT_FALSE(Trainings().CanGetTrainingsForAds());
    game->Clock().Advance(24 * Hour);
    game->Step(2);
    EXPECT_TRUE(Trainings().CanGetTrainingsForAds());
    // The daily 10 plus 10 that were bought or given for ads; the reset tops up the first part
    // without wiping out the second.
    EXPECT_EQ(TrainingsLeft(), 20);

    // A save whose reset timer had stopped.
    Trainings().AddForAds();
    // The ad was used just before, so its being available after the load can only come from a
    // reset made up for on loading.
    Heroes().GetEntity().Require<HeroesMechanicStatus>()->resetTimer->Cancel();
    ComeBackAfter(1);
    EXPECT_TRUE(Trainings().CanGetTrainingsForAds());
    EXPECT_TRUE(Heroes().GetEntity().Require<HeroesMechanicStatus>()->resetTimer->IsActive());
}

TEST_F(HeroesTest, AnAdventureContinuesFromASaveAtEveryStage) {
    BeginAdventures();
    ComeBackAfter(1);
    ASSERT_EQ(Adventures().Adventures.Count.Value(), 1);
    Send(*First());
    ComeBackAfter(1);
    EXPECT_EQ(Adventures().EarliestInProgress(), First());
    EXPECT_EQ(Odysseus()->HeroAvailability(), HeroAvailability::OnAdventure);
    // An hour is longer than the adventure lasts, so it finishes while the game is closed.
    ComeBackAfter(Hour);
    EXPECT_TRUE(Adventures().IsAnyReadyForClaim());
    ComeBackAfter(1);
    EXPECT_EQ(First()->HeroResults().at(0).Joke(), "Odysseus arrives before the news does.");

    First()->Claim();
    EXPECT_THAT(TakeDesignEvents(), Contains("Adventures:Stray:Gold"));
    EXPECT_EQ(Odysseus()->HeroAvailability(), HeroAvailability::Available);
    ComeBackAfter(24 * Hour);
    EXPECT_EQ(Adventures().Adventures.Count.Value(), 3);
    // Counts the entities in the save as well as the list, so a claimed or replaced adventure that
    // stayed behind would show up.
    EXPECT_EQ(Game::GameState().Realm1().GetEntitiesByType(TypeAlias::Adventure).size(), 3u);
    for (const AdventurePtr& adventure : Adventures().Adventures) EXPECT_NE(adventure->AdventureId(), "Stray");
}

TEST_F(HeroesTest, AnOpenCardKeepsAnOverdueOfferUntilItCloses) {
    BeginAdventures();
    const AdventurePtr adventure = First();
    adventure->OnInteractionStarted();
    adventure->AssignHero(Heroes().GetHero("Hero_Heracles"), 0);
    // Heracles does not meet the requirement of the slot, while Odysseus does.
    EXPECT_FALSE(adventure->CanStart());
    adventure->AssignHero(Odysseus(), 0);
    game->Clock().Advance(4 * Hour);
    game->Step(2);
    // The offer is overdue after four hours, but the open card holds it at AlmostExpired and it
    // can still be started. Closing the card lets it expire, frees the hero and puts another offer
    // in its place.
    EXPECT_EQ(adventure->Status().Value(), Status::AlmostExpired);
    EXPECT_TRUE(adventure->CanStart());

    adventure->OnInteractionFinished();
    EXPECT_EQ(adventure->Status().Value(), Status::Expired);
    EXPECT_EQ(Odysseus()->HeroAvailability(), HeroAvailability::Available);
    EXPECT_NE(First(), adventure);
}

TEST_F(HeroesTest, ThreeVideosEachTakeAFifthOrFiveMinutes) {
    BeginAdventures();
    // Has to be set before the adventure starts, as the timer takes its length from it.
    First()->GetEntity().Require<AdventureSettings>()->duration = {.minutes = 30};
    Send(*First());
    // Each video takes a fifth of the time left, but at least five minutes: 30 loses 6, then 24
    // loses 5 because a fifth is just 4.8, then 19 loses 5. The fourth changes nothing, and the
    // limit is still there after a load.
    for (const double minutesLeft : {24, 19, 14, 14}) {
        First()->SpeedUpForAds(First()->SpeedUpForAdsTime());
        EXPECT_NEAR(First()->State().progressTimer->TimeLeft().TotalMinutes(), minutesLeft, 0.01);
    }
    ComeBackAfter(1);
    EXPECT_FALSE(First()->CanSpeedUpForAds());
}

TEST_F(HeroesTest, TheOutcomeIsTheMeanRankRoundedToEven) {
    using enum RewardRank;
    AdventureSettings settings;
    settings.outcomes.resize(3);
    std::vector<SkillRequirement> slots;
    for (const HeroPtr& hero : {Odysseus(), Heroes().GetHero("Hero_Jason")}) {
        // Each slot asks for its hero's own primary skill, with thresholds 12, 8, 4 and 0 for
        // ranks 0 to 3.
        slots.push_back({hero->Primary().skillType, {{12, {}}, {8, {}}, {4, {}}, {0, {}}}, hero});
    }
    // Values 12 and 8 are ranks 0 and 1; their mean 0.5 rounds to 0, Gold. Values 9 and 4 are
    // ranks 1 and 2; 1.5 rounds to 2, Bronze. Two values of rank 3 go past the three outcomes and
    // get the last one. The third column is what the first hero lacks for the next rank, 12 - 9 =
    // 3, or -1 at the top.
    const std::tuple<int, int, int, RewardRank> rows[]{
        {12, 8, -1, Gold}, {9, 8, 3, Silver}, {9, 4, 3, Bronze}, {3, 0, 1, Bronze}, {3, 12, 1, Bronze}};
    for (const auto& [first, second, firstMisses, rank] : rows) {
        slots[0].hero->Status().primary.value = first;
        slots[1].hero->Status().primary.value = second;
        EXPECT_EQ(slots[0].GetHeroResult().tillNextRank, firstMisses) << first;
        EXPECT_EQ(settings.GetOutcome(slots)->rank, rank) << first << " and " << second;
    }
}

TEST(AdventureAvailability, ACityOrAnAdventureHoldsAnOfferBackOnlyWhenItsFlagIsSet) {
    using enum CityType;
    AdventureAvailabilitySettings settings;
    settings.cityType = _03_Sparta;
    settings.requiredCompletedAdventure = {"Heel_Adventure"};
    const std::optional<RewardRank> none;
    // The columns are the city flag, the present city, the adventure flag, the rank won and
    // whether the offer is made. Sparta or a later city satisfies the first flag, Gold the second,
    // where Silver is too little; with both set, both must hold.
    const std::tuple<bool, CityType, bool, std::optional<RewardRank>, bool> rows[]{
        {false, _02_Delphi, false, none, true},
        {true, _02_Delphi, false, none, false},
        {true, _03_Sparta, false, none, true},
        {true, _04_Crete, false, none, true},
        {false, _02_Delphi, true, none, false},
        {false, _02_Delphi, true, RewardRank::Silver, false},
        {false, _02_Delphi, true, RewardRank::Gold, true},
        {true, _02_Delphi, true, RewardRank::Gold, false},
        {true, _03_Sparta, true, none, false},
        {true, _03_Sparta, true, RewardRank::Gold, true},
    };
    for (const auto& [byCity, city, byAdventure, won, offered] : rows) {
        settings.restrictedByCity = byCity;
        settings.restrictedByAdventure = byAdventure;
        AdventuresStatisticsComponent statistics;
        if (won) statistics.LogCompleted("Heel_Adventure", *won);
        EXPECT_EQ(settings.IsAvailable("Hydra_Adventure", {}, city, statistics), offered)
            << byCity << " in " << EnumName(city) << ", " << byAdventure << " after "
            << (won ? EnumName(*won) : "none");
    }
}

TEST_F(HeroesTest, EachKindOfRewardApplies) {
    // Hands out a copy of a reward from the blueprint's first outcome, so applying it leaves the
    // loaded settings as they were.
    const auto prizeOf = [](const char* id, int index = 0) {
        return Load<EntityBuilder>(id)->Get<AdventureSettings>()->outcomes[0].rewards[index]->Copy();
    };
    SetCoins({});
    const auto coins = prizeOf("Stray_Adventure", 1);
    // Fixes the amount before the next reward raises the running income by half. The coins paid
    // later must match the income promised now, not the higher one.
    coins->Prepare();
    const BigNumber promised = Income().IncomeForMinutes(4);
    prizeOf("Oracle_Adventure")->Apply();
    EXPECT_EQ(Running().Archetype()->RewardFactor.Value(), 1.5f);
    coins->Apply();
    EXPECT_EQ(Wallet().MoneyLeft().ToString(), promised.ToString());

    const int gems = Game::GemsController().GemsLeft();
    prizeOf("Stray_Adventure")->Apply();
    EXPECT_EQ(Game::GemsController().GemsLeft(), gems + 10);
    prizeOf("Ferry_Adventure")->Apply();
    EXPECT_TRUE(Game::MasterOfCoins().IncomeReward.Value());

    // The rewards are applied again and again, yet each hero may appear once in the list.
    for (int i = 0; i < 3; ++i) {
        prizeOf("Apples_Adventure")->Apply();
        prizeOf("Maze_Adventure")->Apply();
    }
    EXPECT_THAT(Heroes().UnlockedHeroes(),
                testing::UnorderedElementsAre("Hero_Odysseus", "Hero_Heracles", "Hero_Jason", "Hero_Atalanta",
                                              "Hero_Theseus", "Hero_Hippolyta"));
}

TEST_F(HeroesTest, TheSaveDoesNotGrowWithTheAdventuresPlayed) {
    BeginAdventures();
    // With a second runner, every team of this city can be filled.
    Hero::Unlock("Hero_Atalanta");
    const auto sizeAfter = [](int adventures) {
        for (int i = 0; i < adventures; ++i) Play(First());
        BinaryWriter writer;
        writer.Write(Game::GameState());
        return writer.Written().size();
    };
    const std::size_t early = sizeAfter(50);
    // The second call plays 450 more on top of the first 50, so the save after 500 adventures may
    // be less than 200 bytes larger than after 50.
    EXPECT_LT(sizeAfter(450), early + 200);
}

} // namespace
} // namespace Project
