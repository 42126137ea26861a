#include "app/cycle/GuardedFlow.h"

#include "core/states/SequenceSSM.h"
#include "engine/scene/Frame.h"

namespace Project {

void RunGuarded(StateList states, FlowEnd onEnd) {
    const auto machine = std::make_shared<SequenceSSM>();

    // A machine is held only by what it waits on. If that throws before it resumes the machine, the machine is freed.
    const Subscription watch = Subscription::Open();
    const auto checkAlive = [watch, weak = std::weak_ptr(machine), onEnd](Unit) {
        if (!weak.expired()) return;
        watch.Dispose();
        onEnd(BrimbleError::Message("A step was abandoned"));
    };
    Frame::Every().Connect({checkAlive, {}, watch});

    machine->FailOnException().SetCallback([watch, onEnd = std::move(onEnd)](SequenceSSM& ended) {
        watch.Dispose();
        onEnd(ended.IsCompleted() ? std::nullopt : std::optional(ended.Error().value_or(BrimbleError())));
    });
    machine->PushStates(std::move(states));
    machine->Start();
}

} // namespace Project
