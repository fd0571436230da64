/*
 * Turns seconds into whole microseconds; the upper bound keeps the rounded value within the range
 * of `Duration`.
 */
#include "engine/tasks/wait.h"

#include <algorithm>

namespace zuvazoved::engine {

Duration ToDuration(double seconds) {
    constexpr double LongestSeconds = 1e9;
    const double bounded = seconds > 0 ? std::min(seconds, LongestSeconds) : 0;
    return std::chrono::round<Duration>(std::chrono::duration<double>(bounded));
}

}  // namespace zuvazoved::engine
