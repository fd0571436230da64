#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "base/clock.h"
#include "engine/tasks/wait.h"

namespace zuvazoved::engine {

/// When a worker thread runs what is due.
enum class Pace {
    /// As soon as it is due.
    Free,
    /// Only inside `DeliverDue`, so that a run on a `ManualClock` is the same every time.
    Lockstep,
};

/// A thread that runs actions one at a time, in the order of their due times, and sleeps in between.
/// Make it its owner's last member: its destructor waits for the running action and drops the others.
class WorkerThread {
public:
    WorkerThread(const Clock& timeSource, Pace workPace);
    ~WorkerThread();

    /// Safe from any thread. The action must not throw.
    void After(Duration delay, Action action);
    void Post(Action action) { After(Duration::zero(), std::move(action)); }

    /// Returns once nothing is due or running any more. Not for the worker's own actions.
    void DeliverDue();

private:
    void Run();
    Duration Now() const { return ToDuration(clock.RealtimeSinceStartup()); }

    const Clock& clock;
    const Pace pace;
    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<Duration, Action> actions;
    bool deliveryRequested = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace zuvazoved::engine
