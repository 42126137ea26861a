#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Types.h"
#include "engine/scene/Runtime.h"

namespace Testing {

/// Collects the log while it lives. An exception that reached the frame loop fails the test unless it is taken.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Returns the lines of a level since they were last taken.
    std::vector<std::string> Take(Engine::Log::Level level = Engine::Log::Level::Error);

private:
    Engine::Log::Sink previous;
    std::vector<std::pair<Engine::Log::Level, std::string>> lines;
};

/// A runtime on a virtual clock, with the engine's types registered and no content.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 50;

    EngineTest();

    void RunFrames(int frames = 1);
    void RunSeconds(float seconds);

    /// Indexes JSON text as the asset `id`, or as several if it has "assets".
    static void Define(const std::string& id, std::string_view json);
    /// An instance of a template given as JSON text.
    Engine::Handle<Engine::SceneObject> Build(std::string_view json);
    /// Indexes the game's own content, the generated part included.
    static void AddGameContent();
    static Engine::Types& Types() { return Engine::Use<Engine::Types>(); }

    LogCapture log;
    Engine::VirtualClock clock;
    std::optional<Engine::Runtime> runtime;

private:
    int built = 0;
};

} // namespace Testing
