/*
 * Reads the system's clocks: seconds since construction from the boot clock, UTC time and the
 * local offset from the wall clock.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>

namespace Engine {

namespace {

timespec Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now;
}

double SecondsSinceBoot() {
    // This clock keeps counting while the device sleeps and ignores changes to the wall clock.
    const timespec now = Read(CLOCK_BOOTTIME);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

} // namespace

SystemClock::SystemClock() : start(SecondsSinceBoot()) {}

double SystemClock::RealSeconds() const {
    return SecondsSinceBoot() - start;
}

std::int64_t SystemClock::UtcTicks() const {
    const timespec now = Read(CLOCK_REALTIME);
    // A tick is 100 nanoseconds, so 250 ns add 2 ticks.
    return UnixEpochTicks + now.tv_sec * TicksPerSecond + now.tv_nsec / 100;
}

std::int64_t SystemClock::LocalOffsetTicks() const {
    const std::time_t now = Read(CLOCK_REALTIME).tv_sec;
    std::tm local{};
    return localtime_r(&now, &local) ? local.tm_gmtoff * TicksPerSecond : 0;
}

} // namespace Engine
