#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace zuvazoved::engine {

/// A span of real time, or an instant as the span since start-up. Whole microseconds, so that sums are exact.
using Duration = std::chrono::microseconds;

/// Rounds to the nearest microsecond. Negative values and NaN give zero; huge ones stop at about thirty years.
Duration ToDuration(double seconds);

constexpr double ToSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// What a step waits for before it runs again. It never runs twice in one frame.
struct Wait {
    /// The step resumes once this much real time has passed...
    std::optional<Duration> delay;
    /// ...or as soon as this holds. It is asked on the main thread, often, and must change nothing.
    std::function<bool()> condition;

    static Wait Done() { return {}; }
    static Wait For(Duration time) { return {time, nullptr}; }
    static Wait NextFrame() { return For(Duration::zero()); }

    /// Unlike polling with `NextFrame`, this lets the frame loop sleep.
    static Wait Until(std::function<bool()> holds, std::optional<Duration> timeout = std::nullopt) {
        return {timeout, std::move(holds)};
    }

    bool IsDone() const { return !delay && !condition; }
};

using Action = std::function<void()>;

/// One step of a routine. It is called again after each wait that it returns, until it returns `Wait::Done()`.
using Step = std::function<Wait()>;

}  // namespace zuvazoved::engine
