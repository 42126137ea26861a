#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/entities/DimensionName.h"

namespace Core {

class BinaryReader;
class BinaryWriter;
class Entity;

using EntityPtr = std::shared_ptr<Entity>;

/// Names an entity from anywhere, in a form that can be saved.
struct EntityId {
    std::int32_t guid = 0;
    DimensionName dimensionName = DimensionName::None;

    bool IsEmpty() const { return *this == EntityId(); }
    /// The live entity, or null.
    EntityPtr Resolve() const;
    std::string ToString() const;

    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);

    auto operator<=>(const EntityId&) const = default;
};

} // namespace Core

template <>
struct std::hash<Core::EntityId> {
    std::size_t operator()(const Core::EntityId& id) const {
        return static_cast<std::size_t>(id.guid) + static_cast<std::uint8_t>(id.dimensionName) * 1'000'000u;
    }
};
