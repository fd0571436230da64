#pragma once

#include <cstdint>
#include <initializer_list>

// 32-bit arithmetic that stops at the bounds instead of overflowing. NaN converts to 0.
namespace zuvazoved {

constexpr int SaturateToInt(std::int64_t value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

constexpr int SaturatingAdd(int left, int right) {
    return SaturateToInt(std::int64_t{left} + right);
}

constexpr int SaturatingSubtract(int left, int right) {
    return SaturateToInt(std::int64_t{left} - right);
}

constexpr int SaturatingMultiply(int left, int right) {
    return SaturateToInt(std::int64_t{left} * right);
}

/// Clamps once, after the whole sum.
constexpr int SaturatingSum(std::initializer_list<int> values) {
    std::int64_t sum = 0;
    for (const int value : values) {
        sum += value;
    }
    return SaturateToInt(sum);
}

/// `total += amount`, for gold, experience, energy, points and counters.
constexpr void Increase(int& total, int amount = 1) {
    total = SaturatingAdd(total, amount);
}

int SaturatingFloorToInt(double value);

/// Halves go away from zero: 2.5 gives 3.
int SaturatingRoundToInt(double value);

/// Halves go to the even neighbour: 2.5 gives 2.
int SaturatingRoundToEven(double value);

}  // namespace zuvazoved
