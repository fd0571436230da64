/*
 * Rounds as a double first and narrows to `int` last, through one shared clamp.
 */
#include "base/saturating.h"

#include <algorithm>
#include <cmath>

namespace zuvazoved {
namespace {

int SaturateWholeNumber(double value) {
    // NaN is tested first because `clamp` would pass it on to a cast with no defined result.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

int SaturatingFloorToInt(double value) {
    return SaturateWholeNumber(std::floor(value));
}

int SaturatingRoundToInt(double value) {
    return SaturateWholeNumber(std::round(value));
}

int SaturatingRoundToEven(double value) {
    return SaturateWholeNumber(std::nearbyint(value));
}

}  // namespace zuvazoved
