#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Core {
class BinaryReader;
class BinaryWriter;
} // namespace Core

namespace Engine {
class Node;
}

namespace Project {

/// A power of 1000.
NAMED_ENUM(NumberGrade, std::int32_t, Units = 0, Thousands, Millions, Billions, Trillions, Quadrillions, Quintillions,
           Sextillions, Septillions, Octillions, Nonillionss, Decillions, Undecillions, Duodecillions, Tredecillions,
           Quattuordecillions, Quindecillions, Sexdecillions, Septendecillions, Octodecillions, Novemdecillions,
           Vigintillions);

/// The same powers, named by the suffix that the player sees.
NAMED_ENUM(NumberGradeShort, std::int32_t, Units = 0, Thousands, M, B, T, q, Q, s, S, O, N, d, U, D, td, qd, Qd, sd, Sd,
           Od, Nd, V);

/// An amount of coins: `base` x 1000 ^ `grade`, at float precision. Content writes one as a plain number: `1.5e9`.
struct BigNumber {
    static constexpr float Max = 1000.f;
    static constexpr float Min = 1.f;
    static constexpr float GradesStep = 0.001f;

    float base = 0;
    NumberGrade grade = NumberGrade::Units;

    constexpr BigNumber() = default;
    /// Keeps both as they are given.
    constexpr BigNumber(float base, NumberGrade grade) : base(base), grade(grade) {}
    BigNumber(float value);

    static BigNumber FromDouble(double value);
    double ToDouble() const;

    /// -1, 0 or 1. The grade decides before the sign does.
    int CompareTo(BigNumber other) const;
    /// Whether the stored fields are the same; `==` compares the amounts.
    bool Equals(BigNumber other) const { return base == other.base && grade == other.grade; }
    std::int32_t GetHashCode() const;

    NumberGradeShort ShortGrade() const { return static_cast<NumberGradeShort>(grade); }
    /// "5.00", "1500" or "1.5 M".
    std::string ToString() const;
    std::string ShortName() const { return ToString(); }
    std::string ShortNameWithCoin() const { return "<sprite=0>" + ToString(); }
    std::string ShortNameWithBigCoin() const { return "<sprite=1>" + ToString(); }

    void Read(const Node& node);
    std::string ToJson() const;
    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);

    BigNumber operator-() const { return {-base, grade}; }
    BigNumber& operator+=(BigNumber other) { return *this = *this + other; }
    BigNumber& operator-=(BigNumber other) { return *this = *this - other; }
    BigNumber& operator*=(BigNumber other) { return *this = *this * other; }

    /// A summand three or more grades below the other is lost.
    friend BigNumber operator+(BigNumber a, BigNumber b);
    friend BigNumber operator-(BigNumber a, BigNumber b) { return a + -b; }
    friend BigNumber operator*(BigNumber a, BigNumber b);
    friend BigNumber operator/(BigNumber a, BigNumber b);
    friend bool operator==(BigNumber a, BigNumber b) { return a.CompareTo(b) == 0; }
    friend std::weak_ordering operator<=>(BigNumber a, BigNumber b) { return a.CompareTo(b) <=> 0; }
};

} // namespace Project
