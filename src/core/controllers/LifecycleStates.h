#pragma once

#include <memory>
#include <vector>

#include "core/entities/DimensionName.h"
#include "core/serialization/TypeAlias.h"
#include "core/states/StackState.h"

namespace Core {

class Dimension;

/// Chooses where entities are made, and where the states below work, from now on.
class SetCurrentDimension final : public InstantState {
public:
    explicit SetCurrentDimension(DimensionName dimensionName) : dimensionName(dimensionName) {}
    void Enter(IStackStateMachine& machine) override;

private:
    DimensionName dimensionName;
};

/// Initializes the main controllers of every entity of some types, type by type.
/// A strict one fails with `NoEntityWithType` at the first type that has no entity.
class InitMainControllersForEntityTypes final : public InstantState {
public:
    /// In the dimension that is current on entry.
    InitMainControllersForEntityTypes(bool strict, std::vector<TypeAlias> entityTypes)
        : InitMainControllersForEntityTypes(nullptr, strict, std::move(entityTypes)) {}
    InitMainControllersForEntityTypes(Dimension* dimension, bool strict, std::vector<TypeAlias> entityTypes);
    void Enter(IStackStateMachine& machine) override;

private:
    std::shared_ptr<Dimension> dimension;
    std::vector<TypeAlias> entityTypes;
    bool strict;
};

/// Initializes the first entity of a type in the current dimension, making one if there is none.
class InitOrCreate final : public InstantState {
public:
    explicit InitOrCreate(TypeAlias typeAlias) : typeAlias(typeAlias) {}
    void Enter(IStackStateMachine& machine) override;

private:
    TypeAlias typeAlias;
};

/// Disables a dimension's main controllers in the order of their binding. The entities stay.
class DisableAllControllersInDimension final : public InstantState {
public:
    explicit DisableAllControllersInDimension(DimensionName dimensionName) : dimensionName(dimensionName) {}
    void Enter(IStackStateMachine& machine) override;

private:
    DimensionName dimensionName;
};

/// Disables the main controllers of some types, each type from its last entity to its first.
class DisableMainControllersForEntityTypes final : public InstantState {
public:
    /// With no dimension it does nothing.
    DisableMainControllersForEntityTypes(Dimension* dimension, bool destroyEntities,
                                         std::vector<TypeAlias> typeAliases);
    void Enter(IStackStateMachine& machine) override;

private:
    std::weak_ptr<Dimension> dimension;
    std::vector<TypeAlias> typeAliases;
    bool destroyEntities;
};

} // namespace Core
