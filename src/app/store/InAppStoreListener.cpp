/*
 * Takes a purchase from the store's delivery to a saved and confirmed reward. `Activate` registers
 * the products and connects; the store then delivers to `ProcessPurchase`, which passes new
 * transactions to `Grant`. `Grant` applies the reward and starts a sequence that saves the game
 * and then confirms the purchase, while an autosave in between confirms what is listed in
 * `unsaved`. A delivery that comes while the game can't be saved is asked for again later. Closing
 * a session drops its records, so that whatever is unconfirmed can be granted to the next one.
 */
#include "app/store/InAppStoreListener.h"

#include <algorithm>

#include "app/App.h"
#include "app/cycle/GameCycleController.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/SaveStates.h"
#include "app/store/InAppPurchaseConfig.h"
#include "core/assets/AssetSystem.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Frame.h"

namespace Project {

/// Confirms a saved purchase, and starts what follows it.
class InAppStoreListener::CompletePurchase final : public InstantState {
public:
    CompletePurchase(Product product, std::shared_ptr<InAppPurchaseConfig> config, bool isRestoring)
        : product(std::move(product)), config(std::move(config)), isRestoring(isRestoring) {}

    void Enter(IStackStateMachine& machine) override {
        // Confirmed first, so that nothing that goes wrong in the follow-up can leave a saved
        // purchase pending.
        Use<StoreService>().ConfirmPendingPurchase(product);
        config->ProceedPurchase(isRestoring);
        machine.StateCompleted(*this);
    }

private:
    // Held by value, as the sequence outlives the call that delivered the product.
    Product product;
    std::shared_ptr<InAppPurchaseConfig> config;
    bool isRestoring;
};

InAppStoreListener::~InAppStoreListener() {
    // `Initialize` gave the store a reference to this listener, which must not be used after its
    // end. `Find` allows for a service that is already gone.
    if (auto* service = Runtime::Find<StoreService>()) service->Disconnect();
}

void InAppStoreListener::Activate() {
    if (IsActivated()) return RedeliverWhenPossible();
    // The list is still null only before the first load of it, so a retry after a failed
    // connection doesn't subscribe a second time.
    if (!inAppsList) FollowSessions();
    inAppsList = AssetSystem::GetObject<InAppsList>();
    if (!inAppsList) return;

    std::vector<StoreService::ProductDefinition> definitions;
    for (const auto& config : inAppsList->configs) definitions.push_back({config->ProductId(), config->ProductType()});
    // Only starts the connection: `IsActivated` stays false until the store calls `OnInitialized`.
    Use<StoreService>().Initialize(std::move(definitions), *this);
}

bool InAppStoreListener::CanProcessPurchase() {
    return App::GameCycleController().ShouldSave();
}

const Product* InAppStoreListener::GetProduct(std::string_view productId) const {
    return IsActivated() ? storeController->FindProduct(productId) : nullptr;
}

std::shared_ptr<InAppPurchaseConfig> InAppStoreListener::GetConfig(std::string_view productId) const {
    if (!inAppsList) return nullptr;
    // Compares the virtual `ProductId`, so a config that overrides it is found by the id it was
    // registered with.
    const auto found = std::ranges::find(inAppsList->configs, productId, &InAppPurchaseConfig::ProductId);
    return found == inAppsList->configs.end() ? nullptr : *found;
}

void InAppStoreListener::InitiatePurchase(const std::string& productId, const std::string& context) {
    if (!IsActivated() || !CanProcessPurchase()) return InAppCantInitiate(productId, context).AutoLog();
    const Product* product = GetProduct(productId);
    if (!product || !product->availableToPurchase) return InAppNotAvailableProduct(productId).AutoLog();

    // Set before the store is asked, because its answer is matched against this handler: `Grant`
    // uses it to tell a purchase begun here from an older one, and `OnPurchaseFailed` to know what
    // to report.
    currentPurchaseHandler.emplace(*product, context).Initiated();
    storeController->InitiatePurchase(*product);
}

void InAppStoreListener::RestorePurchases() {
    if (!IsActivated()) return;
    for (const auto& config : inAppsList->configs) {
        const Product* product = GetProduct(config->ProductId());
        if (config->ProductType() == ProductType::NonConsumable && product && product->HasReceipt()) {
            // Passing true withholds extras such as gems. The result is ignored, since a refusal
            // here just means there was nothing to restore.
            config->TryApplyPurchase(true);
        }
    }
}

void InAppStoreListener::OnInitialized() {
    storeController = &Use<StoreService>();
}

PurchaseProcessingResult InAppStoreListener::ProcessPurchase(const Product& product) {
    // `insert` both tests and marks the transaction: its first delivery in a session goes to
    // `Grant`, and a second one finds the id and does nothing. An id is marked even if the grant
    // is then refused. A product without a config is not marked.
    if (!CanProcessPurchase()) {
        RedeliverWhenPossible();
    } else if (const auto config = GetConfig(product.id);
               config && seenInSession.insert(product.transactionId).second) {
        Grant(product, config);
    }
    // The answer is the same on every path, as the reward isn't saved yet; confirmation follows
    // separately through `ConfirmPendingPurchase`.
    return PurchaseProcessingResult::Pending;
}

void InAppStoreListener::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    // Failures of products other than the one being bought are left unreported.
    if (!currentPurchaseHandler || currentPurchaseHandler->ProductId() != product.id) return;
    currentPurchaseHandler->Failed(reason);
    currentPurchaseHandler.reset();
}

