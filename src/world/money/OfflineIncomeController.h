#pragma once

#include <optional>

#include "core/controllers/EntityController.h"
#include "core/time/DateTime.h"
#include "engine/reactive/Reactive.h"
#include "world/money/BigNumber.h"

namespace Core {
class DateTimeComponent;
}

namespace Project {

/// For how long the complex earns without the player, and what multiplying those earnings takes.
class OfflineIncomeSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    int MaxMinutesWithoutManager() const { return hoursWithoutManager * 60; }
    int MaxMinutesWithManager() const { return hoursWithManager * 60; }
    float ManagerTimeFactor() const { return static_cast<float>(hoursWithManager) / hoursWithoutManager; }

    int hoursWithoutManager = 2;
    int hoursWithManager = 10;
    int adsIncomeFactor = 2;
    int gemsIncomeFactor = 3;
    int gemsPrice = 20;
    float offlineIncomeFactor = 1;
};

/// Whether the player has hired the manager.
class OfflineIncomeStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool hasManager = false;
};

/// Offers, once for each load, what the current city earned while the player was away.
class OfflineIncomeController final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    const OfflineIncomeSettings& Settings() const { return *settings; }
    const OfflineIncomeStatusComponent& Status() const { return *status; }

    DateTime LastOnline() const;
    /// Does nothing while an offer is unpaid, so that the next load makes it again.
    void SetLastOnline(DateTime time);
    static DateTime LoginTime();
    TimeSpan OfflineDuration() const;
    /// The longest absence that is paid for.
    int GymOfflineHours() const;

    BigNumber OfflineIncome() const { return offlineIncome; }
    /// What a player without the manager is shown that he would have brought.
    BigNumber WithManagerIncome() const { return withManagerIncome; }

    void OnGameLoaded();
    bool CanTakeBonus() const { return !incomeAdded && !bonusIncomeApplied; }
    /// Multiplies the offer, which `AddIncome` then pays.
    void IncreaseForAds();
    /// Multiplies the offer and pays it.
    void IncreaseForGems();
    void AddIncome();
    void PurchaseManager();

    Reactive<bool> HasManager;

private:
    void CalculateOfflineIncome();

    std::shared_ptr<DateTimeComponent> lastOnline;
    std::shared_ptr<OfflineIncomeSettings> settings;
    std::shared_ptr<OfflineIncomeStatusComponent> status;
    /// Taken at the load, since later saves move `LastOnline`. A new game has none.
    std::optional<TimeSpan> absence;
    BigNumber offlineIncome;
    BigNumber withManagerIncome;
    float offlineIncomeFactor = 1;
    bool bonusIncomeApplied = false;
    bool incomeAdded = false;
};

} // namespace Project
