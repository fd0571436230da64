#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "engine/tasks/wait.h"

namespace zuvazoved::engine {

class Mailbox;
struct Task;

/// Runs posted actions and due tasks for the frame loop. Work is handed to it through a `TaskScope`.
/// The thread that constructs it is the main thread, and every member is called there.
///
///     scheduler.SetWakeUp(PushWakeEvent);
///     while (running) {
///         SleepUntilEventOr(scheduler.TimeUntilDue());
///         scheduler.RunFrame();
///     }
class TaskScheduler {
public:
    explicit TaskScheduler(const Clock& timeSource);
    ~TaskScheduler();

    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// Runs the actions posted before this call, in order, then the due tasks, earliest first.
    /// Whatever they post or start waits for the next frame. One that throws is logged and dropped.
    void RunFrame();

    /// How long the loop may sleep: zero when work is waiting, nothing when only a post or input can bring any.
    std::optional<Duration> TimeUntilDue() const;

    /// `wakeUp` is called on the posting thread after each post, and must not post itself.
    /// Once it has been replaced, or the scheduler is gone, it is not running and never runs again.
    void SetWakeUp(Action wakeUp);

    /// Real time since start-up.
    Duration Now() const { return ToDuration(clock.RealtimeSinceStartup()); }

    const Clock& GetClock() const { return clock; }

private:
    friend class TaskScope;

    std::vector<std::shared_ptr<Task>> WaitingTasks() const;

    const Clock& clock;
    std::shared_ptr<Mailbox> mailbox;
    std::vector<std::weak_ptr<Task>> tasks;
};

}  // namespace zuvazoved::engine
