#pragma once

#include <memory>

#include "core/entities/Dimension.h"

namespace Project {

/// One game: everything that a save holds, and the session's transient entities.
class GameState final : public IBinarySerializable {
public:
    Dimension& General() const { return *general; }
    Dimension& Realm1() const { return *realm1; }
    /// Never saved.
    Dimension& Temp() const { return *temp; }

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    std::shared_ptr<Dimension> general = std::make_shared<Dimension>(DimensionName::General);
    std::shared_ptr<Dimension> realm1 = std::make_shared<Dimension>(DimensionName::Realm1);
    std::shared_ptr<Dimension> temp = std::make_shared<Dimension>(DimensionName::GameTemp);
};

} // namespace Project
