#pragma once

#include <cstdint>

namespace zuvazoved {

/// A floating-point factor as the short decimal fraction `mantissa` × 10^`exponent` that its author meant.
struct DecimalFactor {
    std::int64_t mantissa = 0;
    int exponent = 0;

    bool operator==(const DecimalFactor&) const = default;
};

/// Rounds to 7 significant digits and at most 28 decimal places, ties to even.
/// Throws `std::out_of_range` when the factor is not finite and `std::overflow_error` from 2^96 on.
DecimalFactor ToDecimalFactor(float factor);

/// The same with 15 significant digits.
DecimalFactor ToDecimalFactor(double factor);

}  // namespace zuvazoved
