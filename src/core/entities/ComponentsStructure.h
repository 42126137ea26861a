/*
 * Stores an entity's components by type alias and adds the methods that write them to binary and
 * read them back.
 */
#pragma once

#include "core/entities/Component.h"
#include "core/entities/TypeAliasCollection.h"

namespace Core {

/// An entity's own components.
class ComponentsStructure final : public TypeAliasCollection<std::shared_ptr<Component>> {
public:
    using TypeAliasCollection::TypeAliasCollection;

    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);
};

} // namespace Core
