/*
 * Shows one tent and runs its cycle: a delay fills it, a tap collects the coins, and the next
 * delay begins. SetStatus is the way in; it picks the objects to show, listens for taps and, for
 * an unlocked tent, starts the first delay. `moneyAreReady` decides whether a tap collects or
 * opens the tents' interface. Guests run beside this cycle and depend on `isFree` instead. The
 * root behaviour at the end finds the tent that serves a location.
 */
#include "world/tents/FoodsTentBehaviour.h"

#include "app/Game.h"
#include "app/analytics/WorldEvents.h"
#include "core/input/PointerTriggers.h"
#include "core/states/WaitStates.h"
#include "core/time/TimeSystem.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reactive/MessageBroker.h"
#include "presentation/audio/Audio.h"
#include "presentation/effects/CoinEffects.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/ui/UiManager.h"
#include "visitors/agents/CompositeState.h"
#include "visitors/agents/MoveState.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Project {

void FoodsTentBehaviour::Describe(Fields& fields) {
    fields("lockedState", lockedState);
    fields("unlockedState", unlockedState);
    fields("focusTarget", focusTarget);
    fields("approach", approach);
    fields("moneyReadyEffect", moneyReadyEffect);
    fields("starsEffect", starsEffect);
    fields("splashEffect", splashEffect);
    fields.Optional("tossEffectPosition", tossEffectPosition);
    fields("clickTrigger", clickTrigger);
}

void FoodsTentBehaviour::OnCreated() {
    unlockedState->SetActive(false);
    moneyReadyEffect->Stop();
    starsEffect->Stop();
    splashEffect->Stop();
}

void FoodsTentBehaviour::OnDisable() {
    // Both lifetimes hold callbacks that capture a bare `this`, so they are dropped when the tent
    // goes out of use.
    filling.Clear();
    taps.Clear();
}

void FoodsTentBehaviour::SetStatus(std::shared_ptr<const TentStatus> value, int tentIndex) {
    // Unlocking calls this again on the same tent, and a leftover subscription would make one tap
    // run OnClick twice.
    taps.Clear();
    status = std::move(value);
    index = tentIndex;
    lockedState->SetActive(State() == TentState::Locked);
    unlockedState->SetActive(State() == TentState::Unlocked);
    // A locked tent takes taps too: its coins are not ready, so OnClick opens the interface.
    clickTrigger->SetActive(State() != TentState::Unavailable);
    if (State() == TentState::Unavailable) return;

    OnClickWithinThresholdAsObservable(clickTrigger).Subscribe([this] { OnClick(); }).AddTo(taps);
    if (State() == TentState::Locked) return;
    isFree = true;
    SetTimer();
}

void FoodsTentBehaviour::SetTimer() {
    StartTimer(Game::FoodsTentMechanic().GenerateTime(index));
}

void FoodsTentBehaviour::StartTimer(float seconds) {
    // Drops the previous delay, so that two timers can't both fill the tent.
    filling.Clear();
    timer = TimeSystem::Session().AddTimer(seconds, [this] { OnTimerAlarm(); });
    filling.Add(timer->AsSubscription());
}

void FoodsTentBehaviour::OnTimerAlarm() {
    moneyAreReady = true;
    moneyReadyEffect->Play();
    starsEffect->Play();
}

void FoodsTentBehaviour::OnIntervalUpgrade() {
    // A full tent has no delay left to shorten, and one that was not yet unlocked has no timer.
    if (moneyAreReady || !timer) return;
    const float seconds = Game::FoodsTentMechanic().GenerateTime(index);
    // With 30 seconds left, a draw of 18 restarts the delay at 18, while a draw of 40 leaves the
    // running one alone.
    if (timer->TimeLeft().TotalSeconds() > seconds) StartTimer(seconds);
}

void FoodsTentBehaviour::ForceMoneyReady() {
    if (moneyAreReady || State() != TentState::Unlocked) return;
    // Stops the running delay, which would otherwise raise the alarm again later.
    filling.Clear();
    OnTimerAlarm();
}

void FoodsTentBehaviour::OnClick() {
    if (moneyAreReady) return Collect();
    UiManager::Instance()->ShowUiElements(UiElementType::Tents, Handle<FoodsTentBehaviour>(this));
}

void FoodsTentBehaviour::Collect() {
    const BigNumber amount = TossACoin::Toss(*this, /*isPremiumToss*/ false, 1, IncomeType::None, 0);
    Game::MessageBroker().Publish(FoodsTentMessage());
    moneyReadyEffect->Stop();
    starsEffect->Stop();
    splashEffect->Play();
    SendTentCoinsEvent(amount).AutoLog();
    Audio::PlaySound(SoundType::CollectCoins);
    // Cleared as the new delay starts; if it stayed set, the next tap would collect again without
    // waiting.
    moneyAreReady = false;
    SetTimer();
}

StatePtr FoodsTentBehaviour::AccommodateGuest(IAgent& agent) {
    // The tent is taken from the start of the walk, not from arrival, so CanAccomodateGuest turns
    // others away meanwhile. The last state of the sequence frees it.
    isFree = false;
    return Core::State<CompositeState>(StateList{
        Core::State<MoveState>(approach, agent),
        Core::State<WaitState>(Game::FoodsTentMechanic().VisitDuration()),
        Core::State<ActionState>([tent = Handle<FoodsTentBehaviour>(this)] { tent->isFree = true; }),
    });
}

BigNumber FoodsTentBehaviour::CoinsToToss(bool, float) {
    // The toss's arguments are ignored, since the amount comes from the tent's income tier and a
    // random draw.
    return Game::FoodsTentMechanic().GenerateMoney(index);
}

void FoodsTentBehaviour::OnCoinsTossed(BigNumber amount, bool) {
    Game::EffectsManager().ShowTentEffect(amount, EffectPosition());
}

Vec3 FoodsTentBehaviour::EffectPosition() const {
    return tossEffectPosition ? tossEffectPosition->Position() : Object().Position() + TossACoinEffect::EffectOffset;
}

void LocationTentInfo::Describe(Fields& fields) {
    fields("locationType", locationType);
    fields("primary", primary);
    fields.Optional("secondary", secondary);
}

void FoodsTentMechanicBehaviour::Describe(Fields& fields) {
    fields("infos", infos);
    fields("locationTentInfos", locationTentInfos);
}

Handle<FoodsTentBehaviour> FoodsTentMechanicBehaviour::GetTentForLocation(LocationType locationType) const {
    // Rows are found by position, not by their own `locationType`, so their order in the content
    // matters. Location number 3 reads row 2, and number 0 gives -1 and so null.
    const int row = static_cast<int>(locationType) - 1;
    if (row < 0 || row >= std::ssize(locationTentInfos)) return nullptr;
    // The primary tent wins when it is unlocked; the secondary one is a fallback.
    for (const auto& tent : {locationTentInfos[row].primary, locationTentInfos[row].secondary}) {
        if (tent && tent->State() == TentState::Unlocked) return tent;
    }
    return nullptr;
}

} // namespace Project
