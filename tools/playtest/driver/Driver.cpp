/*
 * Plays the game without a person: it advances a clock of its own by fixed frames, feeds touches
 * and keys to the input, and draws offscreen when asked. Nearly everything goes through Step,
 * which moves the clock, runs the game and notes what is showing; gestures are input calls with
 * steps between them so that the game sees each stage. Waiting is counted in game frames, not real
 * time. Timing, when on, is gathered around those same updates.
 */
#include "playtest/driver/Driver.h"

#include <cmath>
#include <thread>

#include "app/App.h"
#include "app/ads/Consent.h"
#include "app/cycle/GameCycleController.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "playtest/driver/Targets.h"
#include "presentation/ui/UiManager.h"
#include "screens/application/Splash.h"

namespace Playtest {

namespace {

constexpr int Finger = 0;
constexpr double LongestLoad = 120;
constexpr double DragSeconds = 0.3;
constexpr double SettlingSeconds = 0.25;
constexpr int MostDragsToATarget = 40;
constexpr double RefreshMs = 1000.0 / 60;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool IsLoading() {
    return App::IsInited() && App::GameCycleController().IsLoading();
}

bool IsSplashOver() {
    // A splash that is absent from the scene counts as over too.
    const auto splash = FindInScene<SplashScript>();
    return !splash || !splash->IsEnabled();
}

bool IsAskingForConsent() {
    const auto dialog = FindInScene<ConsentDialog>();
    return dialog && dialog->IsShowing();
}

} // namespace

void FrameTimes::Add(double updateMs, double drawMs) {
    ++frames;
    // A frame can't take less than one refresh, so 5 ms counts as 16.67 and 20 ms as 20.
    pacedMs += std::max(updateMs + drawMs, RefreshMs);
    longestMs = std::max(longestMs, updateMs + drawMs);
    longestUpdateMs = std::max(longestUpdateMs, updateMs);
    // The list stops growing at its limit while the totals above go on.
    if (eachMs.size() < FramesListed) eachMs.push_back(updateMs + drawMs);
}

Driver::Driver(const Options& options) : fps(options.fps), clock(options.now), runtime(clock, options.seed) {
    Use<Screen>().Resize(options.size.x, options.size.y);
    PrepareGame(options.launch);
}

void Driver::Start(bool withSplash) {
    launch.preparingMs = MillisecondsSince(created);
    // Set before the game starts, so that the loading frames are recorded. Taking the result out
    // turns timing off again, and the wait for the splash is not part of it.
    timing.emplace();
    StartGame(withSplash);
    WaitUntilLoaded();
    launch.loading = *std::exchange(timing, std::nullopt);
    WaitUntil(IsSplashOver, LongestLoad);
}

void Driver::Quit() {
    Use<Application>().AnnounceQuit();
}

bool Driver::HasQuit() const {
    return Use<Application>().IsQuitRequested();
}

// Runs up to that many frames and stops early once a quit is requested, which is then announced
// before returning.
void Driver::Step(int frames) {
    const double seconds = 1.0 / fps;
    for (; frames > 0 && !HasQuit(); --frames) {
        // A real server needs real time to answer in.
        if (!Use<Settings>().remote.host.empty() && IsLoading()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        }
        // The clock moves first, so the game runs the frame at its new time.
        clock.Advance(seconds);
        Timed([&] { runtime.Step(seconds); });
        seen = seen | Showing();
        sinceWatched += seconds;
        if (sinceWatched >= 1) {
            // Subtracting keeps the remainder, so the callback doesn't drift at frame rates that
            // don't divide a second evenly.
            sinceWatched -= 1;
            if (everySecond) everySecond();
        }
    }
    if (HasQuit()) Quit();
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before stepping, so one that already holds costs no frame, and one
    // met on the last frame still counts.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames == 0 || HasQuit()) return false;
        Step();
    }
    return true;
}

void Driver::WaitUntilLoaded() {
    // A consent dialog ends the wait as well, handing control back while it is up. A quit during
    // loading is not treated as a failure.
    const auto loaded = [] { return App::IsInited() && (!IsLoading() || IsAskingForConsent()); };
    if (!WaitUntil(loaded, LongestLoad) && !HasQuit()) throw Failure("the game never finished loading");
}

