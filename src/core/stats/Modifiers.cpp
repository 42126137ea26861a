/*
 * Recomputes a stat from its base by running its modifiers over it in list order.
 * `ModifiersController` groups the modifiers by stat id and gives the stat to each `StatModifier`,
 * which passes it to its entity's logic controller; that one reads the settings component and does
 * the arithmetic through `IStat`. Every recompute starts with `ResetToBase` and ends with
 * `Changed`, so taking a modifier away needs no inverse operation. The entity's reference set is
 * what the lists are rebuilt from after loading, so removal has to update the set and both lists
 * together.
 */
#include "core/stats/Modifiers.h"

#include <stdexcept>

#include "core/entities/References.h"
#include "core/stats/ValueComponents.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace Core {
namespace {

[[noreturn]] void ThrowUnknownRule(ModificationRule rule) {
    throw std::out_of_range("Unknown modification rule " + EnumName(rule));
}

// Clamps first, because casting an out-of-range double to an int is undefined. The cast then drops
// the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
std::int32_t Truncated(double value) {
    return static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

} // namespace

void NumericalModifierSettings::Describe(Fields& fields) {
    fields("modificationRule", modificationRule);
    fields.Optional("multiplier", multiplier);
    fields.Optional("constant", constant);
    fields.Optional("valueToSet", valueToSet);
}

void NumericalModifierSettings::Apply(IStat<float>& stat) const {
    switch (modificationRule) {
        case ModificationRule::Multiply: return stat.SetCurrent(stat.Current() * multiplier);
        // Adds a share of the base to what earlier modifiers left: base 100, current 150 and
        // multiplier 0.2 give 170. A negative multiplier subtracts.
        case ModificationRule::AddOrSubtractFromBase: return stat.SetCurrent(stat.Current() + stat.Base() * multiplier);
        case ModificationRule::AddOrSubtractConstant: return stat.SetCurrent(stat.Current() + constant);
        case ModificationRule::SetToValue: return stat.SetCurrent(valueToSet);
    }
    ThrowUnknownRule(modificationRule);
}

void NumericalModifierSettings::Apply(IStat<std::int32_t>& stat) const {
    const auto scaled = [this](std::int32_t value) { return multiplier * static_cast<float>(value); };
    // Truncates the change before adding it, and adds in double so that the sum can't overflow
    // before it is clamped. 10 with -2.5 becomes 10 - 2 = 8, not the 7 that truncating 7.5 would
    // give.
    const auto sum = [](std::int32_t value, float change) { return Truncated(double(value) + Truncated(change)); };
    switch (modificationRule) {
        case ModificationRule::Multiply: return stat.SetCurrent(Truncated(scaled(stat.Current())));
        case ModificationRule::AddOrSubtractFromBase: return stat.SetCurrent(sum(stat.Base(), scaled(stat.Base())));
        case ModificationRule::AddOrSubtractConstant: return stat.SetCurrent(sum(stat.Current(), constant));
        case ModificationRule::SetToValue: return stat.SetCurrent(Truncated(valueToSet));
    }
    ThrowUnknownRule(modificationRule);
}

void TimerModifierSettings::Describe(Fields& fields) {
    NumericalModifierSettings::Describe(fields);
    fields.Optional("timerId", timerId);
}

void NumericalModifierLogicController::ModifyStat(StatComponent& stat) {
    const auto settings = entity->Require<NumericalModifierSettings>();
    if (auto* number = dynamic_cast<IStat<float>*>(&stat)) settings->Apply(*number);
    if (auto* whole = dynamic_cast<IStat<std::int32_t>*>(&stat)) settings->Apply(*whole);
}

void TimerModifierLogicController::ModifyStat(StatComponent& stat) {
    const auto settings = entity->Require<TimerModifierSettings>();
    const auto timer = CastTo<TimersComponent>(stat.shared_from_this())->Find(settings->timerId);
    // With no timer of that id the component stays as it was.
    if (timer) settings->Apply(*timer);
}

void StatModifier::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    // `StatId()` dereferences this pointer, so it can be called only after `SetEntity`.
    statIdComponent = entity->Require<StatIdComponent>();
}

