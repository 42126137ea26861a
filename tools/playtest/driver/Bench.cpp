/*
 * Measures what frames of a running game cost and reports the results as JSON. Bench brings the
 * city up to the wanted number of guests, lets it warm up, then times the update of each frame and
 * the drawing of a sample of them. The driver's frame rate is changed for the run and put back
 * after it.
 */
#include "playtest/driver/Bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "engine/render/Renderer.h"
#include "playtest/driver/Snapshot.h"
#include "visitors/guests/GuestGenerator.h"

namespace Playtest {

namespace {

constexpr int BenchFrameRate = 60;
constexpr int DrawnFrames = 20;
/// Long enough for the first guests' bodies to load, which is not what is measured.
constexpr int WarmUpFrames = 5;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one sample. Bench provides it, since it runs at least one frame and draws the
// first.
double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

// Takes a copy because nth_element reorders it. Of 600 samples it returns the one at index 594; of
// up to 100, the largest.
double Percentile99(std::vector<double> samples) {
    const auto place = samples.begin() + samples.size() * 99 / 100;
    std::ranges::nth_element(samples, place);
    return *place;
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Negative when there are more guests than asked for, and 0 when there is no generator, so callers
// then never reach for one.
int Shortfall(int guests) {
    return Game::FindGuestGenerator() ? guests - static_cast<int>(Guests().size()) : 0;
}

} // namespace

double ResidentMegabytes() {
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes are 100
    // MB. If the file can't be read, the result is 0.
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return Rounded(residentPages * sysconf(_SC_PAGESIZE) / (1 << 20));
}

Json Bench(Driver& driver, double seconds, int guests) {
    driver.WaitUntilLoaded();
    if (!App::GameCycleController().IsSessionActive()) throw Failure("there is no game to measure");
    const int usualFrameRate = driver.FrameRate();
    driver.SetFrameRate(BenchFrameRate);
    // The shortfall is read once, so the loop ends even if a spawn adds nobody.
    for (int missing = Shortfall(guests); missing > 0; --missing) Game::GuestGenerator().SpawnInGym();
    driver.Step(WarmUpFrames);
    // The first picture compiles shaders and uploads meshes.
    driver.Draw();

    // The cap keeps the frame count within an int, and the floor gives a run of zero seconds one
    // frame.
    const int frames = std::max<int>(std::lround(std::min(seconds, 1e6) * BenchFrameRate), 1);
    // Ten seconds are 600 frames, drawn every 30th. Short runs draw more densely: 39 frames are
    // all drawn.
    const int drawEvery = std::max(frames / DrawnFrames, 1);
    std::vector<double> population, updates, draws, triangles, drawCalls;
    for (int frame = 0; frame < frames; ++frame) {
        const int missing = Shortfall(guests);
        // Counts the guests about to be made, as they are there for the update being timed.
        population.push_back(Guests().size() + std::max(missing, 0));
        // Making guests is the game's own work, so it counts.
        updates.push_back(Milliseconds([&] {
            for (int i = 0; i < missing; ++i) Game::GuestGenerator().SpawnWalkIn();
            driver.Step();
        }));
        if (frame % drawEvery != 0) continue;
        draws.push_back(Milliseconds([&] { driver.Draw(); }));
        triangles.push_back(Use<Renderer>().statistics.triangles);
        drawCalls.push_back(Use<Renderer>().statistics.drawCalls);
    }
    driver.SetFrameRate(usualFrameRate);

    return {
        {"guests", std::lround(Mean(population))},
        {"updateMs", Rounded(Mean(updates))},
        {"updateMsP99", Rounded(Percentile99(updates))},
        {"drawMs", Rounded(Mean(draws))},
        {"triangles", std::lround(Mean(triangles))},
        {"drawCalls", std::lround(Mean(drawCalls))},
        {"rssMb", ResidentMegabytes()},
    };
}

} // namespace Playtest
