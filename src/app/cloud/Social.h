#pragma once

#include <string>

#include "app/App.h"
#include "core/states/StackState.h"
#include "core/time/DateTime.h"
#include "engine/reactive/Reactive.h"

// The player's account on platforms that have a social service in place of the games service. This one has none, so
// `App::Social` stays null and the steps of start-up have nothing to do.
namespace Project {

enum class SocialSignInInteractivity { NoPrompt, CanPromptAlways, CanPromptOnce };

/// The part of a social service that flows wait on.
class ISocialController {
public:
    virtual ~ISocialController() = default;

    Reactive<bool> AnyAuthenticationCompleted;
};

/// What the game keeps about such an account and its cloud saves.
class IOSGameCenterController final : public ISocialController {
public:
    static constexpr TimeSpan CloudSavesInterval{40 * TimeSpan::TicksPerSecond};

    Reactive<bool> SignedIn;
    DateTime lastCloudSave{1945, 5, 9};
};

/// A saved game as that service lists it.
struct SavedGameDataGameCenter {
    std::string deviceName;
    std::string name;
    double modificationDate = 0;
};

/// The calls into that service's own library, of which this platform has none.
class GKNativeExtensions {};

/// Waits until a sign-in attempt has finished; at once where there is nothing to sign in to.
class SocialWaitForAuthenticationCompleted final : public WaitingState {
    Subscription StartWaiting(HeldState done) override {
        if (auto* social = App::Social())
            return social->AnyAuthenticationCompleted.First(std::identity()).Subscribe(std::move(done));
        done();
        return {};
    }
};

/// The start-up step that would install the social controller.
class SocialInit final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
};

/// The start-up step that would sign in to it.
class SocialSignIn final : public InstantState {
public:
    explicit SocialSignIn(SocialSignInInteractivity) {}
    void Enter(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
};

} // namespace Project
