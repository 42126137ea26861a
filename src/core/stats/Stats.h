#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/entities/Component.h"

namespace Core {

/// A value with a base that the game sets and a current value that modifiers derive from it.
template <class T>
class IStat {
public:
    virtual ~IStat() = default;
    virtual T Current() const = 0;
    virtual void SetCurrent(T value) = 0;
    virtual T Base() const = 0;
};

/// A component that modifiers can act on. Its alias is its stat id.
class StatComponent : public SavedComponent,
                      public IOnAfterCreatedCallbackReceiver,
                      public IOnAfterLoadedCallbackReceiver {
public:
    TypeAlias StatId() const { return GetTypeAlias(); }
    TypeAlias StatName() const { return StatId(); }

    void OnAfterCreated(Entity& owner) override;
    /// The saved current value stands until the modifiers are next applied.
    void OnAfterLoaded(Entity& owner) override;

    /// Publishes the change on the owner's bus.
    void Changed();
    virtual void ResetToBase() = 0;

protected:
    /// Does nothing if the owner has no `ModifiersController`.
    void UpdateModifiers();

private:
    std::weak_ptr<Entity> entity;
};

/// A stat of one plain value.
template <class T>
class ValueStat : public StatComponent, public IStat<T> {
public:
    T Current() const override { return currentValue; }
    void SetCurrent(T value) override { currentValue = value; }
    T Base() const override { return baseValue; }
    /// The base that its entity was created with.
    T Initial() const { return initialValue; }
    virtual void SetBase(T value);

    void Describe(Fields& fields) override;
    void OnAfterCreated(Entity& owner) override;
    void ResetToBase() override { currentValue = baseValue; }
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    T baseValue{};
    T currentValue{};
    T initialValue{};
};

/// A stat whose base can be kept within limits.
template <class T>
class NumberStat : public ValueStat<T> {
public:
    void SetBase(T value) override;

    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    T min{};
    bool clampMin = false;
    T max{};
    bool clampMax = false;
};

using BoolStat = ValueStat<bool>;
using IntStat = NumberStat<std::int32_t>;
using FloatStat = NumberStat<float>;

/// How long something takes.
class DurationStat final : public FloatStat {};
/// What a price is multiplied by.
class PriceFactorStat final : public FloatStat {};
/// What an upgrade's cost is multiplied by.
class UpgradeFactorStat final : public FloatStat {};

/// A named length of time, in seconds, that modifiers can change.
class Timer final : public IBinarySerializable, public IStat<float> {
public:
    Timer() = default;
    Timer(std::string name, float seconds) : name(std::move(name)), baseSeconds(seconds), currentSeconds(seconds) {}

    const std::string& Name() const { return name; }
    float Current() const override { return currentSeconds; }
    void SetCurrent(float value) override { currentSeconds = value; }
    float Base() const override { return baseSeconds; }

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    std::string name;
    float baseSeconds = 0;
    float currentSeconds = 0;
};

/// An entity's named timers, as one stat.
class TimersComponent final : public StatComponent {
public:
    /// The first of that name, or null.
    std::shared_ptr<Timer> Find(std::string_view name) const;

    void ResetToBase() override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::vector<std::shared_ptr<Timer>> timers;
};

} // namespace Core
