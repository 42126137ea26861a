/*
 * Finds targets by name, taps them through the driver and clears away whatever gets in the
 * player's way. The tapping methods all end in `TapFirst`, which takes a fresh list of targets,
 * taps the first that fits and then pauses, so that callers can look at the result straight away.
 * `GetFree` repeats `DealWithWhatIsUp`, one obstacle at a time, until the main view is clear. A
 * missing button gives false; only being stuck for too long, or a game that has quit, throws.
 */
#include "playtest/player/Hands.h"

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/Game.h"
#include "app/ads/Consent.h"
#include "app/cycle/GameCycleController.h"
#include "app/input/InputController.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/SessionController.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceDialog.h"
#include "playtest/driver/Snapshot.h"
#include "presentation/widgets/PaymentButtons.h"

namespace Playtest {

namespace {

// With a pause of 0.4 seconds after each step, this is at least 200 seconds.
constexpr int MostStepsToFreedom = 500;
// At 0.4 seconds a pause, this is about 10 seconds.
constexpr int MostPausesForAButton = 25;
constexpr double LongestVideo = 120;

// Matches the path from its end while climbing from the target. For "Level/Upgrade" the target
// itself must be "Upgrade"; then parents are skipped until one is named "Level". Running out of
// parents first gives false.
bool Matches(const SceneObject& target, std::string_view path) {
    for (const SceneObject* object = &target; object; object = object->Parent()) {
        const std::size_t slash = path.rfind('/');
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps round to 0, so the whole path
        // is compared.
        if (object->Name() != path.substr(slash + 1)) {
            if (object == &target) return false;
            continue;
        }
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
    }
    return false;
}

auto Named(std::string_view path, const Handle<SceneObject>& within) {
    // The copied `path` is only a view, so its text must outlive the predicate. The callers here
    // use it up within one call.
    return [=](const Target& target) {
        return Matches(*target.object, path) && (!within || target.object->IsWithin(*within));
    };
}

bool IsServiceDialogUp() {
    return static_cast<bool>(FindInScene<ServiceDialog>());
}

bool IsInGame() {
    const auto session = Game::FindSessionController();
    // The session may be missing, so it is tested before its state is read.
    return session && !App::GameCycleController().IsLoading() && session->GetSessionState() == SessionState::InGame;
}

} // namespace

template <class Test>
bool Hands::TapFirst(Test fits, int times) {
    const auto targets = Targets();
    const auto target = std::ranges::find_if(targets, fits);
    // Only the first target that fits is tried. If the driver can't reach it, the result is false.
    const auto point = target == targets.end() ? std::nullopt : driver.Reach(*target);
    if (!point) return false;

    const UiElementType showing = driver.Showing();
    // Stops as soon as another screen shows, so that the remaining taps don't land on it. If the
    // third of five taps brings up a popup, two are dropped, and the result is still true.
    for (; times > 0 && driver.Showing() == showing; --times) driver.Tap(*point);
    Pause();
    return true;
}

bool Hands::CanTap(std::string_view path, const Handle<SceneObject>& within) const {
    return std::ranges::any_of(Targets(), Named(path, within));
}

std::string Hands::TextOf(std::string_view path) const {
    for (const ShownText& shown : ShownTexts()) {
        if (Matches(*shown.object, path)) return shown.text;
    }
    return {};
}

bool Hands::TapOften(std::string_view path, int times, const Handle<SceneObject>& within) {
    return TapFirst(Named(path, within), times);
}

bool Hands::TapWhenItComes(std::string_view path) {
    for (int pauses = 0; pauses < MostPausesForAButton && !CanTap(path); ++pauses) Pause();
    return Tap(path);
}

// A null object fits no target, so it gives false.
bool Hands::TapOn(const Handle<SceneObject>& object) {
    return TapFirst(
        [&](const Target& each) { return object && (each.object == object || each.object->IsWithin(*object)); });
}

bool Hands::WatchVideo() {
    if (!TapFirst([](const Target& target) { return static_cast<bool>(target.object->Get<AdsButton>()); }))
        return false;
    // Waits second by second while the dialog is up, and gives up after 120. The debug ad needs a
    // tap of its own to grant the reward.
    for (int second = 0; second < LongestVideo && IsServiceDialogUp(); ++second) driver.Wait(1);
    if (driver.IsShowing(UiElementType::DebugAd)) Tap("Reward");
    Pause();
    return true;
}

bool Hands::Open(UiElementType screen, std::string_view button) {
    // An open screen is no use while a lesson or a load holds the input, so in that case the
    // player is freed first and the screen opened anew.
    if (driver.IsShowing(screen) && !IsInterrupted()) return true;
    GetFree();
    return Tap(button) && driver.IsShowing(screen);
}

bool Hands::Open(UiElementType screen, const Handle<SceneObject>& place) {
    if (driver.IsShowing(screen) && !IsInterrupted()) return true;
    GetFree();
    return TapOn(place) && driver.IsShowing(screen);
}

bool Hands::IsInterrupted() const {
    return !IsInGame() || App::InputController().IsRestricted() || driver.IsShowing(UiElementType::Tutorial);
}

bool Hands::IsFree() const {
    // One-off popups have no type, but like screens they wait for the back key.
    return !IsInterrupted() && !driver.IsShowing(UiElementType::SoloOpenScreen) && CanTap("GameView/Settings");
}

void Hands::GetFree() {
    for (int step = 0; !IsFree(); ++step) {
        // Checked before each step, so that a game that has quit gets no more taps.
        if (step == MostStepsToFreedom || driver.HasQuit()) {
            throw Failure("the player is stuck at " + Snapshot(driver).dump());
        }
        DealWithWhatIsUp();
        Pause();
    }
}

// The order matters: a service dialog is cancelled before anything under it is tried, and loads
// are waited out before lessons, since a load counts as an interruption too. On `WelcomeBack` the
// video is tried first, and the back key is pressed only if there is none.
void Hands::DealWithWhatIsUp() {
    if (IsServiceDialogUp()) {
        Tap("Checkout/Cancel");
    } else if (Tap("ConsentDialog/Accept") || App::GameCycleController().IsLoading()) {
        driver.WaitUntilLoaded();
    } else if (IsInterrupted() && !driver.IsShowing(UiElementType::WelcomeBack)) {
        FollowLesson();
    } else if (!driver.IsShowing(UiElementType::WelcomeBack) || !WatchVideo()) {
        driver.Back();
    }
}

void Hands::FollowLesson() {
    // A lesson leaves only what it points at to be tapped. Otherwise a tap anywhere turns its page.
    if (App::InputController().IsRestricted() && TapFirst([](const Target&) { return true; })) return;
    // Halfway across and at 99% of the height: on a screen of 1000 by 2000 this is the point (500,
    // 1980).
    driver.Tap(Use<Screen>().Size() * Vec2(0.5f, 0.99f));
}

} // namespace Playtest
