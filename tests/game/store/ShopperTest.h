/*
 * Gives the store and promotion tests their common moves: launching into the game, tapping,
 * finishing a video or closing it early, and reading gems and texts. Tap waits a little after the
 * touch, so a caller can look at the screen right away. A test built on it also fails at its end
 * if the game has counted an error or an exception.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/ui/Inspection.h"
#include "game/GameTest.h"
#include "playtest/driver/Targets.h"
#include "world/money/GemsController.h"

namespace Testing {

/// A game in which the player buys things and watches videos.
class ShopperTest : public GameTest {
protected:
    void SetUp() override { LaunchIntoGame(); }
    void TearDown() override { EXPECT_EQ(game->Errors() + game->Exceptions(), 0); }

    void Tap(std::string_view target) {
        game->Tap(target);
        game->Wait(0.6);
    }

    /// For the services' own dialogs, which are no UI elements.
    void TapDialog(const std::string& button) {
        const auto targets = Playtest::Targets();
        // Takes the first target whose name ends with the button's, then taps it by its full name.
        const auto found =
            std::ranges::find_if(targets, [&](const auto& target) { return target.name.ends_with(button); });
        ASSERT_NE(found, targets.end()) << button;
        Tap(found->name);
    }

    void Watch(const std::string& button) {
        Tap(button);
        // Long enough for the video to play to its end, which is what earns the reward.
        game->Wait(6);
    }

    void CutShort(const std::string& button) {
        Tap(button);
        TapDialog("Close");
    }

    static bool CanTap(std::string_view target) { return Playtest::FindTarget(target).has_value(); }
    static int Gems() { return Project::Game::GemsController().GemsLeft(); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& shown : Engine::ShownTexts(true)) texts.push_back(shown.text);
        return texts;
    }
};

} // namespace Testing
