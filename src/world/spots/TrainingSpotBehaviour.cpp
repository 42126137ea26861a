/*
 * Runs one visitor's stay at a spot as a state on the visitor's stack machine. Enter keeps the
 * machine's hold in `visit` and lets the subclass lead the visitor in, RunTraining plays the
 * queued states, and Finish frees the spot, tells the location and releases the hold. A stay ends
 * through the sequence's callback, ForceComplete or an interruption message, and the last two go
 * through ForceReset first. WalkTo and Payment use `agent`, so it must be set before they are
 * called.
 */
#include "world/spots/TrainingSpotBehaviour.h"

#include "app/Game.h"
#include "core/states/SequenceSSM.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "presentation/effects/EffectsManager.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/agents/MoveToTargetBehaviour.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"

namespace Project {

void TrainingSpotBehaviour::Enter(IStackStateMachine& machine) {
    visit = machine.Hold();
    PerformState();
}

void TrainingSpotBehaviour::HandleMessage(IStackStateMachine& machine, std::string_view context) {
    if (!Interruption::Ends(context)) {
        return Log::Error(
            "Стейт {}, в стейт-машине {} получил сообщение с контекстом {}, которое не может быть обработано",
            TypeName(typeid(*this)), machine.GetEntity().ToString(), context);
    }
    // With no held visit there is nothing to complete or fail, and Finish would still report an
    // end to the location.
    if (!visit) return;
    ForceReset();
    Finish(context == Interruption::CompleteImmediately);
}

BigNumber TrainingSpotBehaviour::CoinsToToss(bool isPremiumToss, float priceFactor) {
    const BigNumber price = Location().Price.Value();
    // The factor counts for a premium toss alone: a price of 200 with a factor of 1.5 pays 300,
    // while an ordinary toss pays 200.
    return isPremiumToss ? price * priceFactor : price;
}

void TrainingSpotBehaviour::OnCoinsTossed(BigNumber amount, bool isPremiumToss) {
    Game::EffectsManager().ShowFeeEffect(amount, EffectPosition(), isPremiumToss);
}

void TrainingSpotBehaviour::SetSpotState(TrainingSpotState value) {
    // Returning here keeps OnStateChanged for real changes. `None` is where a spot starts, and the
    // range check below refuses a return to it.
    if (value == state) return;
    if (value < TrainingSpotState::Closed || value > TrainingSpotState::Occupied) {
        throw std::out_of_range("A spot can't be " + EnumName(value));
    }
    state = value;
    OnStateChanged();
}

void TrainingSpotBehaviour::OnStateChanged() {
    Object().SetActive(state != TrainingSpotState::Closed);
}

void TrainingSpotBehaviour::ForceComplete() {
    if (!visit) return;
    ForceReset();
    Finish(true);
}

void TrainingSpotBehaviour::OnFastTrainingsStarted() {
    // The local copy keeps the sequence alive during the call: if the interrupt ends it, its
    // callback leads to Finish, which clears `training`.
    if (const auto running = training) running->Interrupt(Interruption::CompleteImmediately);
}

LocationInstance& TrainingSpotBehaviour::Location() const {
    return locationBehaviour->Location();
}

void TrainingSpotBehaviour::WalkTo(const SceneObject& point, std::function<void()> onArrival) {
    AnimationCommandBuffer::PlayState(agent->Animator(), AnimHashes::WalkState);
    agent->MoveToTargetBehaviour()->MoveTo(point.Position(), [self = Handle(this), onArrival = std::move(onArrival)] {
        if (!self) return;
        AnimationCommandBuffer::PlayState(self->agent->Animator(), AnimHashes::IdleState);
        onArrival();
    });
}

StatePtr TrainingSpotBehaviour::Payment() {
    return State<TossACoin>(this, agent->IsPremium(), agent->PriceFactor(), IncomeType::Training,
                            static_cast<int>(locationType));
}

void TrainingSpotBehaviour::RunTraining(StateList states) {
    const auto machine = training = std::make_shared<SequenceSSM>();
    machine->PushStates(std::move(states));
    // Set before Start, so that a sequence that ends within Start still finishes the visit.
    machine->SetCallback([self = Handle(this)](SequenceSSM&) {
        if (self) self->Finish(true);
    });
    machine->Start();
}

void TrainingSpotBehaviour::ForceReset() {
    // The callback is removed before the cancel, because otherwise a cancelled training could
    // reach Finish(true) and count as a success.
    if (const auto running = std::exchange(training, nullptr)) running->SetCallback({}).Interrupt(Interruption::Cancel);
    if (!agent) return;
    agent->MoveToTargetBehaviour()->InterruptMovement();
    OnForceReset();
}

void TrainingSpotBehaviour::Finish(bool success) {
    // The location may hand the spot to the next guest at once, so nothing of this visit can be left on it.
    const HeldState ended = std::exchange(visit, {});
    training = nullptr;
    agent = nullptr;
    SetSpotState(TrainingSpotState::Available);
    locationBehaviour->OnTrainingFinished(*this, success);
    // `ended` still belongs to the old visit, even if the location has already let a new one fill
    // `visit`.
    success ? ended.Complete() : ended.Fail();
}

} // namespace Project
