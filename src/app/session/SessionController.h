#pragma once

#include <memory>
#include <vector>

#include "app/session/SessionState.h"
#include "core/controllers/MainController.h"
#include "world/realm/RealmType.h"

namespace Project {

class AdsController;
class GemsController;
class MasterOfCoins;
class OfflineIncomeController;
class RateAppController;
class Realm;
class RealmsComponent;
class RealmsStatusComponent;
class VipCampaign;

/// The publisher's count of coins, which has nothing to count in this game.
struct MorvaneCoinsStatistic {};

/// The root of a saved game: it owns the realms and the controllers that belong to the player rather than to a city.
class SessionController final : public MainController {
public:
    /// Makes a realm the current one and goes on with that realm's own load.
    class LoadRealmState final : public InstantState {
    public:
        explicit LoadRealmState(RealmType realmType) : realmType(realmType) {}
        void Enter(IStackStateMachine& machine) override;

    private:
        RealmType realmType;
    };

    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void OnAfterCreated() override;
    void OnAfterLoaded() override;

    SessionState GetSessionState() const { return sessionStateComponent->sessionState; }
    void SetSessionState(SessionState state);
    /// Emits on each change to that state and, with `notifyCurrent`, at once if it holds now.
    Stream<> OnSessionState(SessionState state, bool notifyCurrent = false);

    const std::string& SessionId() const { return sessionStateComponent->sessionId; }
    int SessionsCount() const { return sessionStateComponent->sessionsCount; }
    TimeSpan TotalTimePlayed() const { return sessionStateComponent->TotalTimePlayed(); }

    const std::vector<std::shared_ptr<Realm>>& Realms() const { return realms; }
    const std::shared_ptr<Realm>& CurrentRealm() const { return currentRealm; }
    RealmType CurrentRealmType() const;
    /// Throws if the game has no such realm.
    std::shared_ptr<Realm> GetRealm(RealmType type) const;

    Project::GemsController& GemsController() const { return *gemsController; }
    Project::AdsController& AdsController() const { return *adsController; }
    Project::MasterOfCoins& MasterOfCoins() const { return *masterOfCoins; }
    OfflineIncomeController& OfflineIncome() const { return *offlineIncome; }
    const std::shared_ptr<Project::VipCampaign>& VipCampaign() const { return vipCampaign; }
    const std::shared_ptr<RateAppController>& RateApp() const { return rateApp; }

private:
    void PrimeInitialization() override;
    void FinishInitialization() override;

    std::shared_ptr<SessionStateComponent> sessionStateComponent;
    std::shared_ptr<RealmsStatusComponent> realmsStatusComponent;
    std::shared_ptr<RealmsComponent> realmsComponent;

    std::vector<std::shared_ptr<Realm>> realms;
    std::shared_ptr<Realm> currentRealm;

    std::shared_ptr<Project::GemsController> gemsController;
    std::shared_ptr<Project::AdsController> adsController;
    std::shared_ptr<Project::MasterOfCoins> masterOfCoins;
    std::shared_ptr<OfflineIncomeController> offlineIncome;
    std::shared_ptr<Project::VipCampaign> vipCampaign;
    std::shared_ptr<RateAppController> rateApp;
    MorvaneCoinsStatistic coinsStatistic;
};

} // namespace Project
