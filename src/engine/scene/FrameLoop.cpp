/*
 * Keeps the frame clock, hands out the phases' streams and advances waiting routines. Start runs a
 * routine's first step at once and keeps the task only if it still waits; AdvanceRoutines then
 * polls it each time it is called. Subscriptions of both kinds join one lifetime, which is how
 * Stop ends them together.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/base/Log.h"

namespace Engine {

void FrameLoop::Begin(float seconds) {
    delta = seconds;
    time += seconds;
    ++count;
}

Stream<> FrameLoop::Every(Phase phase) {
    return Stream<>([phase](Observer<Unit> out) {
        FrameLoop& loop = Use<FrameLoop>();
        const Subscription subscription = out.subscription.AddTo(loop.everything);
        loop.phases[static_cast<std::size_t>(phase)].Connect(
            {[next = std::move(out.next)](Unit) { Log::Guarded("A frame's subscriber", [&] { next({}); }); },
             {},
             subscription});
    });
}

void FrameLoop::Start(Routine routine, const Subscription& subscription) {
    const auto task = std::make_shared<Task>(Task{std::move(routine), subscription.AddTo(everything)});
    subscription.OnDispose([weak = std::weak_ptr(task)] {
        // A coroutine must not be destroyed while it runs. If it is disposed during its own step,
        // Advance drops it afterwards.
        if (const auto stopped = weak.lock(); stopped && !stopped->advancing) stopped->routine.reset();
    });
    Advance(*task);
    if (task->routine) tasks.push_back(task);
}

void FrameLoop::AdvanceRoutines() {
    // Routines started during this pass have already had their first step, so the count is fixed
    // beforehand.
    for (std::size_t i = 0, waiting = tasks.size(); i < waiting; ++i) Advance(*tasks[i]);
    std::erase_if(tasks, [](const auto& task) { return !task->routine; });
}

void FrameLoop::Advance(Task& task) {
    if (!task.subscription.IsActive()) return;
    // Stays true if the step throws, so a failed routine is dropped.
    bool ended = true;
    task.advancing = true;
    Log::Guarded("A routine", [&] { ended = task.routine->Advance(); });
    task.advancing = false;
    if (ended) task.subscription.Dispose();
    if (!task.subscription.IsActive()) task.routine.reset();
}

} // namespace Engine
