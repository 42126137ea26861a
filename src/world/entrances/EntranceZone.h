/*
 * Declares the controller that stands between arriving guests and the single gates, and that is
 * also the source of a rewarded promotion. Guests are passed on to a gate through
 * AccommodateGuest, and a gate that has been bought reports back through OnEntranceOpened. Gate
 * states read FastEntranceBoost to decide whether to wait.
 */
#pragma once

#include <span>

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "world/cities/Facility.h"
#include "world/entrances/EntranceComponents.h"
#include "world/promotions/IRewardedPromotionSource.h"
#include "world/promotions/PromotionTimer.h"

namespace Project {

class Entrance;
class ExitRoutesBehaviour;
class IAgent;

/// The row of gates: it sends each guest to the emptiest, and offers fast entrance when a queue grows long.
class EntranceZone final : public MainController, public IAgentStateSource, public IRewardedPromotionSource {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void OnAfterCreated() override;

    /// In the order in which they open.
    const std::vector<std::shared_ptr<Entrance>>& Entrances() const { return entrances; }
    const Handle<ExitRoutesBehaviour>& ExitRoutes() const { return exitRoutes; }
    BigNumber EntranceFee() const;
    int GuestsInQueuesCount() const;
    bool FastEntranceBoost() const { return fastEntranceBoost; }

    bool CanAccomodateGuest(IAgent& agent) const;
    StatePtr AccommodateGuest(IAgent& agent);
    // Entrance::Open calls this after the payment, with the gate's status already set to Opened.
    void OnEntranceOpened(Entrance& entrance, BigNumber cost);

    Project::AdSource AdSource() const override { return Project::AdSource::FastEntrance; }
    TimeSpan Duration() const override { return TimeSpan::FromSeconds(settings->activeTime); }
    // Counts the boost alone; the pause after a refusal is not reported here.
    TimeSpan TimeLeft() const override { return activeTimer.TimeLeft(); }
    void OnMakingDecision() override {}
    void OnReject() override;
    void OnReward() override;

    // Doubles as the boundary in the sorted list: gates below this index are opened, and the one
    // at it is next.
    Reactive<int> OpenedEntrancesCount;
    /// Guests a minute through all the opened gates.
    Reactive<float> GuestsFlow;

private:
    void PrimeInitialization() override;
    void DisableClearEvents() override;

    std::span<const std::shared_ptr<Entrance>> OpenedEntrances() const;
    void Add(const std::shared_ptr<Entrance>& entrance);
    void RecalculateGuestsFlow();
    void EvaluateQueues();
    void SetNoneState();

    std::shared_ptr<EntranceZoneSettingsComponent> settings;
    // Sorted by blueprint id, which is why the configs have to list the gates in that order.
    std::vector<std::shared_ptr<Entrance>> entrances;
    Handle<ExitRoutesBehaviour> exitRoutes;
    // True from the reward until activeTimer runs out.
    bool fastEntranceBoost = false;
    PromotionTimer activeTimer;
    PromotionTimer cooldownTimer;
};

} // namespace Project
