/*
 * Runs the posted actions and then the due tasks of a frame, and tells how long a caller may sleep
 * until the next. Tasks are held by weak pointers, so one whose owner lets go simply drops out.
 */
#include "engine/tasks/task_scheduler.h"

#include <algorithm>
#include <exception>

#include "base/log.h"
#include "engine/tasks/mailbox.h"
#include "engine/tasks/task.h"

namespace zuvazoved::engine {
namespace {

void RunLoggingFailure(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogError("[ZuvazoVed] A frame task failed: {}", error.what());
    }
}

}  // namespace

TaskScheduler::TaskScheduler(const Clock& timeSource) : clock(timeSource), mailbox(std::make_shared<Mailbox>()) {}

TaskScheduler::~TaskScheduler() {
    mailbox->Close();
}

void TaskScheduler::RunFrame() {
    // These shared pointers keep the tasks alive for the whole frame, even if a step destroys
    // their owner. Finished and dead entries are dropped from `tasks` on the way.
    auto waiting = WaitingTasks();
    tasks.assign(waiting.begin(), waiting.end());
    // Earliest due first, with tasks that have only a condition last; equal times keep their
    // order. Due times 5, none and 2 run as 2, 5, none.
    std::ranges::stable_sort(waiting, {}, [](const auto& task) { return task->dueTime.value_or(Duration::max()); });

    for (const Action& action : mailbox->TakeAll()) {
        RunLoggingFailure(action);
    }
    const Duration now = Now();
    for (const auto& task : waiting) {
        // Asked at the task's turn, since an earlier step may have finished it or made its
        // condition true.
        if (task->IsDue(now)) {
            RunLoggingFailure([&] { task->Resume(*this); });
        }
    }
}

std::optional<Duration> TaskScheduler::TimeUntilDue() const {
    if (!mailbox->IsEmpty()) {
        return Duration::zero();
    }
    const Duration now = Now();
    std::optional<Duration> shortest;
    for (const auto& task : WaitingTasks()) {
        if (task->IsDue(now)) {
            return Duration::zero();
        }
        if (task->dueTime) {
            // Tasks due in 30 and 12 give 12. A task with only a condition adds nothing, so an
            // empty result can still mean that something waits.
            shortest = std::min(shortest.value_or(Duration::max()), *task->dueTime - now);
        }
    }
    return shortest;
}

void TaskScheduler::SetWakeUp(Action wakeUp) {
    mailbox->SetWakeUp(std::move(wakeUp));
}

std::vector<std::shared_ptr<Task>> TaskScheduler::WaitingTasks() const {
    std::vector<std::shared_ptr<Task>> waiting;
    for (const auto& entry : tasks) {
        if (auto task = entry.lock(); task && !task->finished) {
            waiting.push_back(std::move(task));
        }
    }
    return waiting;
}

}  // namespace zuvazoved::engine
