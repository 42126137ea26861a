#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log {

/// `Exception` is for what reached the frame loop.
enum class Level { Info, Warning, Error, Exception };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
/// Sends the lines elsewhere and returns the sink before. With none they go to standard error.
Sink SetSink(Sink sink);
/// How many lines of a level this process has written.
int Count(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs the exception that is being handled.
void CurrentException(std::string_view where);

/// Runs a callback of the frame loop: an exception is logged, and the frame goes on.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        CurrentException(where);
    }
}

} // namespace Engine::Log
