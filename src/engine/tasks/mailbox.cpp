/*
 * Passes actions from any thread to the main one, with a single mutex guarding the queue, the
 * wake-up and the open flag.
 */
#include "engine/tasks/mailbox.h"

namespace zuvazoved::engine {

bool Mailbox::IsOpen() const {
    const std::lock_guard lock(mutex);
    return open;
}

bool Mailbox::IsEmpty() const {
    const std::lock_guard lock(mutex);
    return actions.empty();
}

void Mailbox::Post(Action action) {
    const std::lock_guard lock(mutex);
    if (!open) {
        return;
    }
    actions.push_back(std::move(action));
    // Called with the mutex held, so a wake-up that used this mailbox would deadlock.
    if (wakeUp) {
        wakeUp();
    }
}

std::vector<Action> Mailbox::TakeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(actions, {});
}

void Mailbox::SetWakeUp(Action action) {
    const std::lock_guard lock(mutex);
    wakeUp = std::move(action);
}

void Mailbox::Close() {
    {
        const std::lock_guard lock(mutex);
        open = false;
    }
    // `TakeAll` locks the mutex itself, hence the inner scope above.
    TakeAll();
}

}  // namespace zuvazoved::engine
