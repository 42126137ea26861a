/*
 * Leads a guest through one gate as a chain of states and shows the gate's decoration.
 * PassThroughEntrance walks him to the approach, makes him wait, takes the fee, frees the gate and
 * walks him on; EnterState is the wait in the middle. The wait reports its timer through
 * OnTimerSet, so a boost that starts midway can cut it short. Whether the gate is taken is tracked
 * by Entrance, not here.
 */
#include "world/entrances/EntranceBehaviour.h"

#include "app/Game.h"
#include "core/time/SimpleTimer.h"
#include "engine/content/Fields.h"
#include "presentation/effects/CoinEffects.h"
#include "presentation/effects/EffectsManager.h"
#include "visitors/agents/MoveState.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/DecorStateBehaviour.h"
#include "world/spots/AgentStates.h"

namespace Project {

/// The wait at the gate.
class EntranceBehaviour::EnterState final : public InstantState {
public:
    explicit EnterState(Handle<EntranceBehaviour> gate) : gate(std::move(gate)) {}

    void Enter(IStackStateMachine& machine) override {
        // During a boost the wait is skipped altogether, with no progress effect to show or stop.
        if (Game::EntranceZone().FastEntranceBoost()) return machine.StateCompleted(*this);
        // The time is read once, on entering: 12 guests a minute make 5 s. An upgrade during the
        // wait affects the next guest, not this one.
        const float seconds = gate->GetEntrance().EnteringTime();
        const auto fill = Game::EffectsManager().ShowProgress(gate->enteringProgressEffect->Position(), seconds);
        // The gate is passed as the receiver of the timer, and the effect is stopped once the wait
        // is over.
        machine.ReplaceState({State<WaitTimerState>(seconds, gate), State<StopEffect>(fill)});
    }

private:
    Handle<EntranceBehaviour> gate;
};

/// The way of an agent whose turn it is.
class EntranceBehaviour::PassThroughEntrance final : public InstantState {
public:
    PassThroughEntrance(Handle<EntranceBehaviour> gate, AgentRef agent)
        : gate(std::move(gate)), agent(std::move(agent)) {}

    void Enter(IStackStateMachine& machine) override {
        // The gate is freed after the payment but before the walk away, so the next guest can come
        // up while this one leaves. The action captures its own copy of the handle because this
        // state has been replaced by the time it runs.
        machine.ReplaceState({
            State<MoveState>(gate->approach, agent),
            State<EnterState>(gate),
            State<TossACoin>(gate, agent->IsPremium(), agent->PriceFactor(), IncomeType::None, 0),
            State<ActionState>([gate = gate] { gate->GetEntrance().FreeEntrance(); }),
            State<MoveState>(gate->afterEntrancePoint, agent),
        });
    }

private:
    Handle<EntranceBehaviour> gate;
    AgentRef agent;
};

void EntranceBehaviour::Describe(Fields& fields) {
    fields("approach", approach);
    fields("afterEntrancePoint", afterEntrancePoint);
    fields("closedState", closedState);
    fields("openedState", openedState);
    fields.Optional("fastEntranceState", fastEntranceState);
    fields("enteringProgressEffect", enteringProgressEffect);
}

void EntranceBehaviour::Initialize() {
    ShowDecor(GetEntrance().Status() == EntranceStatus::Opened ? openedState : closedState);
}

Entrance& EntranceBehaviour::GetEntrance() const {
    const auto entrance = GetEntity().ExistingMainController<Entrance>();
    // The behaviour works only on an entity whose main controller is an Entrance.
    if (!entrance) throw std::logic_error(Object().Path() + " is no entrance's gate");
    return *entrance;
}

void EntranceBehaviour::ShowDecor(const TemplateRef& decor) {
    if (currentState) currentState->Unload();
    // A template without a DecorStateBehaviour gets the plain one, whose Unload destroys the
    // object, so the next swap can remove it.
    currentState = Instantiate(decor, &Object())->GetOrAdd<DecorStateBehaviour>();
    currentState->Load();
}

StatePtr EntranceBehaviour::AccommodateGuest(IAgent& agent) {
    return State<PassThroughEntrance>(this, agent);
}

void EntranceBehaviour::OnInstantEnterBoostStarted() {
    // This serves the guest who is already waiting; later ones skip the wait in EnterState. The
    // timer stays stored after it ends, hence the check that it is active.
    if (currentEnteringTimer && currentEnteringTimer->IsActive()) currentEnteringTimer->FastForward();
    if (fastEntranceState) fastEntranceState->SetActive(true);
}

void EntranceBehaviour::OnInstantEnterBoostFinished() {
    if (fastEntranceState) fastEntranceState->SetActive(false);
}

BigNumber EntranceBehaviour::CoinsToToss(bool isPremiumToss, float priceFactor) {
    const BigNumber fee = Game::EntranceZone().EntranceFee();
    // With a fee of 100 and a factor of 3, a premium guest pays 300. For others the factor is
    // ignored.
    return isPremiumToss ? fee * priceFactor : fee;
}

void EntranceBehaviour::OnCoinsTossed(BigNumber amount, bool isPremiumToss) {
    Game::EffectsManager().ShowFeeEffect(amount, EffectPosition(), isPremiumToss);
}

Vec3 EntranceBehaviour::EffectPosition() const {
    return approach->Position() + TossACoinEffect::EffectOffset;
}

} // namespace Project
