#pragma once

#include <algorithm>
#include <functional>

#include "base/clock.h"
#include "engine/tasks/task_scheduler.h"

namespace zuvazoved::test {

/// A frame loop on a manual clock that, like the real one, runs a frame only when something is due.
struct DrivenFrames {
    ManualClock clock;
    engine::TaskScheduler scheduler{clock};
    int frameCount = 0;

    /// Lets the threads of local services deliver what is due; called before each look at the scheduler.
    std::function<void()> deliverDue = [] {};

    /// Runs frames until nothing is due, without moving the clock.
    void Settle() {
        for (deliverDue(); scheduler.TimeUntilDue() == engine::Duration::zero(); deliverDue()) {
            scheduler.RunFrame();
            ++frameCount;
        }
    }

    /// Moves the clock on, stopping at each task's due time.
    void Advance(engine::Duration time) {
        const engine::Duration end = scheduler.Now() + time;
        for (Settle(); scheduler.Now() < end; Settle()) {
            clock.Advance(engine::ToSeconds(std::min(end - scheduler.Now(), scheduler.TimeUntilDue().value_or(time))));
        }
    }
};

}  // namespace zuvazoved::test
