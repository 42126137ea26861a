#pragma once

#include <cstdint>

namespace Engine {

/// Real time, which runs on while there are no frames.
class Clock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    virtual ~Clock() = default;
    /// Seconds since the program started, suspend included. Never goes back.
    virtual double RealSeconds() const = 0;
    /// The device's universal time, in 100 ns ticks from year 1. The player can set it.
    virtual std::int64_t UtcTicks() const = 0;
    /// What the device's time zone adds to universal time.
    virtual std::int64_t LocalOffsetTicks() const { return 0; }
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    /// Noon on the first day of 2030.
    static constexpr std::int64_t DefaultStart = UnixEpochTicks + 1'893'499'200 * TicksPerSecond;

    explicit VirtualClock(std::int64_t startTicks = DefaultStart) : start(startTicks) {}

    double RealSeconds() const override { return elapsed; }
    std::int64_t UtcTicks() const override { return start + static_cast<std::int64_t>(elapsed * TicksPerSecond); }

    void Advance(double seconds) { elapsed += seconds; }
    /// Sets the date forward or back, as a player might; real time is not affected.
    void ShiftDate(double seconds) { start += static_cast<std::int64_t>(seconds * TicksPerSecond); }

private:
    std::int64_t start;
    double elapsed = 0;
};

} // namespace Engine
