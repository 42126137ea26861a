#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/entities/Entity.h"
#include "engine/content/Asset.h"

namespace Core {

class EntityBuilder;

/// A field that names a blueprint.
using BlueprintRef = AssetRef<EntityBuilder>;

/// One component value of a blueprint.
class ComponentBuilder {
public:
    explicit ComponentBuilder(std::shared_ptr<Component> component);

    TypeAlias ComponentAlias() const { return alias; }
    const std::shared_ptr<Component>& GetComponent() const { return component; }
    /// An entity's own copy; null for a read-only component, which entities share instead.
    std::shared_ptr<Component> CreateComponent() const;

    // For a component that is no `IJsonComponent`, both log an error and do nothing.
    std::string ToJson() const;
    void FromJson(std::string_view json);

private:
    bool CheckIsJsonComponent() const;

    std::shared_ptr<Component> component;
    TypeAlias alias;
};

/// A blueprint: the components that an entity starts with, over those of an ancestor blueprint.
/// In content its type is "Blueprint", and each component stands under its class name.
class EntityBuilder final : public Asset, public IEntityCreator {
public:
    /// Logs and gives null for an unknown id.
    static std::shared_ptr<EntityBuilder> Find(std::string_view id);

    void Read(Record& record) override;

    std::shared_ptr<EntityBuilder> AncestorBuilder() const;
    EntityPtr CreateEntity() const override;

    /// The blueprint's own instance, or else its ancestor's, or null.
    std::shared_ptr<Component> GetComponent(TypeAlias alias) const;
    template <class T>
    std::shared_ptr<T> Get() const {
        return CastTo<T>(GetComponent(AliasOf<T>()));
    }

    /// A list of `{"component": name, "value": fields}` for its own JSON components.
    std::string ToJson() const;
    /// Overwrites the fields of components that it has; it never adds one.
    void FromJson(std::string_view json);

private:
    /// This blueprint first, the root last.
    std::vector<const EntityBuilder*> Lineage() const;

    BlueprintRef ancestor;
    std::vector<ComponentBuilder> componentBuilders;
    mutable std::weak_ptr<EntityBuilder> ancestorBuilder;
};

} // namespace Core
