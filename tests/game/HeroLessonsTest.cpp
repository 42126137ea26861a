#include "app/App.h"
#include "app/input/InputController.h"
#include "playtest/driver/Targets.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/TrainingsController.h"
#include "world/WorldTest.h"

namespace Project {
namespace {

class HeroLessonsTest : public WorldTest {
protected:
    /// Taps whatever the lesson allows until the player is free.
    void FollowLesson() {
        game->Wait(2);
        for (int step = 0; step < 40 && App::InputController().IsRestricted(); ++step) {
            const auto targets = Playtest::Targets();
            targets.empty() ? game->Tap(Vec2(5, 5)) : game->Tap(targets.back().name);
            game->Wait(1);
        }
        ASSERT_FALSE(App::InputController().IsRestricted());
    }
};

TEST_F(HeroLessonsTest, OneStartsATrainingAndTheOtherAnAdventure) {
    Relocate();
    FollowLesson();
    RaiseTo(Running(), Game::HeroesMechanic().Settings().level);
    FollowLesson();
    const HeroPtr odysseus = Game::HeroesMechanic().GetHero("Hero_Odysseus");
    ASSERT_EQ(odysseus->CurrentTraining(), SkillType::_01_Running);

    odysseus->SpeedUpTraining();
    Game::TrainingsController().GoTraining(odysseus, SkillType::_01_Running);
    odysseus->SpeedUpTraining();
    EXPECT_FALSE(Game::AdventuresMechanic().TutorialCompleted());
    FollowLesson();
    EXPECT_TRUE(Game::AdventuresMechanic().TutorialCompleted());
    EXPECT_TRUE(Game::AdventuresMechanic().EarliestInProgress());

    game->Back();
    game->Wait(1);
    game->Tap("World/Heroes_tent");
    EXPECT_TRUE(game->IsShowing(UiElementType::HeroesAdventures));
}

} // namespace
} // namespace Project
