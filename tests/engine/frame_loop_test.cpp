/*
 * Steps a FrameLoop by hand on a test clock, so frames and waiting times are checked without real
 * delays. The fixture is itself the Application the loop calls, and its callbacks append a letter
 * to trace, which records their order. TimeUntilDue gives zero when a frame is due now and no
 * value when nothing is planned; RunFrame returns whether the frame brought anything new.
 */
#include "engine/frame_loop.h"

#include <gmock/gmock.h>

#include "engine/tasks/task_scope.h"
#include "support/engine/driven_frames.h"
#include "support/engine/recording_audio.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

using namespace std::chrono_literals;

// The owner's alpha is both the result and the stop condition: once it reaches 0, the behaviour no
// longer asks for frames.
struct Fade final : Behaviour {
    explicit Fade(std::vector<float>& steps) : updates(&steps) {}
    std::vector<float>* updates;
    bool IsAnimating() const override { return Owner().alpha > 0; }
    void Update(float deltaTime) override {
        updates->push_back(deltaTime);
        Owner().alpha = std::max(0.0f, Owner().alpha - deltaTime);
    }
};

struct FrameLoopTest : testing::Test, Application {
    test::DrivenFrames frames;
    test::RecordingAudio audio;
    Stage stage{test::SharedTestLibrary()};
    // Built from the members above it, so those have to stay declared before the loop.
    FrameLoop loop{stage, frames.scheduler, audio, *this};
    std::string trace;

    void LoadScene() override {
        trace += 'L';
        Element& shade = stage.Canvas().AddChild("Shade");
        shade.image = Image{};
    }
    void UnloadScene() override { trace += 'U'; }
    void KeyPressed(char key) override { trace += key; }
};

TEST_F(FrameLoopTest, LoadsOnceAndThenSleepsUntilSomethingIsDue) {
    EXPECT_EQ(loop.TimeUntilDue(), Duration::zero());
    EXPECT_TRUE(loop.RunFrame());
    EXPECT_EQ(trace, "L");
    EXPECT_EQ(loop.TimeUntilDue(), std::nullopt);
    EXPECT_FALSE(loop.RunFrame());

    TaskScope scope(frames.scheduler);
    // The task runs inside the next frame once its second has passed, and the colour it changes
    // makes that frame count as new.
    scope.After(1s, [this] { stage.Canvas().Children().front()->image->color = Color::FromRgb(0x102030); });
    EXPECT_EQ(loop.TimeUntilDue(), 1s);
    frames.clock.Advance(1);
    EXPECT_TRUE(loop.RunFrame());

    // The key reaches the application at once, but the frame it calls for keeps the usual interval
    // after the last one. After half a second that wait is over and is given as zero, not as a
    // negative time.
    loop.PressKey('1');
    EXPECT_EQ(trace, "L1");
    EXPECT_EQ(loop.TimeUntilDue(), FrameLoop::FrameInterval);
    frames.clock.Advance(0.5);
    EXPECT_EQ(loop.TimeUntilDue(), Duration::zero());
}

TEST_F(FrameLoopTest, ReloadsTheSceneAfterTheHandlerThatAskedReturns) {
    loop.RunFrame();
    stage.Overlay().AddChild("Kept");
    stage.RequestSceneReload();
    // The request only sets a flag, so the handler that asked can still use the scene's elements
    // until it returns.
    EXPECT_EQ(trace, "L");
    frames.clock.Advance(1);
    EXPECT_EQ(loop.TimeUntilDue(), Duration::zero());
    loop.RunFrame();
    EXPECT_EQ(trace, "LUL");
    // One child means that the old shade went away before the new one was loaded. The overlay is
    // not part of the scene and keeps its child.
    EXPECT_EQ(stage.Canvas().Children().size(), 1u);
    EXPECT_EQ(stage.Overlay().Children().size(), 1u);
    EXPECT_FALSE(stage.IsSceneReloadRequested());
}

TEST_F(FrameLoopTest, AnimatesOnScaledTimeWhileABehaviourAsks) {
    loop.RunFrame();
    std::vector<float> steps;
    Element& shade = *stage.Canvas().Children().front();
    shade.alpha = 0.5f;
    shade.SetBehaviour(Fade(steps));
    // A time scale of 0 halts animation, so no frame is due even though the behaviour still asks.
    stage.SetTimeScale(0);
    EXPECT_FALSE(stage.IsAnimating());
    EXPECT_EQ(loop.TimeUntilDue(), std::nullopt);

    stage.SetTimeScale(2);
    EXPECT_EQ(loop.TimeUntilDue(), FrameLoop::FrameInterval);
    // A long pause between frames counts as a short one.
    for (int frame = 0; frame < 3; ++frame) {
        frames.clock.Advance(0.5);
        EXPECT_TRUE(loop.RunFrame());
    }
    // Each pause counted as 0.1 seconds, doubled to 0.2 by the time scale, which took alpha from
    // 0.5 to 0.3, 0.1 and 0. The fourth frame has nothing left to animate.
    frames.clock.Advance(0.5);
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_THAT(steps, testing::ElementsAre(testing::FloatNear(0.2f, 1e-4), testing::FloatNear(0.2f, 1e-4),
                                            testing::FloatNear(0.2f, 1e-4)));
    EXPECT_EQ(loop.TimeUntilDue(), std::nullopt);
}

}  // namespace
}  // namespace zuvazoved::engine
