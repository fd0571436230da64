#pragma once

#include <optional>

#include "engine/audio.h"
#include "engine/stage.h"
#include "engine/tasks/task_scheduler.h"

namespace zuvazoved::engine {

/// What the frame loop runs.
class Application {
public:
    virtual ~Application() = default;

    /// Builds the scene under the stage's empty canvas: in the first frame, and again after each `UnloadScene`.
    virtual void LoadScene() = 0;

    /// Drops the scene's objects for a reload. The canvas is cleared afterwards.
    virtual void UnloadScene() = 0;

    /// A key with an ASCII code, such as '1' or '\t'. A held key does not repeat.
    virtual void KeyPressed(char key) = 0;
};

/// The order and the pace of frames, on the scheduler's clock. A window drives it, or a test does.
class FrameLoop {
public:
    static constexpr Duration FrameInterval{16'667};

    FrameLoop(Stage& shownStage, TaskScheduler& taskScheduler, Audio& audioOutput, Application& runApplication)
        : stage(shownStage), scheduler(taskScheduler), audio(audioOutput), application(runApplication) {}

    /// Loads or reloads the scene if need be, runs the due tasks, animates and refreshes the stage.
    /// True when the screen needs painting.
    bool RunFrame();

    /// Input has come, so a frame is due.
    void RequestFrame() { frameRequested = true; }
    void PressKey(char key);

    /// How long to sleep; nothing when only input or a post can bring work. Frames are `FrameInterval` apart at least.
    std::optional<Duration> TimeUntilDue() const;

    Stage& GetStage() const { return stage; }
    TaskScheduler& Scheduler() const { return scheduler; }

private:
    void LoadSceneIfNeeded();

    Stage& stage;
    TaskScheduler& scheduler;
    Audio& audio;
    Application& application;
    std::optional<Duration> lastFrame;
    bool sceneLoaded = false;
    bool frameRequested = true;
    bool wasAnimating = false;
};

}  // namespace zuvazoved::engine
