#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Namespaces.h"
#include "engine/content/Asset.h"
#include "engine/services/StoreService.h"

namespace Project {

/// What one product of the store grants.
class InAppPurchaseConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual const std::string& ProductId() const { return Id(); }
    Engine::ProductType ProductType() const { return productType; }

    /// False refuses the purchase, which then stays pending.
    virtual bool TryApplyPurchase(bool isRestoring) const = 0;
    /// Once the purchase is saved and confirmed.
    virtual void ProceedPurchase(bool /*isRestoring*/) const {}

private:
    Engine::ProductType productType = Engine::ProductType::Consumable;
};

/// Every product of the game, in the order in which they are registered with the store.
class InAppsList final : public Asset {
public:
    void Describe(Fields& fields) override;
    /// The product ids.
    std::vector<std::string> GetValues() const;

    std::vector<std::shared_ptr<InAppPurchaseConfig>> configs;
};

} // namespace Project
