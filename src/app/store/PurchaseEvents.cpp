/*
 * Reports the stages of a purchase to the analytics services. An `InAppCycleHandler` keeps the
 * product id and context from the start of a purchase until it fails or completes, while refused
 * attempts are reported by events of their own. Completion is the stage that carries a price, and
 * a proof read from the store's receipt.
 */
#include "app/store/PurchaseEvents.h"

#include <nlohmann/json.hpp>

#include "app/analytics/AppMetricaController.h"
#include "app/analytics/GameAnalyticsController.h"

namespace Project {

namespace {

// The receipt is JSON whose "Payload" is a string that holds JSON again, hence the two parses.
// Malformed text, or a payload that is absent or not a string, gives no proof; an absent "json" or
// "signature" gives an empty string within it.
std::optional<PurchaseProof> ReadProof(const std::string& receipt) {
    try {
        const std::string payloadText = nlohmann::json::parse(receipt).at("Payload");
        const auto payload = nlohmann::json::parse(payloadText);
        return PurchaseProof{payload.value("json", ""), payload.value("signature", "")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

void PurchaseHandler::SendStatus(const std::string& status, const std::string& context) const {
    GameAnalyticsController::SendDesignEvent({"InApps", status, productId, context});
    AppMetricaController::SendEvent("InApps", {{"Status", status}, {"Product", productId}, {"Context", context}});
}

void InAppCycleHandler::Failed(PurchaseFailureReason reason) const {
    // The reason goes to this service only, and takes the place where `SendStatus` would put the
    // context last.
    GameAnalyticsController::SendDesignEvent({"InApps", "Failed", EnumName(reason), productId});
    AppMetricaController::SendEvent("InApps", {{"Status", "Failed"}, {"Product", productId}});
}

void InAppCycleHandler::Completed(const Product& product) const {
    if (!product.HasReceipt()) return;
    auto& analytics = Use<AnalyticsService>();
    const Price& price = product.price;
    const auto proof = ReadProof(product.receipt);
    // Sorts products by id: one containing "gems" is reported below as type "hard", any other
    // under its own id. The search is case-sensitive.
    const bool buysGems = productId.find("gems") != std::string::npos;

    SendStatus("Completed", context);
    analytics.LogPurchase(price, {{"productId", productId}});
    // Sent only with a proof, whereas `ReportRevenue` below is called either way and is handed the
    // empty optional. A purchase begun without a context is reported as coming from "store".
    if (proof) analytics.NewBusinessEvent(price, "inApp", productId, context.empty() ? "store" : context, *proof);
    AppMetricaController::PelkEvent("payment_succeed", {{"inapp_id", productId},
                                                        {"currency", price.currency},
                                                        {"price", price.ToFloat()},
                                                        {"inapp_type", buysGems ? "hard" : productId}});
    analytics.SendAttributionEvent("af_purchase", {{"af_currency", price.currency},
                                                   {"af_revenue", price.Amount()},
                                                   {"af_quantity", "1"},
                                                   {"af_content_id", productId}});
    analytics.ReportRevenue(price, productId, proof);
}

void InAppNotAvailableProduct::InnerAutoLog() const {
    GameAnalyticsController::SendDesignEvent({"InApps", "NotAvailableProduct", productId});
    AppMetricaController::SendEvent("InApps", {{"Status", "NotAvailableProduct"}, {"Product", productId}});
}

} // namespace Project
