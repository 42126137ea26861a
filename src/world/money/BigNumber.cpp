/*
 * Does arithmetic on coin amounts by keeping a float base and a power of 1000. Sums, products and
 * quotients pass through CorrectGrade, which brings the base to at least 1 and below 1000 where
 * the grade allows. The two-argument constructor skips this, so CompareTo corrects both sides
 * itself.
 */
#include "world/money/BigNumber.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

#include "core/serialization/Binary.h"
#include "engine/content/Node.h"

namespace Project {
namespace {

int Power(BigNumber number) {
    return static_cast<int>(number.grade);
}

BigNumber CorrectGrade(float base, int grade) {
    // Infinity would never fall below `Max`, and the loop would not end.
    if (!std::isfinite(base)) return {base, static_cast<NumberGrade>(grade)};
    if (base == 0) return {base, static_cast<NumberGrade>(std::min(grade, 0))};

    if (std::abs(base) >= BigNumber::Max) {
        for (; std::abs(base) >= BigNumber::Max; ++grade) base *= BigNumber::GradesStep;
    } else {
        // Stops at the units, where a base may stay under 1: 0.5 at Millions becomes about 500 at
        // Thousands, but 0.5 at Units is kept.
        for (; grade >= 1 && std::abs(base) < BigNumber::Min; --grade) base /= BigNumber::GradesStep;
    }
    return {base, static_cast<NumberGrade>(grade)};
}

float GradeMultiplier(int bigger, int smaller) {
    // The bigger grade must come first: a negative difference falls to the default, and the other
    // summand would be lost.
    switch (bigger - smaller) {
        case 0: return 1;
        case 1: return BigNumber::GradesStep;
        case 2: return BigNumber::GradesStep * BigNumber::GradesStep;
        default: return 0;
    }
}

BigNumber Add(BigNumber bigger, BigNumber smaller) {
    return CorrectGrade(bigger.base + GradeMultiplier(Power(bigger), Power(smaller)) * smaller.base, Power(bigger));
}

/// Rounds as a person would round the float's seven good digits: 2.675 is 2.68, though its float lies just below.
std::string Fixed(float value, int decimals) {
    const std::string digits = fmt::format("{:.7g}", value);
    double shown = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shown);
    const double scale = std::pow(10., decimals);
    // As doubles, 1.005 x 100 comes out just under 100.5. The tiny factor lifts it over, so 1.01
    // is shown and not 1.00.
    const double rounded = std::round(shown * scale * (1 + 1e-12)) / scale;
    // A small negative value rounds to minus zero, which would print as "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals);
}

} // namespace

BigNumber::BigNumber(float value) : BigNumber(CorrectGrade(value, 0)) {}

BigNumber BigNumber::FromDouble(double value) {
    int grade = 0;
    while (std::isfinite(value) && std::abs(value / std::pow(1000., grade)) >= Max) ++grade;
    // The cast can round a base just under 1000 up to 1000, which CorrectGrade turns into 1 at the
    // next grade.
    return CorrectGrade(static_cast<float>(value / std::pow(1000., grade)), grade);
}

double BigNumber::ToDouble() const {
    return base * std::pow(1000., Power(*this));
}

int BigNumber::CompareTo(BigNumber other) const {
    const BigNumber a = CorrectGrade(base, Power(*this));
    const BigNumber b = CorrectGrade(other.base, Power(other));
    if (a.grade != b.grade) return a.grade < b.grade ? -1 : 1;
    // Without this, NaN would equal every number of its grade. Here it ranks below them and equals
    // another NaN.
    if (std::isnan(a.base) || std::isnan(b.base)) return std::isnan(b.base) - std::isnan(a.base);
    return (a.base > b.base) - (a.base < b.base);
}

std::int32_t BigNumber::GetHashCode() const {
    // Zero and minus zero are equal but differ in their bits, so both hash as 0.
    const std::uint32_t bits = base == 0 ? 0 : std::bit_cast<std::uint32_t>(base);
    return static_cast<std::int32_t>(bits * 397u) ^ Power(*this);
}

std::string BigNumber::ToString() const {
    if (grade == NumberGrade::Units) return Fixed(base, 2);
    if (grade == NumberGrade::Thousands) return Fixed(base * Max, 0);

    std::string digits = Fixed(base, 3);
    // Three decimals guarantee a point, so whole digits keep their zeros: "100.000" becomes "100."
    // and then "100".
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits + " " + EnumName(ShortGrade());
}

void BigNumber::Read(const Node& node) {
    *this = FromDouble(node.AsNumber());
}

std::string BigNumber::ToJson() const {
    return fmt::format("{}", ToDouble());
}

void BigNumber::SaveBinary(BinaryWriter& writer) const {
    writer.Write(base, grade);
}

void BigNumber::LoadBinary(BinaryReader& reader) {
    // Far beyond any amount in the game, and small enough for sums of grades never to overflow.
    constexpr int HighestGrade = 1000;
    reader.Read(base, grade);
    if (!std::isfinite(base) || Power(*this) < 0 || Power(*this) > HighestGrade) {
        throw SerializationError(fmt::format("{} at grade {} is not an amount", base, Power(*this)));
    }
}

BigNumber operator+(BigNumber a, BigNumber b) {
    return a.grade > b.grade ? Add(a, b) : Add(b, a);
}

BigNumber operator*(BigNumber a, BigNumber b) {
    return CorrectGrade(a.base * b.base, Power(a) + Power(b));
}

BigNumber operator/(BigNumber a, BigNumber b) {
    // 1 coin divided by 4 at Thousands starts as 0.25 at grade -1 and ends as 0.00025 at the
    // units.
    float base = a.base / b.base;
    int grade = Power(a) - Power(b);
    // There is no grade below the units, so the base carries a smaller quotient.
    for (; grade < 0; ++grade) base *= BigNumber::GradesStep;
    return CorrectGrade(base, grade);
}

} // namespace Project
