/*
 * Does exact integer arithmetic on numbers that are held in 64 bits and move to a shared big
 * integer when they outgrow them. Addition, subtraction and multiplication try an overflow-checked
 * 64-bit operation first, then fall back to Big::Apply and pass the result through Big::Wrap,
 * which returns it to 64 bits when it fits. Scaling turns a floating-point factor into a decimal
 * mantissa and exponent, so the work stays in integers.
 */
#include "base/combat_number.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>

#include "base/decimal_factor.h"
#include "base/saturating.h"
#include "base/text.h"

namespace zuvazoved {
namespace {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using Limits = std::numeric_limits<std::int64_t>;

/// 10^18 is the largest power of ten that fits 64 bits.
constexpr int MaxSmallPowerOfTen = 18;

void RequireDivisor(const CombatNumber& denominator) {
    if (denominator.IsZero()) {
        throw std::domain_error("Attempted to divide a combat number by zero.");
    }
}

// Splits off 10^18 at a time so that the 64-bit loop cannot overflow: 10^25 is 10^18 times 10^7,
// and that product grows big by itself. Callers negate a negative exponent first, as the loop
// would return 1 for it.
CombatNumber PowerOfTen(int exponent) {
    if (exponent > MaxSmallPowerOfTen) {
        return PowerOfTen(MaxSmallPowerOfTen) * PowerOfTen(exponent - MaxSmallPowerOfTen);
    }
    std::int64_t power = 1;
    for (int step = 0; step < exponent; ++step) {
        power *= 10;
    }
    return power;
}

CombatNumber ScaleByDecimal(const CombatNumber& value, DecimalFactor factor) {
    if (factor == DecimalFactor{.mantissa = 1}) {
        return value;
    }
    // Multiplying comes first so that no digits are lost early: with mantissa 15 and exponent -1,
    // 6 becomes 90 and then 9.
    const CombatNumber product = value * factor.mantissa;
    return factor.exponent >= 0 ? product * PowerOfTen(factor.exponent) : product / PowerOfTen(-factor.exponent);
}

CombatNumber ScaleFractionByDecimal(const CombatNumber& numerator, const CombatNumber& denominator,
                                    DecimalFactor factor) {
    // Divides once, at the end, by moving a negative power of ten into the denominator. For 10 / 3
    // with mantissa 15 and exponent -1 this is 150 / 30 = 5; dividing 10 by 3 first would lose the
    // remainder.
    const CombatNumber product = numerator * factor.mantissa;
    return factor.exponent >= 0 ? product * PowerOfTen(factor.exponent) / denominator
                                : product / (denominator * PowerOfTen(-factor.exponent));
}

}  // namespace

struct CombatNumber::Big {
    Integer value;

    /// Keeps the promise that `big` is set only for values beyond 64 bits.
    static CombatNumber Wrap(Integer value) {
        // The limb count is a quick first test that does not settle the range: a single 64-bit
        // limb can hold 2^63, one above the signed maximum.
        if (value.backend().size() == 1 && value >= Limits::min() && value <= Limits::max()) {
            return value.convert_to<std::int64_t>();
        }
        // The small part gets the 64-bit limit on the value's side of zero, so ToInt32Clamped can
        // read it without looking at the big one.
        CombatNumber number = value.sign() < 0 ? Limits::min() : Limits::max();
        number.big = std::make_shared<const Big>(Big{std::move(value)});
        return number;
    }

