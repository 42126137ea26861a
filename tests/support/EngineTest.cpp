/*
 * Implements the fixture that gives each test its own runtime, virtual clock and captured log.
 * Time moves only through RunFrames, and content comes from JSON text or the game's folders.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/Register.h"
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
#include "support/Folders.h"

namespace Testing {

using namespace Engine;

LogCapture::LogCapture()
    : previous(Log::SetSink([this](Log::Level level, std::string_view line) { lines.emplace_back(level, line); })) {}

LogCapture::~LogCapture() {
    // Runs before the check for failures, since an exception nobody took is a failure itself and
    // should bring out the logged errors too.
    for (const std::string& line : Take(Log::Level::Exception)) ADD_FAILURE() << "Reached the frame loop: " << line;
    if (testing::Test::HasFailure()) {
        for (const std::string& line : Take()) fmt::print(stderr, "Logged: {}\n", line);
    }
    Log::SetSink(std::move(previous));
}

std::vector<std::string> LogCapture::Take(Log::Level level) {
    std::vector<std::string> taken;
    std::erase_if(lines, [&](const auto& line) {
        if (line.first == level) taken.push_back(line.second);
        // Lines of other levels stay for a later Take.
        return line.first == level;
    });
    return taken;
}

EngineTest::EngineTest() {
    runtime.emplace(clock, 1);
    RegisterEngine(Types());
}

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the step already sees the new time.
        clock.Advance(FrameSeconds);
        runtime->Step(FrameSeconds);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, as a quotient such as 0.3 / 0.02 may fall just short of 15 and would lose a frame
    // if cut off.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void EngineTest::Define(const std::string& id, std::string_view json) {
    Use<Content>().AddText(id + ".json", json);
}

Handle<SceneObject> EngineTest::Build(std::string_view json) {
    // A fresh id for each call keeps one test's templates apart.
    const std::string id = fmt::format("Built{}", ++built);
    Define(id, json);
    return Instantiate(TemplateRef{id});
}

void EngineTest::AddGameContent() {
    for (const auto& folder : {SourceFolder() / "content", BuildFolder() / "generated"}) {
        if (std::filesystem::exists(folder)) Use<Content>().AddFolder(folder);
    }
}

} // namespace Testing
