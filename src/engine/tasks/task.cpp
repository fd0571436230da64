#include "engine/tasks/task.h"

#include "engine/tasks/task_scheduler.h"

namespace zuvazoved::engine {

void Task::Suspend(Wait wait, Duration now) {
    dueTime = wait.delay ? std::optional(now + *wait.delay) : std::nullopt;
    condition = std::move(wait.condition);
}

void Task::Resume(const TaskScheduler& scheduler) {
    // Held here, so that a step that cancels itself is not destroyed while it runs.
    Step running = std::exchange(step, nullptr);
    Wait wait;
    try {
        wait = running();
    } catch (...) {
        Finish();
        throw;
    }
    if (finished || wait.IsDone()) {
        Finish();
        return;
    }
    step = std::move(running);
    Suspend(std::move(wait), scheduler.Now());
}

void Task::Finish() {
    finished = true;
    step = nullptr;
    condition = nullptr;
}

}  // namespace zuvazoved::engine
