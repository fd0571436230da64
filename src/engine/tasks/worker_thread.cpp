/*
 * Runs delayed actions on a thread of its own. `After` files an action under its due time, and
 * `Run` takes the earliest one once it is due. One mutex guards the queue and both flags, and one
 * condition variable signals in both directions, so whoever wakes checks the state again.
 */
#include "engine/tasks/worker_thread.h"

namespace zuvazoved::engine {

WorkerThread::WorkerThread(const Clock& timeSource, Pace workPace)
    : clock(timeSource), pace(workPace), thread([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void WorkerThread::After(Duration delay, Action action) {
    const std::lock_guard lock(mutex);
    actions.emplace(Now() + delay, std::move(action));
    changed.notify_all();
}

void WorkerThread::DeliverDue() {
    std::unique_lock lock(mutex);
    deliveryRequested = true;
    changed.notify_all();
    changed.wait(lock, [this] { return !deliveryRequested; });
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        const bool mayRun = !actions.empty() && (pace == Pace::Free || deliveryRequested);
        const Duration remaining = mayRun ? actions.begin()->first - Now() : Duration::max();
        if (remaining <= Duration::zero()) {
            Action action = std::move(actions.extract(actions.begin()).mapped());
            lock.unlock();
            // Destroys the action and its captures before the mutex is taken again, so their
            // destructors may call `After`.
            std::exchange(action, nullptr)();
            lock.lock();
        } else if (std::exchange(deliveryRequested, false)) {
            // Nothing is due at this point, so the waiting `DeliverDue` may return.
            changed.notify_all();
        } else if (mayRun) {
            changed.wait_for(lock, remaining);
        } else {
            changed.wait(lock);
        }
    }
}

}  // namespace zuvazoved::engine
