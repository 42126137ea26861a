/*
 * Runs the patron's visits as a loop of flights and a timer. He flies in, and on landing becomes
 * clickable and available. Opening the popup draws the gift, and a reward pays it out. Both reward
 * and rejection send him off and start the cooldown, whose end brings him back. Initialize must
 * come before Enable, as it fixes the timing and odds for the visits. The flag isInCity keeps a
 * late video result from paying or flying once the behaviour is disabled.
 */
#include "world/promotions/Patron.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/AdEvents.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/GemEvents.h"
#include "core/states/SequenceSSM.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/scene/Runtime.h"
#include "presentation/audio/Audio.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/riders/BezierPathAgent.h"
#include "visitors/riders/SimpleHorseController.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/money/GemsController.h"
#include "world/money/MoneyController.h"

namespace Project {
namespace {

/// Whatever the remote configuration says, a gift fits in the wallet.
constexpr float MostGems = 1e9f;

} // namespace

void PatronMechanicSettings::Describe(Fields& fields) {
    fields.Optional("cooldown", cooldown);
    fields.Optional("availabilityDuration", availabilityDuration);
    fields.Optional("coinsRewardFactor", coinsRewardFactor);
    fields.Optional("gemsChance", gemsChance);
    fields.Optional("gemsReward", gemsReward);
}

void PatronMechanicBehaviour::Describe(Fields& fields) {
    fields("arrivingPath", arrivingPath);
    fields("leavingPath", leavingPath);
    fields("pegasus", pegasus);
    fields("patronAnimator", patronAnimator);
    fields.Optional("onAppeared", onAppeared);
    fields.Optional("onArrived", onArrived);
    fields.Optional("onLeaving", onLeaving);
    fields.Optional("onLeft", onLeft);
    fields("clickObject", clickObject);
}

void PatronMechanicBehaviour::SetEntity(const EntityPtr& value) {
    EntityBehaviour::SetEntity(value);
    settings = entity->Require<PatronMechanicSettings>();
}

void PatronMechanicBehaviour::Initialize() {
    clickObject->SetActive(false);
    const GameAnalyticsController& remote = App::GameAnalyticsController();
    // Remote values take precedence and the content settings stand in for them. The two remote
    // factors multiply the gift, so their default of 1 leaves it unchanged.
    cooldown = remote.GetFloatValue(RemoteConfig::PatronCooldownKey, settings->cooldown);
    availabilityDuration = remote.GetFloatValue(RemoteConfig::PatronAvailabilityKey, settings->availabilityDuration);
    gemsChance = remote.GetFloatValue(RemoteConfig::PatronGemsChanceKey, settings->gemsChance);
    remoteCoinsFactor = remote.GetFloatValue(RemoteConfig::PatronCoinsFactorKey, 1);
    remoteGemsFactor = remote.GetFloatValue(RemoteConfig::PatronGemsFactorKey, 1);
}

void PatronMechanicBehaviour::Enable() {
    isInCity = true;
    AnimationCommandBuffer::PlayState(patronAnimator, AnimHashes::Mounted);
    // Enters the loop at the end of a cooldown, so the first visit starts at once instead of after
    // a wait.
    OnCooldownFinished();
}

void PatronMechanicBehaviour::Disable() {
    isInCity = false;
    CancelFlight();
    cooldownTimer.Cancel();
    clickObject->SetActive(false);
}

void PatronMechanicBehaviour::OnCooldownFinished() {
    Fly(onAppeared, arrivingPath, onArrived, [this] { PatronAgentArrived(); });
}

void PatronMechanicBehaviour::PatronAgentArrived() {
    clickObject->SetActive(true);
    AdOfferEvent(AdSource()).AutoLog();
    State.Set(PromotionState::Available);
}

void PatronMechanicBehaviour::OnMakingDecision() {
    // Takes away the tap target while the player decides, so the popup cannot be opened again and
    // the gift drawn anew.
    clickObject->SetActive(false);
    // With a chance of 0.4, a draw of 0.3 gives gems and one of 0.55 gives coins.
    rewardCurrency = Chance().Value() > gemsChance ? Currency::Coins : Currency::Gems;
    const float luck = Chance().Value();
    if (rewardCurrency == Currency::Gems) {
        const float gems = settings->gemsReward.Evaluate(luck) * remoteGemsFactor;
        // The clamp must come before the cast, since a float beyond the range of int has no
        // defined conversion. The default curve gives 4.01 times 1, which is cut to 4 gems.
        gemsReward = static_cast<int>(std::clamp(gems, 0.f, MostGems));
    } else {
        // An income of 500 a minute with the default factor of 2 and a remote factor of 1 makes
        // 1000 coins. It is taken now, so income earned while the popup is open does not alter the
        // gift.
        coinsReward = Game::City().IncomeController()->TotalIncomePerMinute() *
                      settings->coinsRewardFactor.Evaluate(luck) * remoteCoinsFactor;
    }
}

void PatronMechanicBehaviour::OnReward() {
    // A video can end after its city has gone.
    if (!isInCity) return;
    if (rewardCurrency == Currency::Gems) {
        Game::GemsController().AddGems(gemsReward, /*silently*/ true);
        AddGemsEvent("PatronReward", "PatronReward", gemsReward).AutoLog();
    } else {
        Game::MoneyController().AddMoney(coinsReward);
    }
    Audio::PlaySound(SoundType::LotOfCoins);
    Leave();
}

void PatronMechanicBehaviour::Leave() {
    if (!isInCity) return;
    // No landing callback is needed here, because the cooldown timer brings the next visit.
    Fly(onLeaving, leavingPath, onLeft);
    // The cooldown counts from the start of the departure, not its end. Should the flight out last
    // longer, the next flight in cancels it.
    SetCooldownState();
}

void PatronMechanicBehaviour::SetCooldownState() {
    State.Set(PromotionState::Cooldown);
    clickObject->SetActive(false);
    cooldownTimer.Start(cooldown, [this] { OnCooldownFinished(); });
}

void PatronMechanicBehaviour::Fly(const EngineEvent& before, const Handle<SplinePath>& path, const EngineEvent& after,
                                  std::function<void()> onLanded) {
    // Only one flight may run at a time, as they all move the same horse.
    CancelFlight();
    // The horse finds its path agent when it is first shown, which `before` may be the one to do.
    const auto pathAgent = pegasus->Object().Get<BezierPathAgent>();
    ssm = SequenceSSM::CreateAndRun(
        [onLanded = std::move(onLanded)](SequenceSSM& flight) {
            // An interrupted flight also ends up here, but is not completed, so cancelling never
            // makes the patron available.
            if (flight.IsCompleted() && onLanded) onLanded();
        },
        {
            Core::State<InvokeEngineEvent>(before),
            FollowBezierPathState::OneTime(pathAgent, path),
            Core::State<InvokeEngineEvent>(after),
        });
}

void PatronMechanicBehaviour::CancelFlight() {
    // The member is emptied before the interruption, so code that it sets off finds no flight to
    // cancel a second time. The local pointer keeps the flight alive meanwhile.
    const auto flight = std::exchange(ssm, nullptr);
    if (flight && !flight->IsFinished()) flight->Interrupt(Interruption::Cancel);
}

void PatronMechanicController::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void PatronMechanicController::PrimeInitialization() {
    behavior = entity->GetExistingController<PatronMechanicBehaviour>();
}

} // namespace Project
