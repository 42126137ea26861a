#pragma once

#include "world/cities/CityType.h"
#include "world/quests/Quest.h"

namespace Project {

class LocationInstance;

/// A goal at one location.
class LocationQuest : public Quest {
public:
    void Describe(Fields& fields) override;
    std::string_view TokenKeyHelper() const override { return "Доступные токены: [location], [amount]"; }
    LocationType GetLocationType() const override { return locationType; }

protected:
    /// Throws if the city has none of the type.
    LocationInstance& Location() const;

private:
    LocationType locationType = LocationType::None;
};

/// Raise a location to a level.
class LocationLevelUpgrade final : public LocationQuest {
public:
    void Describe(Fields& fields) override;
    int Cap() const override { return requiredLevel; }

private:
    void InnerActivate() override;

    int requiredLevel = 100;
};

/// Give a location a number of spots.
class TrainingSpotsUpgrade final : public LocationQuest {
public:
    void Describe(Fields& fields) override;
    int Cap() const override { return requiredAmount; }

private:
    void InnerActivate() override;

    int requiredAmount = 3;
};

/// Open a location.
class PurchaseLocation final : public LocationQuest {
public:
    std::string_view TokenKeyHelper() const override { return "Доступные токены: [location]"; }
    int Cap() const override { return 1; }

private:
    void InnerActivate() override;
};

/// A goal that is a number and nothing else.
class AmountQuest : public Quest {
public:
    std::string_view TokenKeyHelper() const override { return "Доступные токены: [amount]"; }
};

/// Have a number of gates open.
class OpenEntrances final : public AmountQuest {
public:
    void Describe(Fields& fields) override;
    int Cap() const override { return requiredAmount; }

private:
    void InnerActivate() override;

    int requiredAmount = 2;
};

/// Raise any gate to a tier.
class UpgradeEntrance final : public AmountQuest {
public:
    void Describe(Fields& fields) override;
    int Cap() const override { return requiredLevel; }
    void Refresh() override;

private:
    void InnerActivate() override { Refresh(); }

    int requiredLevel = 5;
};

/// Collect the tents' coins a number of times. Only collections made while it is active count.
class CollectFoodsTentIncome final : public AmountQuest {
public:
    void Describe(Fields& fields) override;
    int Cap() const override { return requiredAmount; }

private:
    void InnerActivate() override;
    void OnCompleted() override;

    int requiredAmount = 2;
};

/// Have reached a city.
class Relocation final : public Quest {
public:
    void Describe(Fields& fields) override;
    std::string_view TokenKeyHelper() const override { return "Нет доступных токенов."; }
    CityType City() const { return city; }
    int Cap() const override { return 1; }

private:
    void InnerActivate() override;

    CityType city = CityType::None;
};

} // namespace Project
