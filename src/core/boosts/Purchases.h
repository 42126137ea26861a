#pragma once

#include <memory>
#include <string>

#include "core/blueprints/EntityBuilder.h"
#include "core/controllers/EntityLogic.h"
#include "core/controllers/MainController.h"
#include "core/entities/CoreComponents.h"

namespace Core {

class PurchaseLogic;

/// A controller that does something when its entity is bought.
class IPurchasableItem {
public:
    virtual ~IPurchasableItem() = default;
    virtual void OnApply() = 0;
};

/// Marks a controller that decides how an item is granted.
class IPurchaseStrategy {};

/// What an item costs.
class CostComponent final : public SavedComponent {
public:
    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::int32_t cost = 100;
};

/// How far a purchase has come.
class PurchaseStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool purchased = false;
    bool applied = false;
};

/// What a purchase grants, and how.
class PurchaseReferenceComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    BlueprintRef purchaseReference;
    /// Null for the standard strategy.
    std::shared_ptr<PurchaseLogic> purchaseLogic;
};

/// A way of granting an item. It keeps a preview of the item, which is no part of the saved game.
class PurchaseLogic : public EntityLogic, public IPurchaseStrategy {
public:
    void Initialize() override;
    void Disable() override;
    virtual void OnApply() = 0;

    const std::string& PurchasableItemId() const;
    virtual EntityPtr GetTempPurchasableEntity() const { return tempPurchaseEntity; }

    // Each is empty if the preview lacks it.
    std::string Name() const;
    std::string Description() const;
    AssetRef<Sprite> Picture() const;

private:
    template <class T>
    std::shared_ptr<T> FromPreview() const;

    EntityPtr tempPurchaseEntity;
};

/// Copies the preview into the saved game and applies it.
class StandardPurchaseStrategy final : public PurchaseLogic {
public:
    void OnApply() override;
};

/// An item that can be bought for the game's own currency.
class InGamePurchaseController final : public MainController {
public:
    void SetEntity(const EntityPtr& value) override;
    /// Also destroys its entity.
    void Disable() override;

    int Cost() const { return entity->Require<CostComponent>()->cost; }
    PurchaseStatusComponent& Status() const { return *purchaseStatus; }
    PurchaseLogic& Strategy() const { return *purchaseStrategy; }

private:
    void PrimeInitialization() override;

    std::shared_ptr<PurchaseStatusComponent> purchaseStatus;
    std::shared_ptr<PurchaseLogic> purchaseStrategy;
};

} // namespace Core
