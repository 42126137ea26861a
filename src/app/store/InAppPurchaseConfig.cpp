/*
 * Reads the store's products and their list from content, and collects the product ids in list
 * order.
 */
#include "app/store/InAppPurchaseConfig.h"

#include "engine/content/Fields.h"

namespace Project {

void InAppPurchaseConfig::Describe(Fields& fields) {
    // Content that leaves this out keeps the default, `Consumable`.
    fields.Optional("productType", productType);
}

void InAppsList::Describe(Fields& fields) {
    fields("configs", configs);
}

std::vector<std::string> InAppsList::GetValues() const {
    std::vector<std::string> ids;
    for (const auto& config : configs) ids.push_back(config->ProductId());
    return ids;
}

} // namespace Project
