/*
 * Opens a real window loop on SDL's dummy video driver and measures how long it stays open and how
 * many frames it runs. The fixture is itself the Application that the FrameLoop calls, so a test
 * sets its fields first and then calls Run, which blocks until the loop ends. Ends come from a
 * task that quits the stage, from a signal or from a failure to open.
 */
#include "engine/sdl/window.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "engine/tasks/task_scope.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

using namespace std::chrono_literals;

/// Counts frames: the loop ends each one here.
struct FrameCounter final : Audio {
    int frames = 0;
    void PlayMusic(std::string_view) override {}
    void PlayCue(std::string_view) override {}
    void SetMusicVolume(float) override {}
    void SetCueVolume(float) override {}
    void EndFrame() override { ++frames; }
};

/// Animates for a while of scaled time.
struct Spin final : Behaviour {
    float left = 0;
    // Counts down the time that is left, so the stage stops animating on its own once the total
    // has been used up.
    bool IsAnimating() const override { return left > 0; }
    void Update(float deltaTime) override {
        left -= deltaTime;
        Owner().placement.rotation += 90 * deltaTime;
    }
};

class WindowTest : public testing::Test, public Application {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The handlers must be in place before a test raises a signal, since the default action
        // would end the test process.
        CatchStopSignals();
    }

    void LoadScene() override {
        Element& panel = stage.Canvas().AddChild("Panel");
        panel.image = Image{.color = Color::FromRgb(0x806040), .radius = 20};
        panel.text = Text{};
        panel.text->value = "窗口 ✦";
        if (spinFor > 0) {
            // The duration is set on the behaviour that SetBehaviour returns, after it has been
            // attached to the panel.
            panel.SetBehaviour(Spin{}).left = spinFor;
        }
        // The test's own hook runs last, when the panel and its spin already exist. A condition
        // such as "no longer animating" would otherwise hold too early.
        scene();
    }
    void UnloadScene() override {}
    void KeyPressed(char) override {}

    /// Runs the window and returns the seconds it stayed open.
    double Run(const WindowOptions& options = {}) {
        const auto start = std::chrono::steady_clock::now();
        RunInWindow("test", loop, options);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The order matters: the scheduler uses the clock, and the loop uses the stage, scheduler and
    // counter. The task scope comes after the scheduler and is therefore destroyed before it.
    SystemClock clock;
    TaskScheduler scheduler{clock};
    FrameCounter counter;
    Stage stage{test::SharedTestLibrary()};
    FrameLoop loop{stage, scheduler, counter, *this};
    TaskScope tasks{scheduler};
    float spinFor = 0;
    // The default does nothing, because calling an empty std::function would throw.
    std::function<void()> scene = [] {};
};

TEST_F(WindowTest, SleepsWhileNothingIsDue) {
    scene = [this] { tasks.After(400ms, [this] { stage.Quit(); }); };
    const double seconds = Run();
    EXPECT_GE(seconds, 0.4);
    // At sixty frames a second 400 ms would cost about 24 frames. Three at most shows that the
    // loop sleeps until the task is due.
    EXPECT_LE(counter.frames, 3);
}

TEST_F(WindowTest, AnimatesAtSixtyFramesASecondAtMost) {
    spinFor = 0.5f;
    scene = [this] { tasks.After(Wait::Until([this] { return !stage.IsAnimating(); }), [this] { stage.Quit(); }); };
    const double seconds = Run();
    EXPECT_GE(seconds, 0.45);
    EXPECT_GE(counter.frames, 15);
    // The limit follows the measured time, so a slow machine doesn't break it: 0.5 seconds allow
    // 33 frames. The three extra leave room for starting and stopping.
    EXPECT_LE(counter.frames, seconds * 60 + 3);
}

TEST_F(WindowTest, EndsCleanlyOnSigterm) {
    // The signal is raised from a task, so it arrives while the loop is already running.
    scene = [this] { tasks.After(100ms, [] { std::raise(SIGTERM); }); };
    EXPECT_LT(Run(), 2);
}

TEST_F(WindowTest, ASignalWhileStartingEndsTheWindowAtOnce) {
    // The signal comes before the loop exists, and nothing in the scene quits. Run returns only if
    // the earlier signal was remembered.
    std::raise(SIGINT);
    EXPECT_LT(Run(), 0.3);
}

TEST_F(WindowTest, NoDisplayIsOneClearError) {
    // Without a display SDL would draw off screen, unseen.
    unsetenv("SDL_VIDEODRIVER");
    // With both variables gone, neither an X11 nor a Wayland session can be found.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const char* driver : {"no_such_display", ""}) {
        if (*driver) {
            setenv("SDL_VIDEODRIVER", driver, 1);
        }
        try {
            Run();
            ADD_FAILURE() << "a window opened without a display";
        } catch (const std::runtime_error& error) {
            // The message has to fit on one line and say what is missing.
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("No display"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace zuvazoved::engine
