#pragma once

#include "app/session/SessionController.h"
#include "playtest/driver/Targets.h"
#include "world/WorldTest.h"
#include "world/money/GemsController.h"

namespace Project {

/// A quiet Troy that is played by taps.
class MechanicsTest : public WorldTest {
protected:
    /// Waits for whatever the tap opens or closes.
    void Tap(std::string_view target) {
        game->Tap(target);
        game->Wait(0.7);
    }

    /// Saves, stays away, and comes back past the welcome-back screen.
    void ComeBackAfter(double seconds) {
        game->Quit();
        Kill(seconds);
        LaunchIntoGame();
    }

    static bool CanTap(std::string_view target) { return Playtest::FindTarget(target).has_value(); }
    static int Gems() { return Game::GemsController().GemsLeft(); }
    static void SetGems(int gems) {
        Game::GemsController().SpendGems(Gems());
        Game::GemsController().AddGems(gems);
    }
};

} // namespace Project
