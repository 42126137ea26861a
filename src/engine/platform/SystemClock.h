/*
 * Declares a Clock on the machine's time, whose real seconds count from the object's own
 * construction.
 */
#pragma once

#include "engine/base/Clock.h"

namespace Engine {

/// The machine's own clocks.
class SystemClock final : public Clock {
public:
    SystemClock();

    double RealSeconds() const override;
    std::int64_t UtcTicks() const override;
    std::int64_t LocalOffsetTicks() const override;

private:
    double start;
};

} // namespace Engine
