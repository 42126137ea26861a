#pragma once

#include <map>
#include <optional>

#include "engine/content/Asset.h"
#include "engine/services/PurchaseLedger.h"
#include "engine/services/ServiceDialog.h"
#include "engine/services/StoreService.h"

namespace Engine {

class Button;
class Text;

/// What the local store has on its shelves, by product id.
class StoreCatalogue final : public Asset {
public:
    struct Item {
        Price price;
        /// The product's picture and name, for the checkout.
        TemplateRef card;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    std::map<std::string, Item> products;
};

/// Asks whether to go through with a purchase, and says that it costs no money.
class Checkout final : public ServiceDialog {
public:
    void Describe(Fields& fields) override;
    void Offer(const StoreCatalogue::Item& item);

    /// Emits once, and says whether the player confirmed.
    Subject<bool> Answered;

private:
    void OnBack() override { Answer(false); }
    void Answer(bool confirmed);

    Handle<SceneObject> cardSlot;
    Handle<Text> price;
    Handle<Button> confirm;
    Handle<Button> cancel;
};

/// A store that charges nothing: it sells the "StoreCatalogue" asset through the "Checkout" template, and keeps its
/// receipts in the data folder.
class LocalStore final : public StoreService {
public:
    void Initialize(std::vector<ProductDefinition> definitions, IStoreListener& listener) override;
    void Disconnect() override;
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RedeliverPendingPurchases() override;

private:
    void Open(const std::vector<ProductDefinition>& definitions);
    std::optional<PurchaseFailureReason> ObstacleTo(const Product& product) const;
    void Charge(const std::string& productId);
    void Deliver(const std::string& productId);
    void Refuse(const std::string& productId, PurchaseFailureReason reason);
    void RefreshReceipts();
    bool IsPending(const std::string& productId) const;
    void Later(std::function<void()> answer);

    IStoreListener* listener = nullptr;
    std::shared_ptr<StoreCatalogue> catalogue;
    std::optional<PurchaseLedger> ledger;
    std::map<std::string, Product, std::less<>> products;
    Handle<Checkout> checkout;
    Lifetime answers;
};

} // namespace Engine
