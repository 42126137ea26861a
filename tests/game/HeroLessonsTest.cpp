/*
 * Plays through the hero lessons by tapping what they allow, and checks that they end with an
 * adventure under way. Both tests begin with AfterTheHeroesLesson, then finish a second training
 * for the first hero, which sets off the adventures lesson that FollowLesson taps through. The
 * second test also has a rewarded offer open at that moment, to see that the lesson closes it
 * without using it up.
 */
#include <algorithm>

#include "app/App.h"
#include "app/Game.h"
#include "app/input/InputController.h"
#include "engine/reactive/MessageBroker.h"
#include "playtest/driver/Targets.h"
#include "presentation/effects/AngrySmileMessage.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/TrainingsController.h"
#include "world/WorldTest.h"
#include "world/cities/City.h"
#include "world/promotions/FastTrainingsPromotion.h"

namespace Project {
namespace {

class HeroLessonsTest : public WorldTest {
protected:
    /// Taps whatever the lesson allows until the player is free.
    void FollowLesson() {
        game->Wait(2);
        // The cap of 40 steps, a second apart, turns a lesson that hangs into a failure at the
        // assertion below instead of an endless test.
        for (int step = 0; step < 40 && App::InputController().IsRestricted(); ++step) {
            const auto targets = Playtest::Targets();
            // With no target to name, a tap at a fixed point moves the lesson on; otherwise the
            // last target listed is taken.
            targets.empty() ? game->Tap(Vec2(5, 5)) : game->Tap(targets.back().name);
            game->Wait(1);
        }
        ASSERT_FALSE(App::InputController().IsRestricted());
    }

    /// Moves on to the city where heroes come and follows their first lesson. Returns the first hero.
    HeroPtr AfterTheHeroesLesson() {
        Relocate();
        FollowLesson();
        RaiseTo(Running(), Game::HeroesMechanic().Settings().level);
        FollowLesson();
        return Game::HeroesMechanic().GetHero("Hero_Odysseus");
    }
};

TEST_F(HeroLessonsTest, OneStartsATrainingAndTheOtherAnAdventure) {
    const HeroPtr odysseus = AfterTheHeroesLesson();
    ASSERT_EQ(odysseus->CurrentTraining(), SkillType::_01_Running);

    odysseus->SpeedUpTraining();
    Game::TrainingsController().GoTraining(odysseus, SkillType::_01_Running);
    odysseus->SpeedUpTraining();
    // Two trainings are finished by now, the lesson's own and the one started here, but the
    // adventures lesson has yet to be played.
    EXPECT_FALSE(Game::AdventuresMechanic().TutorialCompleted());
    FollowLesson();
    EXPECT_TRUE(Game::AdventuresMechanic().TutorialCompleted());
    EXPECT_TRUE(Game::AdventuresMechanic().EarliestInProgress());

    game->Back();
    game->Wait(1);
    game->Tap("World/Heroes_tent");
    EXPECT_TRUE(game->IsShowing(UiElementType::HeroesAdventures));
}

TEST_F(HeroLessonsTest, AFastOfferOpenWhenALessonBeginsMakesWayForIt) {
    const HeroPtr odysseus = AfterTheHeroesLesson();
    odysseus->SpeedUpTraining();
    Game::TrainingsController().GoTraining(odysseus, SkillType::_01_Running);

    // As if the player had just tapped a guest angry at a queue.
    const auto& fastTrainings = *Game::City().FastTrainingsPromotion();
    Game::City().FastTrainingsPromotion()->SetAvailableState(LocationType::_01_Running);
    game->Wait(1);
    Game::MessageBroker().Publish(AngrySmileMessage::Workouts(LocationType::_01_Running));
    game->Wait(0.5);
    const auto offered = [] {
        return std::ranges::any_of(Playtest::Targets(),
                                   [](const auto& target) { return target.name.ends_with("Watch"); });
    };
    ASSERT_TRUE(offered());

    odysseus->SpeedUpTraining();
    FollowLesson();
    EXPECT_TRUE(Game::AdventuresMechanic().TutorialCompleted());
    EXPECT_FALSE(offered());
    // The lesson closed the offer but did not take it, so the player can still have it.
    EXPECT_EQ(fastTrainings.State.Value(), PromotionState::Available);
}

} // namespace
} // namespace Project