    /// Calls `operation` with both operands as big integers, copying neither of those that are big already.
    static auto Apply(const CombatNumber& left, const CombatNumber& right, auto operation) {
        const Integer smallLeft = left.small;
        const Integer smallRight = right.small;
        return operation(left.big ? left.big->value : smallLeft, right.big ? right.big->value : smallRight);
    }
};

CombatNumber operator+(const CombatNumber& left, const CombatNumber& right) {
    std::int64_t sum = 0;
    // 9223372036854775807 + 1 fails this test and is worked out again as big integers. Subtracting
    // 1 from that result brings it back to 64 bits through Wrap.
    if (!left.big && !right.big && !__builtin_add_overflow(left.small, right.small, &sum)) {
        return sum;
    }
    return right.IsZero() ? left : CombatNumber::Big::Wrap(CombatNumber::Big::Apply(left, right, std::plus<>()));
}

CombatNumber operator-(const CombatNumber& left, const CombatNumber& right) {
    std::int64_t difference = 0;
    if (!left.big && !right.big && !__builtin_sub_overflow(left.small, right.small, &difference)) {
        return difference;
    }
    return right.IsZero() ? left : CombatNumber::Big::Wrap(CombatNumber::Big::Apply(left, right, std::minus<>()));
}

CombatNumber operator*(const CombatNumber& left, const CombatNumber& right) {
    std::int64_t product = 0;
    if (!left.big && !right.big && !__builtin_mul_overflow(left.small, right.small, &product)) {
        return product;
    }
    return right == 1 ? left : CombatNumber::Big::Wrap(CombatNumber::Big::Apply(left, right, std::multiplies<>()));
}

std::strong_ordering CombatNumber::CompareBig(const CombatNumber& left, const CombatNumber& right) {
    // At least one operand must be big. If only one is, it lies outside the whole 64-bit range, so
    // its sign alone decides the order.
    if (left.big && right.big) {
        return left.big->value.compare(right.big->value) <=> 0;
    }
    return left.big ? left.Sign() <=> 0 : 0 <=> right.Sign();
}

CombatNumber CombatNumber::FloorDivide(const CombatNumber& numerator, const CombatNumber& denominator) {
    RequireDivisor(denominator);
    const bool signsDiffer = numerator.Sign() != denominator.Sign();
    // The smallest 64-bit numerator takes the big path because dividing it by -1 overflows.
    // Built-in division truncates toward zero, so a remainder under differing signs takes one more
    // off: -7 / 2 gives -3 with remainder -1, hence -4. A zero numerator counts as a differing
    // sign too, but leaves no remainder.
    if (!numerator.big && !denominator.big && numerator.small != Limits::min()) {
        const bool roundDown = signsDiffer && numerator.small % denominator.small != 0;
        return numerator.small / denominator.small - (roundDown ? 1 : 0);
    }
    return Big::Wrap(Big::Apply(numerator, denominator, [&](const Integer& dividend, const Integer& divisor) {
        Integer quotient;
        Integer remainder;
        divide_qr(dividend, divisor, quotient, remainder);
        if (signsDiffer && !remainder.is_zero()) {
            --quotient;
        }
        return quotient;
    }));
}

CombatNumber CombatNumber::Scale(const CombatNumber& value, float factor) {
    return ScaleByDecimal(value, ToDecimalFactor(factor));
}

CombatNumber CombatNumber::ScalePrecisely(const CombatNumber& value, double factor) {
    return ScaleByDecimal(value, ToDecimalFactor(factor));
}

CombatNumber CombatNumber::ScaleFraction(const CombatNumber& numerator, const CombatNumber& denominator, float factor) {
    return ScaleFractionByDecimal(numerator, denominator, ToDecimalFactor(factor));
}

CombatNumber CombatNumber::ScaleFractionPrecisely(const CombatNumber& numerator, const CombatNumber& denominator,
                                                  double factor) {
    RequireDivisor(denominator);
    return ScaleFractionByDecimal(numerator, denominator, ToDecimalFactor(factor));
}

CombatNumber CombatNumber::ScaleByRatio(const CombatNumber& value, std::int64_t numerator, std::int64_t denominator) {
    return value * numerator / denominator;
}

CombatNumber CombatNumber::ScaleByPowerRatio(const CombatNumber& value, int numerator, int denominator, int exponent) {
    // Checked before the shortcut below, so a zero denominator throws even for a zero value or
    // exponent.
    RequireDivisor(denominator);
    if (exponent < 0) {
        throw std::out_of_range("exponent: Combat number exponents cannot be negative.");
    }
    if (exponent == 0 || value.IsZero()) {
        return value;
    }
    const auto raise = [&](int base) { return Big::Wrap(pow(Integer(base), static_cast<unsigned>(exponent))); };
    // Both powers are exact and there is one division, so rounding does not build up: 100 with 3 /
    // 2 and exponent 2 is 100 * 9 / 4 = 225.
    return value * raise(numerator) / raise(denominator);
}

float CombatNumber::Ratio01(const CombatNumber& numerator, const CombatNumber& denominator) {
    constexpr int Steps = 1'000'000;
    if (denominator <= 0 || numerator <= 0) {
        return 0;
    }
    if (numerator >= denominator) {
        return 1;
    }
    // The numerator is the smaller one here, so the quotient stays within a million and fits the
    // small part even when both operands are big. 1 of 3 gives 333333 / 1000000.
    return static_cast<float>((numerator * Steps / denominator).small) / static_cast<float>(Steps);
}

int CombatNumber::ToInt32Clamped() const {
    return SaturateToInt(small);
}

std::string CombatNumber::ToInvariantString() const {
    return big ? big->value.str() : std::to_string(small);
}

std::string CombatNumber::ToCompactString() const {
    std::string text = ToInvariantString();
    const std::size_t first = Sign() < 0 ? 1 : 0;
    const std::size_t digitCount = text.size() - first;
    if (digitCount < CompactDisplayThresholdDigits) {
        return text;
    }
    std::string fraction = text.substr(first + 1, CompactSignificantDigits - 1);
    // Digits past the kept ones are cut, not rounded. When the kept ones are all zeros, nothing is
    // found, npos + 1 wraps to 0 and the fraction and its point disappear.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text.resize(first + 1);
    return fmt::format("{}{}{}e{}", text, fraction.empty() ? "" : ".", fraction, digitCount - 1);
}

std::optional<CombatNumber> CombatNumber::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Only one sign has been taken off, so a lone minus, +-5 and 1.5 are all refused here.
    if (text.empty() || !std::ranges::all_of(text, IsAsciiDigit)) {
        return std::nullopt;
    }
    // The big-integer parser would read a leading zero as octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // At least one digit is left: 007 arrives as 7 and 000 as 0.
    const Integer magnitude{std::string(text)};
    return Big::Wrap(negative ? -magnitude : magnitude);
}