void InAppStoreListener::FollowSessions() {
    App::GameCycleController().OnSessionClosed.Subscribe([this] { ForgetSession(); }).AddTo(lifetime);
    // Losing the focus may save a reward before the purchase's own save does, or after that has failed.
    App::AllSavesController().OnAutoSaved.Subscribe([this] { ConfirmSavedPurchases(); }).AddTo(lifetime);
}

void InAppStoreListener::ForgetSession() {
    // Waits are cancelled first, or a sequence of the closed game could save and confirm during
    // the next. The ids are forgotten so that pending purchases can be granted again, and
    // `unsaved` so that rewards lost with the closed game aren't confirmed by a later autosave.
    sessionWaits.Clear();
    seenInSession.clear();
    unsaved.clear();
}

void InAppStoreListener::RedeliverWhenPossible() {
    // Replaces an earlier wait, so several refused deliveries lead to one request, made on the
    // first frame that allows it.
    redelivery.Dispose();
    redelivery = Frame::Every()
                     .First([](Unit) { return CanProcessPurchase(); })
                     .Subscribe([] { Use<StoreService>().RedeliverPendingPurchases(); })
                     .AddTo(lifetime);
}

void InAppStoreListener::Grant(const Product& product, const std::shared_ptr<InAppPurchaseConfig>& config) {
    // True for whatever the player didn't just start. With a handler for product A, a delivery of
    // A gives false, and one of B, left pending from before, gives true.
    const bool isRestoring = !currentPurchaseHandler || currentPurchaseHandler->ProductId() != product.id;
    if (!isRestoring) currentPurchaseHandler->Completed(product);
    Use<Preferences>().SetInt(PayerKey, 1);
    // A refused purchase never enters `unsaved` and starts no save, so it stays pending.
    if (!config->TryApplyPurchase(isRestoring)) return;
    unsaved.push_back(product);

    // A lesson, a move or a load may begin within these frames, and a game saved in the middle of one would not load.
    const Stream<bool> canSave = Frame::Every().Select([](Unit) { return CanProcessPurchase(); });
    const auto saving = SequenceSSM::CreateAndRun({
        State<WaitForFramesState>(2),
        State<WaitTillObservableState<bool>>(canSave, true, CanProcessPurchase),
        State<CreateAutoSaveState>(true, true),
        State<CompletePurchase>(product, config, isRestoring),
    });
    // Clearing `sessionWaits` runs this and cancels an unfinished sequence. The weak pointer keeps
    // the entry from holding a finished machine in memory until the session ends.
    sessionWaits.Add(Subscription::Open([weak = std::weak_ptr(saving)] {
        const auto machine = weak.lock();
        if (machine && !machine->IsFinished()) machine->Interrupt(Interruption::Cancel);
    }));
}

void InAppStoreListener::ConfirmSavedPurchases() {
    // The list is emptied before the first confirmation, so anything the calls set off sees no
    // purchase that is already being handled.
    for (const Product& product : std::exchange(unsaved, {})) Use<StoreService>().ConfirmPendingPurchase(product);
}

void ActivateInApps::Enter(IStackStateMachine& machine) {
    App::InApps().Activate();
    // Doesn't wait for the store, so the session's start goes on even without a connection.
    machine.StateCompleted(*this);
}

void RestorePurchases::Enter(IStackStateMachine& machine) {
    App::InApps().RestorePurchases();
    machine.StateCompleted(*this);
}

} // namespace Project
