#pragma once

#include <exception>
#include <utility>

#include "engine/tasks/task_scope.h"
#include "platform/tap_result.h"

namespace zuvazoved::platform {

/// Runs `start` with a callback that is safe on any thread. What the SDK answers or throws reaches `done` in a later
/// frame, on the main thread, and only while `owner` lives.
template <typename T, typename Start>
void CallSdk(const engine::TaskScope& owner, TapCallback<T> done, Start start) {
    const TapCallback<T> answer = [poster = owner.Poster(), done = std::move(done)](const TapResult<T>& result) {
        poster.Post([done, result] { done(result); });
    };
    try {
        start(answer);
    } catch (const std::exception& error) {
        answer(TapFailure::From(error));
    }
}

}  // namespace zuvazoved::platform
