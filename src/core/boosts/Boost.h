#pragma once

#include <memory>

#include "core/boosts/Expiration.h"
#include "core/boosts/Purchases.h"

namespace Core {

NAMED_ENUM(BoostStatus, std::int32_t, None = 0, Active = 8, Expired = 32, Destroyed = 128);

/// Where a boost is in its life.
class BoostStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    BoostStatus boostStatus = BoostStatus::None;
};

/// What a boost does.
class BoostLogicController : public EntityController {
public:
    virtual void StartApplying() = 0;
};

/// A temporary effect. Its entity needs a `BoostLogicController`.
class BoostController final : public MainController, public IPurchasableItem, public IExpiring {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    /// Also destroys its entity.
    void Disable() override;

    void Activate();
    void OnApply() override { Activate(); }

    BoostStatus Status() const { return boostStatusComponent->boostStatus; }
    void SetStatus(BoostStatus status);

private:
    void PrimeInitialization() override;
    void DisableSendMessages() override;

    std::shared_ptr<BoostStatusComponent> boostStatusComponent;
    std::shared_ptr<BoostLogicController> boostLogicController;
};

} // namespace Core
