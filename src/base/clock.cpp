/*
 * Reads time of day from the system clock, and elapsed time from a steady clock that changes to
 * the system time do not move.
 */
#include "base/clock.h"

#include <ctime>

namespace zuvazoved {

using Seconds = std::chrono::duration<double>;

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

LocalTime SystemClock::LocalNow() const {
    const UtcTime now = UtcNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adds the offset in force at that moment: 12:00 UTC with tm_gmtoff 7200 gives 14:00.
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

double SystemClock::RealtimeSinceStartup() const {
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

double ManualClock::RealtimeSinceStartup() const {
    return Seconds(elapsed.load()).count();
}

void ManualClock::Advance(double seconds) {
    elapsed = elapsed.load() + std::chrono::round<std::chrono::microseconds>(Seconds(seconds));
}

}  // namespace zuvazoved
