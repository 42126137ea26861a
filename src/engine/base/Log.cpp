/*
 * Passes each line to one process-wide sink, or to standard error while there is none, and keeps a
 * count for each level.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace Engine::Log {

namespace {
Sink currentSink;
std::array<int, 4> counts;
} // namespace

void Write(Level level, std::string_view line) {
    constexpr std::array names{"info", "warning", "error", "exception"};
    const auto index = static_cast<std::size_t>(level);
    // Counted before the sink is chosen, so `Count` includes lines that a sink swallows.
    ++counts[index];
    if (currentSink) return currentSink(level, line);
    std::fputs(fmt::format("{}: {}\n", names[index], line).c_str(), stderr);
}

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

int Count(Level level) {
    return counts[static_cast<std::size_t>(level)];
}

// Call it only inside a `catch` block: rethrowing with no exception in flight ends the program.
void CurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& exception) {
        Write(Level::Exception, fmt::format("{}: {}", where, exception.what()));
    } catch (...) {
        Write(Level::Exception, fmt::format("{}: an unknown exception", where));
    }
}

} // namespace Engine::Log
