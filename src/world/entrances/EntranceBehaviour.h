#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "core/states/WaitStates.h"
#include "engine/content/Asset.h"
#include "world/cities/Facility.h"
#include "world/money/TossACoin.h"

namespace Project {

class DecorStateBehaviour;
class Entrance;
class IAgent;

/// One gate of the entrance zone, as the scene shows it.
class EntranceBehaviour final : public EntityBehaviour,
                                public ITossACoinable,
                                public IAgentStateSource,
                                public ITimerSetCallbackReceiver {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    bool CanAccomodateGuest(IAgent&) const { return true; }
    /// The state that takes the agent through the gate.
    StatePtr AccommodateGuest(IAgent& agent);

    void Open() { ShowDecor(openedState); }
    void OnInstantEnterBoostStarted();
    void OnInstantEnterBoostFinished();

    BigNumber CoinsToToss(bool isPremiumToss, float priceFactor) override;
    void OnCoinsTossed(BigNumber amount, bool isPremiumToss) override;
    void OnTimerSet(const std::shared_ptr<SimpleTimer>& timer) override { currentEnteringTimer = timer; }
    Vec3 EffectPosition() const;

    /// Where a guest stands to pay, and where he goes next.
    Handle<SceneObject> approach;
    Handle<SceneObject> afterEntrancePoint;

private:
    class PassThroughEntrance;
    class EnterState;

    Entrance& GetEntrance() const;
    void ShowDecor(const TemplateRef& decor);

    TemplateRef closedState;
    TemplateRef openedState;
    Handle<SceneObject> fastEntranceState;
    Handle<SceneObject> enteringProgressEffect;

    Handle<DecorStateBehaviour> currentState;
    std::shared_ptr<SimpleTimer> currentEnteringTimer;
};

} // namespace Project
