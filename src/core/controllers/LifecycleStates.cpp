/*
 * Implements states that choose the current dimension and bring main controllers up or down. Each
 * does all its work inside `Enter` and then reports completion to the machine, except that a
 * strict initialization may report failure instead. States that rely on the current dimension read
 * it on entry, so a `SetCurrentDimension` entered earlier affects them.
 */
#include "core/controllers/LifecycleStates.h"

#include <fmt/format.h>

#include <ranges>

#include "core/controllers/ECF.h"

namespace Core {

namespace {

void InitializeMainController(Entity& entity) {
    const auto main = entity.GetMainController();
    // Every entity reached by the initializing states must be able to supply a main controller, or
    // the exception leaves `Enter`.
    if (!main) throw std::runtime_error(entity.ToString() + " has no main controller");
    main->Initialize();
}

} // namespace

void SetCurrentDimension::Enter(IStackStateMachine& machine) {
    Dimension::SetCurrent(DimensionsUtility::FindDimension(dimensionName));
    machine.StateCompleted(*this);
}

InitMainControllersForEntityTypes::InitMainControllersForEntityTypes(Dimension* dimension, bool strict,
                                                                     std::vector<TypeAlias> entityTypes)
    : dimension(dimension ? dimension->shared_from_this() : nullptr),
      entityTypes(std::move(entityTypes)),
      strict(strict) {}

void InitMainControllersForEntityTypes::Enter(IStackStateMachine& machine) {
    // Resolved on the first entry and then kept, so entering the same state again works on the
    // same dimension.
    if (!dimension) dimension = Dimension::Current().shared_from_this();
    for (const TypeAlias type : entityTypes) {
        const auto entities = dimension->GetEntitiesByType(type);
        // Types are checked as they are reached, not in advance. If the second of three types has
        // no entity, the first is already initialized and the third is never touched. Without
        // `strict` an empty type is skipped.
        if (entities.empty() && strict) {
            const auto message = fmt::format("{}, {}", EnumName(type), EnumName(dimension->Name()));
            return machine.StateFailed(*this, BrimbleError::Create(BrimbleErrors::NoEntityWithType, message));
        }
        for (const EntityPtr& entity : entities) InitializeMainController(*entity);
    }
    machine.StateCompleted(*this);
}

void InitOrCreate::Enter(IStackStateMachine& machine) {
    if (const EntityPtr entity = Dimension::Current().FirstEntityOfType(typeAlias)) {
        InitializeMainController(*entity);
    } else {
        ECF::CreateWithNewEntity(typeAlias)->Initialize();
    }
    machine.StateCompleted(*this);
}

void DisableAllControllersInDimension::Enter(IStackStateMachine& machine) {
    for (const auto& main : DimensionsUtility::GetDimension(dimensionName).GetAllMainControllers()) {
        // An owner earlier in the list may have disabled it, and an override's own steps must not run twice.
        if (!main->IsDisabling()) main->Disable();
    }
    machine.StateCompleted(*this);
}

DisableMainControllersForEntityTypes::DisableMainControllersForEntityTypes(Dimension* dimension, bool destroyEntities,
                                                                           std::vector<TypeAlias> typeAliases)
    : dimension(dimension ? dimension->shared_from_this() : nullptr),
      typeAliases(std::move(typeAliases)),
      destroyEntities(destroyEntities) {}

void DisableMainControllersForEntityTypes::Enter(IStackStateMachine& machine) {
    // The state does not keep its dimension alive. If it is gone, the state simply completes;
    // otherwise `live` holds it for the whole loop.
    if (const auto live = dimension.lock()) {
        for (const TypeAlias type : typeAliases) {
            const auto entities = live->GetEntitiesByType(type);
            for (const EntityPtr& entity : entities | std::views::reverse) {
                if (const auto main = entity->ExistingMainController()) main->Disable();
                // Comes after `Disable`, and also applies to an entity that has no main controller
                // bound.
                if (destroyEntities) entity->Destroy();
            }
        }
    }
    machine.StateCompleted(*this);
}

} // namespace Core
