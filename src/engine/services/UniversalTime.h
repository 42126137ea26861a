#pragma once

#include <fmt/chrono.h>

#include "engine/scene/Runtime.h"

/// The device's universal time in the forms that services exchange.
namespace Engine::UniversalTime {

inline std::int64_t UnixSeconds() {
    return (RealClock().UtcTicks() - Clock::UnixEpochTicks) / Clock::TicksPerSecond;
}

/// "2030-01-01T12:00:00Z"
inline std::string Text() {
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(static_cast<std::time_t>(UnixSeconds())));
}

} // namespace Engine::UniversalTime
