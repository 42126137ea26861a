#pragma once

#include "core/entities/Component.h"
#include "engine/scene/Behaviour.h"
#include "world/money/BigNumber.h"

namespace Project {

/// Marks the blueprint that says how amounts are shown.
class BigNumbersSettingsComponent final : public ReadOnlyComponent {};

/// A developer's aid that logs what the arithmetic makes of its numbers.
class BigNumbersCalculator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Add() const;
    void Subtract() const;
    void Multiply() const;
    void Divide() const;
    void MultiplyByFactor() const;
    void DivideByFactor() const;
    void CompareBigNumbers() const;
    void CompareBigNumberWithFloat() const;

private:
    BigNumber first;
    BigNumber second;
    float factor = 1;
};

} // namespace Project
