#pragma once

#include <optional>

#include "engine/tasks/wait.h"

namespace zuvazoved::engine {

class TaskScheduler;

/// A routine between two of its steps. Its scope owns it; the scheduler and its handles only refer to it.
struct Task {
    Step step;
    std::optional<Duration> dueTime;
    std::function<bool()> condition;
    bool finished = false;

    bool IsDue(Duration now) const { return !finished && ((dueTime && *dueTime <= now) || (condition && condition())); }

    void Suspend(Wait wait, Duration now);

    /// Runs one step, which may finish this task or destroy its scope.
    void Resume(const TaskScheduler& scheduler);

    /// Releases whatever the step has captured.
    void Finish();
};

}  // namespace zuvazoved::engine
