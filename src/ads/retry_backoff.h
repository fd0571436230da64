#pragma once

#include <algorithm>

#include "engine/tasks/wait.h"

namespace zuvazoved::ads {

/// A wait that doubles with each failure in a row, up to a limit.
class RetryBackoff {
public:
    RetryBackoff(engine::Duration firstWait, engine::Duration longestWait) : first(firstWait), longest(longestWait) {}

    /// Returns the wait that this failure starts.
    engine::Duration RecordFailure(engine::Duration now) {
        wait = std::clamp(wait * 2, first, longest);
        nextAttemptTime = now + wait;
        return wait;
    }

    void Reset() { wait = nextAttemptTime = engine::Duration::zero(); }

    bool IsWaiting(engine::Duration now) const { return now < nextAttemptTime; }
    engine::Duration NextAttemptTime() const { return nextAttemptTime; }

private:
    engine::Duration first;
    engine::Duration longest;
    engine::Duration wait{};
    engine::Duration nextAttemptTime{};
};

}  // namespace zuvazoved::ads
