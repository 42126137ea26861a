#pragma once

#include <functional>
#include <memory>

#include "core/Namespaces.h"
#include "core/time/DateTime.h"

namespace Core {
class SimpleTimer;
}

namespace Project {

/// Times one phase of a promotion. It is not saved, and never fires after its owner has gone.
class PromotionTimer {
public:
    PromotionTimer() = default;
    PromotionTimer(const PromotionTimer&) = delete;
    PromotionTimer& operator=(const PromotionTimer&) = delete;
    ~PromotionTimer() { Cancel(); }

    /// Takes the place of the one that is running.
    void Start(float seconds, std::function<void()> onFinished);
    void Cancel();
    /// Zero unless it is running.
    TimeSpan TimeLeft() const;

private:
    std::shared_ptr<SimpleTimer> timer;
};

} // namespace Project
