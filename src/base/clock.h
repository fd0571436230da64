#pragma once

#include <atomic>
#include <chrono>

namespace zuvazoved {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The time of day and the time since start-up. Safe to read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual UtcTime UtcNow() const = 0;
    virtual LocalTime LocalNow() const = 0;

    /// Seconds. It never runs backwards, and the game's time scale does not touch it.
    virtual double RealtimeSinceStartup() const = 0;
};

class SystemClock final : public Clock {
public:
    UtcTime UtcNow() const override;
    LocalTime LocalNow() const override;
    double RealtimeSinceStartup() const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to. It starts at noon UTC on Wednesday 1 January 2025.
class ManualClock final : public Clock {
public:
    UtcTime UtcNow() const override { return utcAtStartup.load() + elapsed.load(); }
    LocalTime LocalNow() const override { return LocalTime(UtcNow().time_since_epoch() + utcOffset.load()); }
    double RealtimeSinceStartup() const override;

    void Advance(double seconds);

    void SetUtcOffset(std::chrono::minutes offset) { utcOffset = offset; }

private:
    std::atomic<UtcTime> utcAtStartup{std::chrono::sys_days(std::chrono::year(2025) / 1 / 1) + std::chrono::hours(12)};
    std::atomic<std::chrono::microseconds> elapsed{std::chrono::microseconds(0)};
    std::atomic<std::chrono::minutes> utcOffset{std::chrono::minutes(0)};
};

}  // namespace zuvazoved
