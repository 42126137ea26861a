/*
 * Keeps the base, current and initial values of stats and carries them through creation, saving
 * and loading. A new stat records its initial value, resets its current value to the base and
 * announces itself; a loaded one only links to its owner again. A changed base goes through
 * `UpdateModifiers` to the owner's `ModifiersController`, which resets the stat, reapplies its
 * modifiers and publishes the result.
 */
#include "core/stats/Stats.h"

#include "core/serialization/Binary.h"
#include "core/stats/Modifiers.h"
#include "engine/content/Fields.h"

namespace Core {

void StatComponent::OnAfterCreated(Entity& owner) {
    entity = owner.weak_from_this();
    ResetToBase();
    Changed();
}

void StatComponent::OnAfterLoaded(Entity& owner) {
    entity = owner.weak_from_this();
}

void StatComponent::Changed() {
    // The owner is held weakly, so a stat that has none, or has outlived it, publishes nothing.
    if (const EntityPtr owner = entity.lock()) owner->PublishChanged(*this);
}

void StatComponent::UpdateModifiers() {
    const EntityPtr owner = entity.lock();
    const auto controller = owner ? owner->GetExistingController<ModifiersController>() : nullptr;
    if (controller) controller->UpdateModifiers(*this);
}

template <class T>
void ValueStat<T>::SetBase(T value) {
    // `exchange` stores the new base and returns the old one, so setting an equal value causes no
    // recompute and no event.
    if (std::exchange(baseValue, value) != value) UpdateModifiers();
}

template <class T>
void ValueStat<T>::Describe(Fields& fields) {
    fields("baseValue", baseValue);
}

template <class T>
void ValueStat<T>::OnAfterCreated(Entity& owner) {
    // Copied only at creation and then saved, so later `SetBase` calls and reloads leave it alone.
    initialValue = baseValue;
    StatComponent::OnAfterCreated(owner);
}

template <class T>
void ValueStat<T>::SaveBinary(BinaryWriter& writer) const {
    writer.Write(baseValue, currentValue, initialValue);
}

template <class T>
void ValueStat<T>::LoadBinary(BinaryReader& reader) {
    reader.Read(baseValue, currentValue, initialValue);
}

template <class T>
void NumberStat<T>::SetBase(T value) {
    if (clampMin) value = std::max(value, min);
    // The upper limit comes last and wins if the two conflict: with min 5 and max 3, a 4 becomes
    // 5, then 3.
    if (clampMax) value = std::min(value, max);
    ValueStat<T>::SetBase(value);
}

template <class T>
void NumberStat<T>::Describe(Fields& fields) {
    ValueStat<T>::Describe(fields);
    fields.Optional("min", min);
    fields.Optional("clampMin", clampMin);
    fields.Optional("max", max);
    fields.Optional("clampMax", clampMax);
}

template <class T>
void NumberStat<T>::SaveBinary(BinaryWriter& writer) const {
    ValueStat<T>::SaveBinary(writer);
    writer.Write(min, clampMin, max, clampMax);
}

template <class T>
void NumberStat<T>::LoadBinary(BinaryReader& reader) {
    ValueStat<T>::LoadBinary(reader);
    reader.Read(min, clampMin, max, clampMax);
}

// The template bodies are in this source file, so another value type needs its own line here to
// link.
template class ValueStat<bool>;
template class ValueStat<std::int32_t>;
template class ValueStat<float>;
template class NumberStat<std::int32_t>;
template class NumberStat<float>;

void Timer::SaveBinary(BinaryWriter& writer) const {
    writer.Write(name, baseSeconds, currentSeconds);
}

void Timer::LoadBinary(BinaryReader& reader) {
    reader.Read(name, baseSeconds, currentSeconds);
}

std::shared_ptr<Timer> TimersComponent::Find(std::string_view name) const {
    // Compares names in list order, so a later timer with a duplicate name is never found.
    const auto found = std::ranges::find(timers, name, &Timer::Name);
    return found == timers.end() ? nullptr : *found;
}

void TimersComponent::ResetToBase() {
    for (const auto& timer : timers) timer->SetCurrent(timer->Base());
}

void TimersComponent::SaveBinary(BinaryWriter& writer) const {
    writer.WriteList(timers, CountWidth::Int32);
}

void TimersComponent::LoadBinary(BinaryReader& reader) {
    reader.ReadList(timers, CountWidth::Int32);
}

} // namespace Core
