#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Namespaces.h"
#include "core/time/DateTime.h"

namespace Core {
class SimpleTimer;
}

namespace Project {

/// Times one phase of a promotion. It is not saved, and never fires after its owner has gone.
class PromotionTimer {
public:
    explicit PromotionTimer(std::string name = {}) : name(std::move(name)) {}
    PromotionTimer(const PromotionTimer&) = delete;
    PromotionTimer& operator=(const PromotionTimer&) = delete;
    ~PromotionTimer() { Cancel(); }

    /// Takes the place of the one that is running.
    void Start(float seconds, std::function<void()> onFinished);
    void Cancel();
    /// Zero unless it is running.
    TimeSpan TimeLeft() const;

private:
    std::string name;
    std::shared_ptr<SimpleTimer> timer;
};

} // namespace Project