// The clock jumps in one go with no frames run, as for an app in the background. Fingers are
// lifted first so that no touch spans the gap, and meanwhile runs after the jump but before focus
// returns.
void Driver::Away(double seconds, const std::function<void()>& meanwhile) {
    Use<Input>().ReleaseAll();
    Timed([] { Use<Application>().SetFocused(false); });
    clock.Advance(seconds);
    if (meanwhile) meanwhile();
    Use<Application>().SetFocused(true);
}

Vec2 Driver::Reach(std::string_view name) {
    const auto named = FindTarget(name);
    if (!named) throw Failure(fmt::format("there is no target {} now", name));
    if (const auto point = Reach(*named)) return *point;
    throw Failure(fmt::format("{} can't be brought into view", name));
}

// Drags the view until the target has a point to touch, looking it up again after each drag. Gives
// nothing if the object disappears, no drag would help or the limit is reached.
std::optional<Vec2> Driver::Reach(const Target& wanted) {
    // A name can shift as the view moves, so it is the object that is followed.
    std::optional<Target> target = wanted;
    for (int drags = 0; target && drags < MostDragsToATarget; ++drags) {
        if (target->point) return target->point;
        const auto drag = DragIntoView(*target);
        if (!drag) break;
        Drag(drag->from, drag->to, SettlingSeconds);
        Wait(SettlingSeconds);
        target = FindTarget(wanted.object);
    }
    return std::nullopt;
}

void Driver::Hold(Vec2 point, double seconds) {
    Use<Input>().Press(Finger, point);
    // At least one frame passes between press and release, even for a hold of zero seconds.
    Step(std::max(FramesIn(seconds), 1));
    Use<Input>().Release(Finger, point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double restSeconds) {
    Use<Input>().Press(Finger, from);
    Step();
    // At 60 frames a second this is 18 moves, the last of them exactly at the end point.
    const int moves = std::max(FramesIn(DragSeconds), 2);
    for (int move = 1; move <= moves; ++move) {
        Use<Input>().Move(Finger, glm::mix(from, to, float(move) / moves));
        Step();
    }
    // The finger rests before it lifts, so the release follows a still touch and not a moving one.
    Wait(restSeconds);
    Use<Input>().Release(Finger, to);
    Step();
}

void Driver::Zoom(int steps) {
    for (int step = 0; step < std::abs(steps); ++step) {
        // One notch per frame at the middle of the screen; the sign of steps gives the direction.
        Use<Input>().Wheel(Use<Screen>().Size() / 2.f, steps > 0 ? 1 : -1);
        Step();
    }
}

void Driver::Back() {
    Use<Input>().PressKey(Key::Back);
    Step();
}

void Driver::Draw(bool spread) {
    // Opened by the first draw, so a run without pictures never creates a window.
    if (!window) window.emplace(Window::Kind::Offscreen, Use<Screen>().Size());
    Use<PictureBudget>().SetSpread(spread);
    Use<Renderer>().DrawFrame();
    window->Finish();
}

void Driver::Shot(const std::filesystem::path& file) {
    Draw(false);
    window->SavePng(file);
}

// Unlike the timing of loading, this one also draws each frame and counts the cost.
void Driver::StartTiming() {
    timing.emplace();
    drawsEachFrame = true;
}

FrameTimes Driver::StopTiming() {
    drawsEachFrame = false;
    // Without a timing under way the result is empty.
    return std::exchange(timing, std::nullopt).value_or(FrameTimes{});
}

// The update runs whether or not timing is on. Drawing is measured apart from it and left out
// after a quit.
void Driver::Timed(const std::function<void()>& update) {
    const auto start = std::chrono::steady_clock::now();
    update();
    const double updateMs = MillisecondsSince(start);
    if (!timing) return;
    const auto drawStart = std::chrono::steady_clock::now();
    // As a window draws, so that what it costs to open a screen is measured the same.
    if (drawsEachFrame && !HasQuit()) Draw(true);
    timing->Add(updateMs, drawsEachFrame ? MillisecondsSince(drawStart) : 0);
}

UiElementType Driver::Showing() const {
    // Before the game is initialized there is no interface to ask, so nothing is showing.
    return App::IsInited() ? UiManager::Instance()->WhatIsShowingFrom(UiElementType::All) : UiElementType{};
}

int Driver::FramesIn(double seconds) const {
    // Rounds to whole frames, 0.25 seconds at 60 being 15, and caps the count so that a huge wait
    // still fits an int.
    return static_cast<int>(std::min(std::round(seconds * fps), 2e9));
}

} // namespace Playtest
