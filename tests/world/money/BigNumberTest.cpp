/*
 * Fixes the exact behaviour of a number kept as a float base and a grade of thousands: how
 * arithmetic normalizes and rounds it, how it compares, and what its saved and printed forms are.
 * Expected values are built without normalizing, so a test can tell a normalized result from an
 * equal amount in another form.
 */
#include "world/money/BigNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/serialization/Binary.h"

namespace Project {
namespace {

BigNumber At(float base, int grade) {
    return {base, static_cast<NumberGrade>(grade)};
}

TEST(BigNumber, RoundsToFloatAtEveryStep) {
    // Equals is exact, so the odd last digits are part of the contract: 1,500,000 scaled down in
    // float steps ends at 1.5000002. Zero drops back to grade 0, and 1 added to a billion is lost
    // below float precision.
    const std::pair<BigNumber, BigNumber> cases[] = {
        {999.9f, At(999.9f, 0)},
        {1000.f, At(1, 1)},
        {1'500'000.f, At(1.5000002f, 2)},
        {-1500.f, At(-1.5000001f, 1)},
        {At(0.5f, 2) * 1, At(499.99997f, 1)},
        {At(0, 3) * 1, At(0, 0)},
        {At(1, 2) + 1, At(1.000001f, 2)},
        {1 + At(1, 3), At(1, 3)},
        {BigNumber(999) + 1, At(1, 1)},
        {At(5, 1) - At(5, 1), At(0, 0)}, // NOLINT(misc-redundant-expression): a number less itself
        {At(6, 3) / At(2, 1), At(3, 2)},
        {At(500, 1) / At(1, 2), At(0.5f, 0)},
        {BigNumber::FromDouble(2.5e63), At(2.5f, 21)},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_TRUE(actual.Equals(expected)) << actual.ToJson() << " is not " << expected.ToJson();
    }
}

TEST(BigNumber, ComparesNormalizedGradesBeforeBases) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_GT(At(1, 1), At(999.99f, 0));
    // The grade decides before the sign does, so -1 at grade 1 ranks above 5 at grade 0.
    EXPECT_GT(At(-1, 1), At(5, 0));
    EXPECT_EQ(At(1000, 0), At(1, 1));
    EXPECT_FALSE(At(1000, 0).Equals(At(1, 1)));
    // NaN sorts below numbers and equals itself, which keeps the ordering usable. Both zeros
    // compare equal and so must hash alike.
    EXPECT_LT(At(NaN, 0), At(-5, 0));
    EXPECT_EQ(At(NaN, 0), At(NaN, 0));
    EXPECT_EQ(At(0.f, 0).GetHashCode(), At(-0.f, 0).GetHashCode());
}

TEST(BigNumber, DividingByZeroEnds) {
    // Dividing infinity by a thousand never makes it smaller, so normalizing has to stop on it.
    EXPECT_TRUE(std::isinf((At(5, 2) / 0).base));
}

TEST(BigNumber, ASaveMustHoldARealAmount) {
    const auto reread = [](BigNumber number) {
        BinaryWriter writer;
        number.SaveBinary(writer);
        BinaryReader reader(writer.Written());
        number.LoadBinary(reader);
        return number;
    };
    EXPECT_TRUE(reread(At(1.5f, 7)).Equals(At(1.5f, 7)));
    // An infinite base or a grade out of range must fail somewhere on the way through save and
    // load.
    EXPECT_THROW(reread(At(std::numeric_limits<float>::infinity(), 0)), SerializationError);
    EXPECT_THROW(reread(At(1, INT32_MAX)), SerializationError);
}

TEST(BigNumber, TextForms) {
    // The float nearest 2.675 lies just below it, yet must print as 2.68. Thousands are written
    // out in full, and a grade past the last letter is shown as its number.
    const std::pair<BigNumber, const char*> cases[] = {
        {At(0, 0), "0.00"}, {At(2.675f, 0), "2.68"}, {At(2.25f, 1), "2250"},
        {At(1, 2), "1 M"},  {At(100, 2), "100 M"},   {At(12.345f, 3), "12.345 B"},
        {At(3, 21), "3 V"}, {At(3, 22), "3 22"},     {At(100.25f, 4), "100.25 T"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
    EXPECT_EQ(At(5, 0).ShortNameWithBigCoin(), "<sprite=1>5.00");
}

} // namespace
} // namespace Project
