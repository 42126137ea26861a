#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/platform/Window.h"
#include "engine/scene/Runtime.h"
#include "presentation/ui/UiElementType.h"
#include "screens/Launch.h"

namespace Playtest {

using namespace Project;

struct Target;

/// Something that a script or a test asked for can't be done.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    glm::ivec2 size{540, 960};
    /// The universal time at the start, in ticks.
    std::int64_t now = VirtualClock::DefaultStart;
    int fps = 30;
};

/// How long frames took in real time. Each counts at least one refresh, as vertical sync would make it.
struct FrameTimes {
    int frames = 0;
    double pacedMs = 0;
    double longestMs = 0;
    /// The game's own work, without the drawing.
    double longestUpdateMs = 0;
    /// The first frames' update and drawing, in order.
    std::vector<double> eachMs;
    static constexpr std::size_t FramesListed = 600;

    void Add(double updateMs, double drawMs);
};

/// One run of the real game, on a virtual clock and with no window, worked the way a player works it.
/// Points are the engine's: pixels from the bottom left. Destroying it ends the run as a crash would, without a save.
class Driver {
public:
    /// Readies the runtime; settings and services can still be changed before `Start`.
    explicit Driver(const Options& options = {});

    /// Starts the game and waits until it has loaded.
    void Start(bool withSplash = true);
    /// As closing the window does.
    void Quit();
    bool HasQuit() const;

    void Step(int frames = 1);
    void Wait(double seconds);
    /// False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Until no session is loading, or the loading has stopped to ask the player something.
    void WaitUntilLoaded();
    /// Loses the focus, lets the time pass without frames, and regains it; `meanwhile` runs just before it does.
    void Away(double seconds, const std::function<void()>& meanwhile = {});
    /// Called after the frame that ends each second of play, whatever the run is doing then. One at a time: it
    /// replaces the one before, and empty stops it.
    void EverySecond(std::function<void()> watcher) { everySecond = std::move(watcher); }

    /// Where a tap reaches the named target, once it has been dragged or scrolled into view.
    Vec2 Reach(std::string_view target);
    /// The same, but giving nothing if the target goes away or stays out of view.
    std::optional<Vec2> Reach(const Target& target);
    void Tap(Vec2 point) { Hold(point, 0); }
    void Tap(std::string_view target) { Tap(Reach(target)); }
    void Hold(Vec2 point, double seconds);
    /// Lets go while still moving, so that what is dragged glides on, unless it rests first.
    void Drag(Vec2 from, Vec2 to, double restSeconds = 0);
    /// Positive zooms in.
    void Zoom(int steps);
    void Back();

    /// Draws the frame, and returns once GL has finished. Spread, it may leave new pictures to later frames, as a
    /// window does; otherwise the frame is whole.
    void Draw(bool spread = false);
    void Shot(const std::filesystem::path& file);

    UiElementType Showing() const;
    bool IsShowing(UiElementType types) const { return HasAny(Showing(), types); }
    /// Everything that has been showing at the end of any frame.
    UiElementType Seen() const { return seen; }
    /// Since this run began.
    int Errors() const { return Log::Count(Log::Level::Error) - errorsBefore; }
    int Exceptions() const { return Log::Count(Log::Level::Exception) - exceptionsBefore; }

    /// From the making of this driver to the end of the first loading.
    struct Launch {
        double preparingMs = 0;
        FrameTimes loading;
    };
    const Launch& LaunchTimes() const { return launch; }
    /// Until `StopTiming`, draws every frame and times it; losing the focus counts as a frame.
    void StartTiming();
    FrameTimes StopTiming();

    int FrameRate() const { return fps; }
    void SetFrameRate(int value) { fps = value; }
    VirtualClock& Clock() { return clock; }

private:
    int FramesIn(double seconds) const;
    /// Runs one frame's work, or what stands for one, and draws it if timing asks for that.
    void Timed(const std::function<void()>& update);

    std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
    Launch launch;
    std::optional<FrameTimes> timing;
    bool drawsEachFrame = false;

    int errorsBefore = Log::Count(Log::Level::Error);
    int exceptionsBefore = Log::Count(Log::Level::Exception);
    int fps;
    UiElementType seen{};
    std::function<void()> everySecond;
    double sinceWatched = 0;
    /// Opened for the first picture. It must outlive the runtime's GL objects.
    std::optional<Window> window;
    VirtualClock clock;
    Runtime runtime;
};

} // namespace Playtest
