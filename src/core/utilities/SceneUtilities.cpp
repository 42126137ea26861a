/*
 * Runs an action after a delay, as a routine on the host that the returned subscription stands
 * for.
 */
#include "core/utilities/SceneUtilities.h"

namespace Core {
namespace {

// Both parameters are taken by value, so they live in the coroutine while it waits.
Routine Delayed(std::function<void()> action, float seconds) {
    co_await Wait::Seconds(seconds);
    action();
}

} // namespace

Subscription InvokeAfterTime(Behaviour& host, std::function<void()> action, float seconds) {
    return host.StartRoutine(Delayed(std::move(action), seconds));
}

} // namespace Core
