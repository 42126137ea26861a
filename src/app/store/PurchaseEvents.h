#pragma once

#include "app/analytics/AnalyticsEvent.h"
#include "engine/services/StoreService.h"

namespace Project {

/// A report about one product.
class PurchaseHandler : public AnalyticsEventHandlerBase {
public:
    explicit PurchaseHandler(std::string productId) : productId(std::move(productId)) {}
    const std::string& ProductId() const { return productId; }

protected:
    void SendStatus(const std::string& status, const std::string& context) const;

    std::string productId;
};

/// Reports the stages of one purchase. The context says where in the game it was started.
class InAppCycleHandler final : public PurchaseHandler {
public:
    InAppCycleHandler(const Product& product, std::string context)
        : PurchaseHandler(product.id), context(std::move(context)) {}

    void Initiated() const { SendStatus("Initiated", context); }
    void Failed(PurchaseFailureReason reason) const;
    /// Only a product with a receipt is reported.
    void Completed(const Product& product) const;

private:
    void InnerAutoLog() const override {}

    std::string context;
};

/// The store or the session was not ready for a purchase.
class InAppCantInitiate final : public PurchaseHandler {
public:
    InAppCantInitiate(std::string productId, std::string context)
        : PurchaseHandler(std::move(productId)), context(std::move(context)) {}

private:
    void InnerAutoLog() const override { SendStatus("CantInitiate", context); }

    std::string context;
};

/// The store doesn't sell the product that was asked for.
class InAppNotAvailableProduct final : public PurchaseHandler {
    using PurchaseHandler::PurchaseHandler;
    void InnerAutoLog() const override;
};

} // namespace Project
