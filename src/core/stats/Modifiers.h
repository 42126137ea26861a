#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/boosts/Expiration.h"
#include "core/controllers/MainController.h"
#include "core/stats/Stats.h"
#include "engine/reactive/Reactive.h"

namespace Core {

class EntityIdSet;
class StatIdComponent;

NAMED_ENUM(ModificationRule, std::int32_t, Multiply = 0, AddOrSubtractFromBase, AddOrSubtractConstant, SetToValue);

/// The arithmetic of a modifier.
class NumericalModifierSettings : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    void Apply(IStat<float>& stat) const;
    /// Truncates. Here `AddOrSubtractFromBase` starts from the base, and so replaces what earlier modifiers did.
    void Apply(IStat<std::int32_t>& stat) const;

    ModificationRule modificationRule = ModificationRule::Multiply;
    float multiplier = 1;
    float constant = 0;
    float valueToSet = 0;
};

/// The arithmetic of a modifier, and the timer that it is for.
class TimerModifierSettings final : public NumericalModifierSettings {
public:
    void Describe(Fields& fields) override;

    std::string timerId = "DefaultTimer";
};

/// Marks an entity as a modifier.
class ModifierComponent final : public ReadOnlyComponent {};

/// The part of a modifier that does the changing.
class ModifierLogicController : public EntityController {
public:
    virtual void ModifyStat(StatComponent& stat) = 0;
};

/// Changes a float or an int stat, and leaves any other alone.
class NumericalModifierLogicController final : public ModifierLogicController {
public:
    void ModifyStat(StatComponent& stat) override;
};

/// Changes one timer of a `TimersComponent`, and throws for any other stat.
class TimerModifierLogicController final : public ModifierLogicController {
public:
    void ModifyStat(StatComponent& stat) override;
};

/// An entity that changes one stat of the entity that it refers to as `Stat`.
class StatModifier final : public MainController, public IExpiring {
public:
    void SetEntity(const EntityPtr& value) override;
    /// Also destroys its entity.
    void Disable() override;

    TypeAlias StatId() const;
    /// The owner of the stat, or null if that has gone.
    EntityPtr ExpiringMessageTarget() const;
    void ModifyStat(StatComponent& stat);

private:
    void PrimeInitialization() override;
    void DisableSendMessages() override;

    std::shared_ptr<StatIdComponent> statIdComponent;
    std::shared_ptr<ModifierLogicController> modifierLogicController;
};

/// Keeps the modifiers of its entity's stats, which that entity refers to as `StatModifier`, and applies them in order.
class ModifiersController final : public EntityController {
public:
    using Modifiers = std::vector<std::shared_ptr<StatModifier>>;

    void SetEntity(const EntityPtr& value) override;
    void OnAfterLoaded() override;
    void Disable() override { CancelAllModifiersForAllStats(); }

    /// Null if the entity has no such stat.
    std::shared_ptr<Core::StatComponent> StatComponent(TypeAlias statId) const;
    void UpdateModifiers(Core::StatComponent& stat);
    static void ApplyModifiers(Core::StatComponent* stat, const Modifiers& modifiers);

    /// Ignores one that the entity doesn't refer to.
    void RemoveModifier(const std::shared_ptr<StatModifier>& modifier);
    /// Destroys them.
    void CancelAllModifiersForStat(TypeAlias statId);
    void CancelAllModifiersForAllStats();

    ReactiveList<std::shared_ptr<StatModifier>> AllModifiers;

private:
    std::map<TypeAlias, Modifiers> statModifiers;
    EntityIdSet* modifiersReferences = nullptr;
};

/// A controller built around one stat, which it adds to its entity if need be.
template <std::derived_from<StatComponent> T>
class StatController : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override {
        EntityController::SetEntity(value);
        statComponent = entity->GetOrAdd<T>();
    }

protected:
    std::shared_ptr<T> statComponent;
};

template <std::derived_from<BoolStat> T>
using BoolStatController = StatController<T>;
template <std::derived_from<FloatStat> T>
using FloatStatController = StatController<T>;

} // namespace Core
