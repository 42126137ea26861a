#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/store/PurchaseEvents.h"
#include "core/states/StackState.h"
#include "engine/services/StoreService.h"

namespace Project {

class InAppPurchaseConfig;
class InAppsList;

/// Starts purchases and turns what the store delivers into rewards. A purchase is confirmed only once a save holds
/// its reward, so that a crash in between loses nothing and grants nothing twice.
class InAppStoreListener final : public IStoreListener {
public:
    /// The preference that is 1 after any purchase.
    static constexpr auto PayerKey = "isp";

    ~InAppStoreListener() override;

    /// At each session's start: connects to the store or, if connected, asks it for what is still pending.
    void Activate();
    bool IsActivated() const { return storeController != nullptr; }
    static bool CanProcessPurchase();

    /// Null until activated, or for an unknown id.
    const Product* GetProduct(std::string_view productId) const;
    std::shared_ptr<InAppPurchaseConfig> GetConfig(std::string_view productId) const;

    /// `context` tells analytics where in the game the purchase began.
    void InitiatePurchase(const std::string& productId, const std::string& context = {});
    /// Grants again every lasting product that the store has a receipt for.
    void RestorePurchases();

    void OnInitialized() override;
    void OnInitializeFailed() override { storeController = nullptr; }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

private:
    class CompletePurchase;

    void FollowSessions();
    void ForgetSession();
    void RedeliverWhenPossible();
    void Grant(const Product& product, const std::shared_ptr<InAppPurchaseConfig>& config);
    void ConfirmSavedPurchases();

    StoreService* storeController = nullptr;
    std::shared_ptr<InAppsList> inAppsList;
    std::optional<InAppCycleHandler> currentPurchaseHandler;

    /// The transactions that the running game has granted or refused.
    std::set<std::string> seenInSession;
    /// Granted in the running game, but in no save yet.
    std::vector<Product> unsaved;
    Subscription redelivery;
    Lifetime sessionWaits;
    Lifetime lifetime;
};

/// The step of a session's start that activates the store.
class ActivateInApps final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Restores the lasting purchases, and completes.
class RestorePurchases final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
