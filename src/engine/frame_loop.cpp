/*
 * Runs a frame in a fixed order and tells how long to sleep until the next. The scene is loaded
 * first if need be, so that tasks, animation and refresh find it in place; the flags left behind
 * decide whether another frame is due at once.
 */
#include "engine/frame_loop.h"

#include <algorithm>

namespace zuvazoved::engine {

namespace {

/// A frame after a long sleep animates as if no more than this had passed.
constexpr float LongestStep = 0.1f;

}  // namespace

bool FrameLoop::RunFrame() {
    const Duration now = scheduler.Now();
    const float elapsed = lastFrame ? std::min(LongestStep, static_cast<float>(ToSeconds(now - *lastFrame))) : 0;
    lastFrame = now;
    // Cleared before the work, so that a request made during the frame brings another.
    frameRequested = false;

    LoadSceneIfNeeded();
    scheduler.RunFrame();
    stage.Animate(elapsed);
    audio.EndFrame();

    const bool animating = stage.IsAnimating();
    const bool changed = stage.Refresh();
    // One more frame after an animation stops shows where it ended.
    const bool needsPainting = changed || animating || wasAnimating;
    wasAnimating = animating;
    return needsPainting;
}

void FrameLoop::PressKey(char key) {
    application.KeyPressed(key);
    RequestFrame();
}

std::optional<Duration> FrameLoop::TimeUntilDue() const {
    std::optional<Duration> due = scheduler.TimeUntilDue();
    if (frameRequested || wasAnimating || stage.IsSceneReloadRequested() || stage.IsAnimating()) {
        due = Duration::zero();
    }
    if (!due || !lastFrame) {
        return due;
    }
    const Duration sinceLast = scheduler.Now() - *lastFrame;
    // Even work that is due at once keeps the interval: 5,000 ticks after the last frame, this
    // returns 11,667.
    return std::max(*due, FrameInterval - sinceLast);
}

void FrameLoop::LoadSceneIfNeeded() {
    if (sceneLoaded && !stage.IsSceneReloadRequested()) {
        return;
    }
    if (sceneLoaded) {
        application.UnloadScene();
    }
    stage.ClearScene();
    sceneLoaded = true;
    application.LoadScene();
}

}  // namespace zuvazoved::engine
