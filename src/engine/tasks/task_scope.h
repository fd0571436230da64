#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/task_scheduler.h"

namespace zuvazoved::engine {

/// Refers to a task without keeping it alive. Dropping the handle leaves the task running. Main thread only.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;

    /// Safe at any time, also from inside the task itself.
    void Cancel();

private:
    friend class TaskScope;
    explicit TaskHandle(std::weak_ptr<Task> started) : task(std::move(started)) {}

    std::weak_ptr<Task> task;
};

/// Carries actions to the main thread. It may be copied to any thread and may outlive its scope and the
/// scheduler: from then on it drops what it is given, including what was still on its way.
class MainThreadPoster {
public:
    /// Runs `action` in the next frame, even when called on the main thread.
    void Post(Action action) const;

    /// Runs `action` at once on the main thread, and posts it from any other.
    void RunOrPost(Action action) const;

private:
    friend class TaskScope;
    MainThreadPoster(std::shared_ptr<Mailbox> destination, std::weak_ptr<void> scope)
        : mailbox(std::move(destination)), owner(std::move(scope)) {}

    std::shared_ptr<Mailbox> mailbox;
    std::weak_ptr<void> owner;
};

/// The tasks of one owner. Make it the owner's last member: its tasks, posts and guarded callbacks never run
/// once it is gone, so they may capture `this`. All waits are in real time. Main thread only.
class TaskScope {
public:
    explicit TaskScope(TaskScheduler& frameScheduler) : scheduler(frameScheduler) {}
    ~TaskScope();

    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    /// Runs the first step inside this call, and the later ones in later frames.
    TaskHandle Start(Step step);

    /// Runs `action` once, in a later frame, when the wait is over.
    TaskHandle After(Wait wait, Action action);
    TaskHandle After(Duration delay, Action action) { return After(Wait::For(delay), std::move(action)); }

    /// `callback`, made to do nothing once this scope is gone. For callbacks that arrive on the main thread.
    template <typename Callback>
    auto Guard(Callback callback) const {
        return [owner = std::weak_ptr(lifetime), callback = std::move(callback)](auto&&... arguments) {
            if (!owner.expired()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    MainThreadPoster Poster() const { return {scheduler.mailbox, lifetime}; }

    Duration Now() const { return scheduler.Now(); }

private:
    std::shared_ptr<Task> Add(Step step);

    TaskScheduler& scheduler;
    std::shared_ptr<void> lifetime = std::make_shared<char>();
    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace zuvazoved::engine
