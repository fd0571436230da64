/*
 * Turns a floating-point factor into a short decimal fraction, a whole mantissa and a power of
 * ten. Floats of everyday size take a quick path of plain arithmetic. Other non-zero floats, and
 * doubles of whatever size, are checked for range, then printed and read back. Either way a
 * non-zero result loses the trailing zeros of its fraction.
 */
#include "base/decimal_factor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zuvazoved {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int MaxDecimalPlaces = 28;
constexpr double MagnitudeLimit = 0x1p96;

void RequireRepresentable(double factor) {
    if (!std::isfinite(factor)) {
        throw std::out_of_range("multiplier: Combat multipliers must be finite.");
    }
    if (std::abs(factor) >= MagnitudeLimit) {
        throw std::overflow_error("Combat multiplier is too large for a decimal fraction.");
    }
}

// Stops at exponent 0, so 100 stays 100 × 10^0. Zero gets exponent 0 too, which lets the
// memberwise `==` treat all zeros as equal.
DecimalFactor WithoutTrailingZeros(DecimalFactor factor) {
    if (factor.mantissa == 0) {
        return {};
    }
    while (factor.exponent < 0 && factor.mantissa % 10 == 0) {
        factor.mantissa /= 10;
        ++factor.exponent;
    }
    return factor;
}

/// Prints the factor, which rounds it exactly, and reads the digits back.
DecimalFactor RoundByPrinting(double factor, std::chars_format format, int decimals) {
    std::array<char, 64> buffer{};
    char* const end = std::to_chars(buffer.begin(), buffer.end(), std::abs(factor), format, decimals).ptr;
    char* const mark = std::find(buffer.data(), end, 'e');

    DecimalFactor result;
    if (mark != end) {
        // `from_chars` refuses a plus sign, so "e+07" is read from its 0 on.
        std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, result.exponent);
    }
    result.exponent -= decimals;
    std::from_chars(buffer.data(), std::remove(buffer.data(), mark, '.'), result.mantissa);
    result.mantissa = factor < 0 ? -result.mantissa : result.mantissa;
    return result;
}

DecimalFactor RoundToDigits(double factor, int digits) {
    RequireRepresentable(factor);
    // 1e-25f comes out with exponent -31, too many places. It is printed again from the factor
    // itself, not from the rounded digits, so that it is rounded only once: 1000 × 10^-28,
    // stripped to 1 × 10^-25.
    const DecimalFactor rounded = RoundByPrinting(factor, std::chars_format::scientific, digits - 1);
    return WithoutTrailingZeros(rounded.exponent >= -MaxDecimalPlaces
                                    ? rounded
                                    : RoundByPrinting(factor, std::chars_format::fixed, MaxDecimalPlaces));
}

}  // namespace

DecimalFactor ToDecimalFactor(float factor) {
    // A float's 24 bits times 10^12 or less fit a double's 53, so for everyday factors this product is exact.
    double scaled = std::abs(factor);
    // Negated so that NaN, which fails both comparisons, also lands here and is refused by
    // `RoundToDigits`.
    if (!(scaled >= 1e-6 && scaled < 1e7)) {
        return factor == 0 ? DecimalFactor{} : RoundToDigits(factor, FloatDigits);
    }
    int exponent = 0;
    // 0.7f reaches about 6999999.88 after seven steps, rounds to 7000000 with exponent -7 and
    // strips to 7 × 10^-1.
    for (; scaled < 1e6; --exponent) {
        scaled *= 10;
    }
    const std::int64_t mantissa = std::llrint(scaled);
    return WithoutTrailingZeros({factor < 0 ? -mantissa : mantissa, exponent});
}

DecimalFactor ToDecimalFactor(double factor) {
    return RoundToDigits(factor, DoubleDigits);
}

}  // namespace zuvazoved
