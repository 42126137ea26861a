#pragma once

#include "playtest/driver/Driver.h"
#include "playtest/driver/Targets.h"

namespace Playtest {

/// How the built-in player works the game. A lesson or an offer can come up at any moment, so whatever is tried may
/// turn out not to be there, which is no fault: it gives false.
///
/// A path names a target's object and some of its ancestors: "Level/Upgrade" is an "Upgrade" anywhere under a "Level".
class Hands {
public:
    explicit Hands(Driver& driver) : driver(driver) {}

    bool IsShowing(UiElementType screen) const { return driver.IsShowing(screen); }
    bool CanTap(std::string_view path, const Handle<SceneObject>& within = nullptr) const;
    /// Empty unless it is on screen.
    std::string TextOf(std::string_view path) const;

    bool Tap(std::string_view path, const Handle<SceneObject>& within = nullptr) { return TapOften(path, 1, within); }
    bool TapOften(std::string_view path, int times, const Handle<SceneObject>& within = nullptr);
    /// Waits a few seconds for a button that an animation holds back.
    bool TapWhenItComes(std::string_view path);
    /// The object, or the first target under it.
    bool TapOn(const Handle<SceneObject>& object);
    /// Presses the video button that is showing, and watches to the end.
    bool WatchVideo();

    /// Opens a screen by a button of the main view or by something in the city, unless it is open already.
    bool Open(UiElementType screen, std::string_view button);
    bool Open(UiElementType screen, const Handle<SceneObject>& place);

    /// Whether the city is up with nothing over it, and the player may do as they please.
    bool IsFree() const;
    /// Sits through loads and videos, does as lessons say and closes screens, until the player is free.
    /// Throws a `Failure` if that takes minutes.
    void GetFree();

    /// Long enough for a screen to come or go.
    void Pause() { driver.Wait(0.4); }

private:
    template <class Test>
    bool TapFirst(Test fits, int times = 1);
    bool IsInterrupted() const;
    void DealWithWhatIsUp();
    void FollowLesson();

    Driver& driver;
};

} // namespace Playtest
