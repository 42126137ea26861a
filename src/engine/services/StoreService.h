#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Price.h"

namespace Engine {

NAMED_ENUM(ProductType, std::int32_t, Consumable = 0, NonConsumable, Subscription);
NAMED_ENUM(PurchaseFailureReason, std::int32_t, PurchasingUnavailable = 0, ExistingPurchasePending, ProductUnavailable,
           UserCancelled, DuplicateTransaction, Unknown);

enum class PurchaseProcessingResult { Complete, Pending };

/// Something that the store sells, with its latest purchase if that is unconfirmed or lasts for good.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    Price price;
    std::string transactionId;
    /// JSON text with "Store", "TransactionID" and "Payload".
    std::string receipt;

    bool HasReceipt() const { return !receipt.empty(); }
    std::string LocalizedPriceString() const { return price.ToString(); }
};

/// Hears from the store, always in a later frame than the call that is answered.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed() = 0;
    /// A purchase left pending is delivered again until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// The platform's in-app purchasing.
class StoreService : public Module {
public:
    struct ProductDefinition {
        std::string id;
        ProductType type;
    };

    /// Once initialized, it delivers the purchases that are still pending.
    virtual void Initialize(std::vector<ProductDefinition> definitions, IStoreListener& listener) = 0;
    /// Answers nothing more; for a listener that is going away.
    virtual void Disconnect() = 0;

    /// Null for an id that was not registered. A product keeps its address for as long as the service lives.
    virtual const Product* FindProduct(std::string_view id) const = 0;

    virtual void InitiatePurchase(const Product& product) = 0;
    /// Harmless for a purchase that is already confirmed.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    virtual void RedeliverPendingPurchases() = 0;
};

} // namespace Engine