CombatNumber CombatNumber::Parse(std::string_view text) {
    if (const auto parsed = TryParse(text)) {
        return *parsed;
    }
    throw std::invalid_argument(fmt::format("Invalid combat number: {}", text));
}

CombatNumber CombatNumber::ParseOrDefault(std::string_view text, const CombatNumber& fallback) {
    return TryParse(text).value_or(fallback);
}

CombatNumber Max(const CombatNumber& left, const CombatNumber& right) {
    return left >= right ? left : right;
}

CombatNumber Min(const CombatNumber& left, const CombatNumber& right) {
    return left <= right ? left : right;
}

CombatNumber Clamp(const CombatNumber& value, const CombatNumber& min, const CombatNumber& max) {
    // Crossed bounds are undefined behavior in std::clamp, so they must be caught before it.
    if (min > max) {
        throw std::invalid_argument("CombatNumber clamp minimum cannot exceed maximum.");
    }
    return std::clamp(value, min, max);
}

CombatNumber Abs(const CombatNumber& value) {
    return value < 0 ? -value : value;
}

std::ostream& operator<<(std::ostream& stream, const CombatNumber& value) {
    return stream << value.ToInvariantString();
}

}  // namespace zuvazoved

fmt::format_context::iterator fmt::formatter<zuvazoved::CombatNumber>::format(const zuvazoved::CombatNumber& value,
                                                                              format_context& context) const {
    // Copied as it stands, which needs nothing of the formatting that the library compiled.
    const std::string text = allDigits ? value.ToInvariantString() : value.ToCompactString();
    return std::copy(text.begin(), text.end(), context.out());
}

std::size_t std::hash<zuvazoved::CombatNumber>::operator()(const zuvazoved::CombatNumber& value) const {
    // Equal values have the same decimal text, so they hash alike; the small part alone would give
    // all big values of one sign the same hash.
    return std::hash<std::string>()(value.ToInvariantString());
}
