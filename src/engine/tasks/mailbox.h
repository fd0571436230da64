#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "engine/tasks/wait.h"

namespace zuvazoved::engine {

/// The actions on their way to the main thread. Safe from any thread; posters keep it alive past its scheduler.
class Mailbox {
public:
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }
    bool IsOpen() const;
    bool IsEmpty() const;

    void Post(Action action);
    std::vector<Action> TakeAll();
    void SetWakeUp(Action action);

    /// Drops what is waiting and whatever is posted later.
    void Close();

private:
    const std::thread::id mainThread = std::this_thread::get_id();
    mutable std::mutex mutex;
    std::vector<Action> actions;
    Action wakeUp;
    bool open = true;
};

}  // namespace zuvazoved::engine
