/*
 * Starts the tasks of an owner and carries actions to it from other threads. The scope's list owns
 * the tasks while the scheduler's list refers to them weakly, so a finished one is let go by the
 * next `Add`. Posts check the `lifetime` token when they arrive.
 */
#include "engine/tasks/task_scope.h"

#include "engine/tasks/mailbox.h"
#include "engine/tasks/task.h"

namespace zuvazoved::engine {

bool TaskHandle::IsRunning() const {
    const auto target = task.lock();
    return target && !target->finished;
}

void TaskHandle::Cancel() {
    if (const auto target = std::exchange(task, {}).lock()) {
        target->Finish();
    }
}

void MainThreadPoster::Post(Action action) const {
    mailbox->Post([scope = owner, action = std::move(action)] {
        if (!scope.expired()) {
            action();
        }
    });
}

void MainThreadPoster::RunOrPost(Action action) const {
    if (!mailbox->IsMainThread()) {
        Post(std::move(action));
    } else if (!owner.expired() && mailbox->IsOpen()) {
        action();
    }
}

TaskScope::~TaskScope() {
    // Expires before the tasks finish, so a post or guarded callback that `Finish` brings about
    // already does nothing.
    lifetime.reset();
    for (const auto& task : tasks) {
        task->Finish();
    }
}

TaskHandle TaskScope::Start(Step step) {
    const auto task = Add(std::move(step));
    task->Resume(scheduler);
    return TaskHandle(task);
}

TaskHandle TaskScope::After(Wait wait, Action action) {
    const auto task = Add([action = std::move(action)] {
        action();
        return Wait::Done();
    });
    // `Wait::Done()` marks the end of a routine, so here it becomes a zero delay.
    task->Suspend(wait.IsDone() ? Wait::NextFrame() : std::move(wait), Now());
    return TaskHandle(task);
}

std::shared_ptr<Task> TaskScope::Add(Step step) {
    std::erase_if(tasks, [](const auto& task) { return task->finished; });
    auto task = std::make_shared<Task>();
    task->step = std::move(step);
    tasks.push_back(task);
    scheduler.tasks.push_back(task);
    return task;
}

}  // namespace zuvazoved::engine
