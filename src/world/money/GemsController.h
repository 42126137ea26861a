#pragma once

#include "core/controllers/EntityController.h"
#include "engine/reactive/Reactive.h"

namespace Project {

/// The player's gems.
class GemsStatusComponent final : public SavedComponent {
public:
    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::int32_t gems = 0;
};

/// The wallet of the premium currency, which stays with the player from city to city.
class GemsController final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;

    int GemsLeft() const { return Gems.Value(); }
    bool CanSpend(int gems) const { return GemsLeft() >= gems; }
    /// So rich that the player's gems would only skew the statistics.
    bool ProbablyCheater() const { return GemsLeft() > MostHonestGems; }

    void AddGems(int gems, bool silently = false);
    /// Doesn't check the balance.
    void SpendGems(int gems);
    bool TrySpendGems(int gems);

    Reactive<int> Gems;

private:
    static constexpr int MostHonestGems = 7999;

    void ChangeBalance(std::int64_t change);

    std::shared_ptr<GemsStatusComponent> status;
};

} // namespace Project
