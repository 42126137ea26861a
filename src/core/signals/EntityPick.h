#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/entities/EntityId.h"
#include "core/serialization/TypeAlias.h"
#include "engine/base/Enum.h"
#include "engine/content/Asset.h"

namespace Core {

NAMED_ENUM(PickType, std::int32_t, None = 0, Context, Reference, Specific, EntityId, Strategy);

using EntityFilter = std::function<bool(const Entity&)>;

/// A way of finding an entity that a pick's own types can't express.
class EntityPickStrategy : public Asset {
public:
    /// The filter may be empty.
    virtual EntityPtr PickEntity(const EntityFilter& filter) const = 0;
};

/// Says how to find one entity, starting from another.
struct EntityPick {
    PickType pickType = PickType::None;
    /// For `Reference`: which of the context's references to follow.
    TypeAlias refContext = TypeAlias::None;
    /// For `Specific`: a blueprint id.
    std::optional<std::string> specific;
    EntityId entityId;
    std::shared_ptr<EntityPickStrategy> strategy;

    /// Null if there is none or the filter refuses it. A `Specific` pick can be saved, but picking with it throws.
    EntityPtr PickEntity(const EntityPtr& context, const EntityFilter& filter = {}) const;
    std::string ToString() const;

    void Describe(Fields& fields);
    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);
};

} // namespace Core
