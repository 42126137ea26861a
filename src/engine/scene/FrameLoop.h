#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/reactive/Subject.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// What stands behind `Frame` and `Run`: the frame clock, the phases' streams and the waiting routines.
class FrameLoop final : public Module {
public:
    void Begin(float seconds);
    void Emit(Phase phase) { phases[static_cast<std::size_t>(phase)].Emit(); }
    Stream<> Every(Phase phase);

    void Start(Routine routine, const Subscription& subscription);
    void AdvanceRoutines();
    /// Ends every routine and every subscription to a phase.
    void Stop() { everything.End(); }

    float delta = 0;
    double time = 0;
    std::int64_t count = 0;

private:
    struct Task {
        std::optional<Routine> routine;
        Subscription subscription;
        bool advancing = false;
    };

    static void Advance(Task& task);

    std::array<Subject<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> phases;
    std::vector<std::shared_ptr<Task>> tasks;
    Lifetime everything;
};

} // namespace Engine
