/*
 * Checks the arithmetic, conversion and text rules of a whole number type whose range goes past 64
 * bits. Float factors count as short decimal fractions, which are also tested on their own through
 * ToDecimalFactor, and results that are not whole are rounded down, not toward zero. Expected
 * values too wide for a literal are built by parsing digits with the Number helper.
 */
#include "base/combat_number.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/decimal_factor.h"

namespace zuvazoved {
namespace {

CombatNumber Number(std::string_view digits) {
    return CombatNumber::Parse(digits);
}

template <typename Factor>
concept ScalesBy = requires(CombatNumber value, Factor factor) {
    value* factor;
};
static_assert(ScalesBy<float> && ScalesBy<int> && !ScalesBy<double>);
static_assert(!std::convertible_to<CombatNumber, int> && !std::convertible_to<float, CombatNumber>);

TEST(CombatNumber, DivisionRoundsTowardNegativeInfinity) {
    EXPECT_EQ(CombatNumber(7) / 2, 3);
    EXPECT_EQ(CombatNumber(-7) / 2, -4);
    EXPECT_EQ(CombatNumber(7) / -2, -4);
    EXPECT_EQ(CombatNumber(-7) / -2, 3);
    EXPECT_EQ(Number("-100000000000000000001") / 10, Number("-10000000000000000001"));
    // The exact quotient is a tiny negative fraction, so rounding down gives -1 where truncation
    // would give 0.
    EXPECT_EQ(CombatNumber(-1) / Number("100000000000000000000"), -1);
    EXPECT_THROW(CombatNumber(1) / 0, std::domain_error);
}

TEST(CombatNumber, CrossesTheSixtyFourBitBoundaryBothWays) {
    const CombatNumber largest = std::numeric_limits<std::int64_t>::max();
    const CombatNumber smallest = std::numeric_limits<std::int64_t>::min();

    EXPECT_EQ((largest + 1).ToInvariantString(), "9223372036854775808");
    EXPECT_EQ((smallest - 1).ToInvariantString(), "-9223372036854775809");
    // Negating the smallest 64-bit value gives 2^63, one more than 64 signed bits can hold, so the
    // result has to move to the wide range.
    EXPECT_EQ(smallest / -1, largest + 1);
    EXPECT_EQ(Abs(smallest), largest + 1);
    EXPECT_EQ(largest + 1 - 1, largest);
    EXPECT_EQ(largest * largest / largest, largest);
    EXPECT_GT(largest + 1, largest);
    EXPECT_LT(smallest - 1, smallest);
    EXPECT_LT(smallest - 2, smallest - 1);
    EXPECT_EQ((largest * 5).ToInt64Clamped(), largest);
    EXPECT_EQ(Number("-3000000000").ToInt32Clamped(), std::numeric_limits<int>::min());
    EXPECT_EQ(std::hash<CombatNumber>()(largest * 2), std::hash<CombatNumber>()(largest + largest));
}

TEST(CombatNumber, FactorsActAsShortDecimalFractions) {
    // The float nearest to 0.7 is slightly below it; its exact value times 10 would round down to
    // 6.
    EXPECT_EQ(CombatNumber(10) * 0.7f, 7);
    EXPECT_EQ(CombatNumber(100) * 1.15f, 115);
    EXPECT_EQ(-0.5f * CombatNumber(7), -4);
    EXPECT_EQ(Number("1000000000000000000000000") * 1.1f, Number("1100000000000000000000000"));
    EXPECT_EQ(CombatNumber(3) * 1e20f, Number("300000000000000000000"));
    // A float factor keeps seven significant digits, here 0.3333333; ScalePrecisely takes a double
    // and keeps more.
    EXPECT_EQ(CombatNumber(1'000'000'000) * (1.0f / 3), 333'333'300);
    EXPECT_EQ(CombatNumber::ScalePrecisely(1'000'000'000, 1.0 / 3), 333'333'333);
    EXPECT_EQ(CombatNumber::ScaleFraction(-1, 3, 1.0f), -1);
    // 5 * 0.6 / 3 is exactly 1. Dividing first would give 1 and then 0.6, which rounds down to 0.
    EXPECT_EQ(CombatNumber::ScaleFraction(5, 3, 0.6f), 1);
}

TEST(CombatNumber, FactorsRoundToEvenAndKeepAtMostTwentyEightPlaces) {
    EXPECT_EQ(ToDecimalFactor(1'000'000.5f), (DecimalFactor{1'000'000, 0}));
    EXPECT_EQ(ToDecimalFactor(1'000'001.5f), (DecimalFactor{1'000'002, 0}));
    // Seven digits are kept: 1234568.5 tens is a tie and goes to the even 1234568, with exponent
    // 1.
    EXPECT_EQ(ToDecimalFactor(12'345'685.0f), (DecimalFactor{1'234'568, 1}));
    EXPECT_EQ(ToDecimalFactor(-1.26e-27f), (DecimalFactor{-13, -28}));
    EXPECT_EQ(ToDecimalFactor(1e-30f), DecimalFactor{});
}

TEST(CombatNumber, RefusesImpossibleArguments) {
    EXPECT_THROW(CombatNumber(1) * std::nanf(""), std::out_of_range);
    EXPECT_THROW(CombatNumber(1) * 0x1p96f, std::overflow_error);
    // With both arguments bad, the float version reports the factor first and the precise one the
    // zero denominator.
    EXPECT_THROW(CombatNumber::ScaleFraction(1, 0, INFINITY), std::out_of_range);
    EXPECT_THROW(CombatNumber::ScaleFractionPrecisely(1, 0, INFINITY), std::domain_error);
    EXPECT_THROW(CombatNumber::ScaleByPowerRatio(1, 3, 2, -1), std::out_of_range);
    EXPECT_THROW(CombatNumber::ScaleByPowerRatio(1, 3, 0, -1), std::domain_error);
    EXPECT_THROW(Clamp(5, 10, 1), std::invalid_argument);
}

TEST(CombatNumber, RatiosDivideOnce) {
    EXPECT_EQ(CombatNumber::ScaleByRatio(10, 2, 3), 6);
    // 3 * 27 / 8 is 10.125, so 10; rounding down after each of the three steps would give 4, 6 and
    // 9.
    EXPECT_EQ(CombatNumber::ScaleByPowerRatio(3, 3, 2, 3), 10);
    EXPECT_EQ(CombatNumber::ScaleByPowerRatio(-5, 3, 2, 0), -5);
    EXPECT_EQ(CombatNumber::Ratio01(1, 3), 0.333333f);
    EXPECT_EQ(CombatNumber::Ratio01(5, 0), 0.0f);
    EXPECT_EQ(CombatNumber::Ratio01(-1, 5), 0.0f);
    EXPECT_EQ(CombatNumber::Ratio01(7, 5), 1.0f);
}

TEST(CombatNumber, CompactTextCutsOffAfterFourDigits) {
    // Below 1e9 in size the digits are printed in full. From there on, four digits are kept
    // without rounding and trailing zeros are dropped: 1239999999 gives 1.239e9, and 1000500000
    // gives 1.000, shown as 1e9.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-999999999", "-999999999"},
        {"1000000000", "1e9"},
        {"1000500000", "1e9"},
        {"1200000000", "1.2e9"},
        {"1239999999", "1.239e9"},
        {"-1034000000", "-1.034e9"},
        {"98765432109876543210987", "9.876e22"},
    };
    for (const auto& [digits, compact] : cases) {
        EXPECT_EQ(fmt::format("{}", Number(digits)), compact);
        EXPECT_EQ(fmt::format("{:R}", Number(digits)), digits);
    }
}

TEST(CombatNumber, ParsesOnlyPlainDecimalDigits) {
    EXPECT_EQ(Number(" +42 "), 42);
    EXPECT_EQ(Number("-0089"), -89);
    EXPECT_EQ(Number("000"), 0);
    for (const char* text : {"", "-", "1.5", "1e9", "0x10", "1,000", "4 2", "+-1"}) {
        EXPECT_EQ(CombatNumber::ParseOrDefault(text, 7), 7) << text;
    }
    EXPECT_THROW(Number("abc"), std::invalid_argument);
}

}  // namespace
}  // namespace zuvazoved