void StatModifier::PrimeInitialization() {
    entity->GetOrInitController<ExpirationController>();
    // Only looks for a logic controller and doesn't create one. The pointer may stay null, in
    // which case `ModifyStat` logs an error and leaves the stat unchanged.
    modifierLogicController = entity->GetExistingController<ModifierLogicController>();
}

TypeAlias StatModifier::StatId() const {
    return statIdComponent->statId;
}

EntityPtr StatModifier::ExpiringMessageTarget() const {
    return EntityReferenceUtility::GetRef(*entity, TypeAlias::Stat);
}

void StatModifier::ModifyStat(StatComponent& stat) {
    if (modifierLogicController) return modifierLogicController->ModifyStat(stat);
    Log::Error("The modifier {} has no logic controller", ToString());
}

void StatModifier::DisableSendMessages() {
    // Leaves the target's lists before the base class does its part, so the target's stat is
    // recomputed without this modifier. If the target has gone there is nothing to recompute.
    if (const EntityPtr target = ExpiringMessageTarget()) {
        target->GetOrInitController<ModifiersController>()->RemoveModifier(Shared(this));
    }
    MainController::DisableSendMessages();
}

void StatModifier::Disable() {
    MainController::Disable();
    DestroyEntity();
}

void ModifiersController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    modifiersReferences = &EntityReferenceUtility::GetContextReferences(*entity, TypeAlias::StatModifier);
}

void ModifiersController::OnAfterLoaded() {
    // Ids that no longer lead to an entity with a `StatModifier` are skipped. This only fills the
    // lists and applies nothing, so loaded current values aren't modified a second time.
    for (const EntityId id : *modifiersReferences) {
        const EntityPtr referred = id.Resolve();
        const auto modifier = referred ? referred->GetMainController<StatModifier>() : nullptr;
        if (!modifier) continue;
        statModifiers[modifier->StatId()].push_back(modifier);
        AllModifiers.Add(modifier);
    }
}

// Within this class the plain name means this method, hence `Core::StatComponent` for the type.
std::shared_ptr<StatComponent> ModifiersController::StatComponent(TypeAlias statId) const {
    return std::dynamic_pointer_cast<Core::StatComponent>(entity->GetInstanceComponent(statId));
}

void ModifiersController::UpdateModifiers(Core::StatComponent& stat) {
    // A stat without a list still goes through with an empty one, which puts it back to its base
    // and publishes that.
    const auto found = statModifiers.find(stat.StatId());
    ApplyModifiers(&stat, found == statModifiers.end() ? Modifiers() : found->second);
}

void ModifiersController::ApplyModifiers(Core::StatComponent* stat, const Modifiers& modifiers) {
    if (!stat) return;
    stat->ResetToBase();
    for (const auto& modifier : modifiers) modifier->ModifyStat(*stat);
    stat->Changed();
}

void ModifiersController::RemoveModifier(const std::shared_ptr<StatModifier>& modifier) {
    // Removing the id doubles as the membership test, so a second call for the same modifier ends
    // here.
    if (!modifiersReferences->Remove(modifier->GetEntity().Id())) return;
    std::erase(statModifiers[modifier->StatId()], modifier);
    AllModifiers.Remove(modifier);
    if (const auto stat = StatComponent(modifier->StatId())) UpdateModifiers(*stat);
}

void ModifiersController::CancelAllModifiersForStat(TypeAlias statId) {
    // Takes the whole list out of the map first, so the loop below runs over a list that calls
    // back into this controller can't change.
    const auto cancelled = statModifiers.extract(statId);
    if (!cancelled) return;
    for (const auto& modifier : cancelled.mapped()) {
        // Must come before `Disable()`: a `RemoveModifier` call for this modifier then finds no id
        // and returns, without recomputing the stat or making a new map entry.
        modifiersReferences->Remove(modifier->GetEntity().Id());
        AllModifiers.Remove(modifier);
        modifier->Disable();
    }
    ApplyModifiers(StatComponent(statId).get(), {});
}

// Each pass extracts the first key, so the loop ends even where `RemoveModifier` has left an empty
// list behind.
void ModifiersController::CancelAllModifiersForAllStats() {
    while (!statModifiers.empty()) CancelAllModifiersForStat(statModifiers.begin()->first);
}

} // namespace Core
