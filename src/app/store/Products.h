#pragma once

#include "app/store/InAppPurchaseConfig.h"
#include "core/blueprints/EntityBuilder.h"

namespace Project {

/// Gems, whether bought just now or delivered late.
class DiamondsPack final : public InAppPurchaseConfig {
public:
    void Describe(Fields& fields) override;
    bool TryApplyPurchase(bool isRestoring) const override;

    int amount = 100;
};

/// The manager, who keeps the complex earning for longer while the player is away. Refused if owned.
class ManagerInApp final : public InAppPurchaseConfig {
public:
    bool TryApplyPurchase(bool isRestoring) const override;
};

/// A product that may thank the player with a scenario, unless it is only being restored.
class InAppWithScenario : public InAppPurchaseConfig {
public:
    void Describe(Fields& fields) override;
    void ProceedPurchase(bool isRestoring) const override;

private:
    bool launchScenarioAfterPurchasing = false;
    BlueprintRef scenarioConfig;
};

/// Rewards without videos. Refused if owned.
class NoAdsInApp final : public InAppWithScenario {
public:
    bool TryApplyPurchase(bool isRestoring) const override;
};

/// A product that also comes with gems, unless it is only being restored.
class InAppWithGems : public InAppWithScenario {
public:
    void Describe(Fields& fields) override;

    int gems;

protected:
    explicit InAppWithGems(int gems) : gems(gems) {}
};

/// The lamb, which multiplies every price. Refused if owned.
class LambInApp final : public InAppWithGems {
public:
    LambInApp() : InAppWithGems(300) {}
    bool TryApplyPurchase(bool isRestoring) const override;
};

/// The manager and the lamb, whether or not either is owned.
class ComboManagerLamb final : public InAppWithGems {
public:
    ComboManagerLamb() : InAppWithGems(300) {}
    bool TryApplyPurchase(bool isRestoring) const override;
};

/// The manager, the lamb and no ads, whether or not any is owned.
class ComboManagerLambNoAds final : public InAppWithGems {
public:
    ComboManagerLambNoAds() : InAppWithGems(1200) {}
    bool TryApplyPurchase(bool isRestoring) const override;
};

} // namespace Project
