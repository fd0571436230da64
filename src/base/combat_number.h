#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace zuvazoved {

/// A signed integer of unlimited size: every hit point, shield, attack, defence and damage value.
///
/// Whatever could give a fraction rounds toward negative infinity, at that step, so `(x * a) * b` is not
/// `x * (a * b)`. A float factor acts as the decimal fraction of its first 7 digits: 0.7f is exactly 7/10.
///
/// Values that fit 64 bits are held inline and never allocate. Larger ones share an immutable big integer,
/// which keeps copies cheap and the multiprecision header out of every other file.
///
/// Errors: `std::domain_error` for a division by zero, `std::out_of_range` for a factor that is not finite or a
/// negative exponent, `std::overflow_error` for a factor of 2^96 or more, `std::invalid_argument` otherwise.
class CombatNumber {
public:
    static constexpr int CompactDisplayThresholdDigits = 10;
    static constexpr int CompactSignificantDigits = 4;

    constexpr CombatNumber() = default;
    constexpr CombatNumber(std::signed_integral auto value) : small(value) {}

    bool IsZero() const { return !big && small == 0; }
    int Sign() const { return static_cast<int>(small > 0) - static_cast<int>(small < 0); }
    int ToInt32Clamped() const;
    std::int64_t ToInt64Clamped() const { return small; }

    /// All digits: the form that files hold.
    std::string ToInvariantString() const;
    /// All digits below ten of them, then "1.234e9": the form that the screen shows.
    std::string ToCompactString() const;

    /// Accepts white space around an optional sign and decimal digits, and nothing else.
    static std::optional<CombatNumber> TryParse(std::string_view text);
    static CombatNumber Parse(std::string_view text);
    static CombatNumber ParseOrDefault(std::string_view text, const CombatNumber& fallback);

    static CombatNumber FloorDivide(const CombatNumber& numerator, const CombatNumber& denominator);
    static CombatNumber Scale(const CombatNumber& value, float factor);
    static CombatNumber ScaleByRatio(const CombatNumber& value, std::int64_t numerator, std::int64_t denominator);
    static CombatNumber ScaleByPowerRatio(const CombatNumber& value, int numerator, int denominator, int exponent);
    /// ⌊numerator × factor / denominator⌋, with one division at the end.
    static CombatNumber ScaleFraction(const CombatNumber& numerator, const CombatNumber& denominator, float factor);

    /// A double factor keeps 15 digits. It has to be asked for by name, so that a stray `1.2` cannot pick it.
    static CombatNumber ScalePrecisely(const CombatNumber& value, double factor);
    static CombatNumber ScaleFractionPrecisely(const CombatNumber& numerator, const CombatNumber& denominator,
                                               double factor);
    static CombatNumber Scale(const CombatNumber&, double) = delete;
    static CombatNumber ScaleFraction(const CombatNumber&, const CombatNumber&, double) = delete;

    /// How full a bar is: 0 to 1, in steps of a millionth.
    static float Ratio01(const CombatNumber& numerator, const CombatNumber& denominator);

    friend CombatNumber operator+(const CombatNumber& left, const CombatNumber& right);
    friend CombatNumber operator-(const CombatNumber& left, const CombatNumber& right);
    friend CombatNumber operator*(const CombatNumber& left, const CombatNumber& right);
    friend CombatNumber operator/(const CombatNumber& left, const CombatNumber& right) {
        return FloorDivide(left, right);
    }
    friend CombatNumber operator*(const CombatNumber& value, std::same_as<float> auto factor) {
        return Scale(value, factor);
    }
    friend CombatNumber operator*(std::same_as<float> auto factor, const CombatNumber& value) {
        return Scale(value, factor);
    }
    CombatNumber operator-() const { return CombatNumber() - *this; }

    CombatNumber& operator+=(const CombatNumber& other) { return *this = *this + other; }
    CombatNumber& operator-=(const CombatNumber& other) { return *this = *this - other; }
    CombatNumber& operator*=(const CombatNumber& other) { return *this = *this * other; }
    CombatNumber& operator*=(std::same_as<float> auto factor) { return *this = Scale(*this, factor); }

    friend std::strong_ordering operator<=>(const CombatNumber& left, const CombatNumber& right) {
        return left.big || right.big ? CompareBig(left, right) : left.small <=> right.small;
    }
    friend bool operator==(const CombatNumber& left, const CombatNumber& right) { return std::is_eq(left <=> right); }

private:
    struct Big;

    static std::strong_ordering CompareBig(const CombatNumber& left, const CombatNumber& right);

    /// The value; when `big` is set, the 64-bit bound on the value's side of zero.
    std::int64_t small = 0;
    /// Set exactly when the value does not fit 64 bits.
    std::shared_ptr<const Big> big;
};

CombatNumber Max(const CombatNumber& left, const CombatNumber& right);
CombatNumber Min(const CombatNumber& left, const CombatNumber& right);
CombatNumber Clamp(const CombatNumber& value, const CombatNumber& min, const CombatNumber& max);
CombatNumber Abs(const CombatNumber& value);

std::ostream& operator<<(std::ostream& stream, const CombatNumber& value);

}  // namespace zuvazoved

/// "{}" prints the compact form, "{:R}" all digits.
template <>
struct fmt::formatter<zuvazoved::CombatNumber> {
    bool allDigits = false;

    constexpr auto parse(format_parse_context& context) {
        const auto* next = context.begin();
        allDigits = next != context.end() && (*next == 'R' || *next == 'r');
        return allDigits ? next + 1 : next;
    }
    format_context::iterator format(const zuvazoved::CombatNumber& value, format_context& context) const;
};

template <>
struct std::hash<zuvazoved::CombatNumber> {
    std::size_t operator()(const zuvazoved::CombatNumber& value) const;
};
