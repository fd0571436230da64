/*
 * Runs the frame loop over a combat screen on a hand-moved clock, to see when it asks for frames
 * and when it stops asking. SetUp queues a damage number and a skill effect on the first enemy;
 * RunDueFrames then moves the clock by just the wait that the loop names. A loop that names no
 * wait is asleep.
 */
#include <gmock/gmock.h>

#include "rules/battle/presentation_queues.h"
#include "support/app/combat_screen_states.h"
#include "support/app/game_as_scene.h"

namespace zuvazoved::test {
namespace {

struct CombatFrames : testing::Test {
    GameOnStage world;
    GameAsScene scene{world};
    engine::FrameLoop loop{world.stage, world.scheduler, world.audio, scene};

    void SetUp() override {
        loop.RunFrame();
        PrepareTypicalCombat(world);
        QueueDamageFloatingText(world.GetGame(), GetEnemyTargetKey(0), CombatNumber(42), true);
        QueueCombatSkillEffect(world.GetGame(), GetEnemyTargetKey(0), "fire");
        world.GetGame().host.Render();
    }

    /// Runs the frames that the loop asks for, as the window does; the number of them, up to `limit`.
    int RunDueFrames(int limit = 600) {
        int frames = 0;
        for (auto due = loop.TimeUntilDue(); due && frames < limit; due = loop.TimeUntilDue()) {
            EXPECT_LE(*due, engine::FrameLoop::FrameInterval);
            world.clock.Advance(engine::ToSeconds(*due));
            loop.RunFrame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(CombatFrames, AHitAnimatesAtSixtyFramesASecondAndThenTheScreenSleeps) {
    const int frames = RunDueFrames();
    EXPECT_GE(frames, 60) << "the text rises for a second";
    EXPECT_LE(frames, 63);
    EXPECT_FALSE(loop.TimeUntilDue().has_value());
    EXPECT_FALSE(world.driver.IsShown("cb_enemy_1/FloatSlot0"));
}

TEST_F(CombatFrames, AHitStandsStillWhileTheGameIsPaused) {
    RunDueFrames(10);
    engine::Element* slot = world.driver.Find("cb_enemy_1/FloatSlot0");
    ASSERT_NE(slot, nullptr);
    const engine::Vec2 raised = slot->placement.AnchoredPosition();

    world.stage.SetTimeScale(0);
    RunDueFrames();
    EXPECT_FALSE(loop.TimeUntilDue().has_value()) << "a paused screen asks for no frames";
    // Time that passes during the pause must not move the text: 5 seconds is far more than its
    // whole rise.
    world.clock.Advance(5);
    loop.RunFrame();
    EXPECT_EQ(slot->placement.AnchoredPosition(), raised);

    world.stage.SetTimeScale(1);
    // The loop is asleep, so without this request no frame would be due and RunDueFrames would
    // return 0 at once.
    loop.RequestFrame();
    // Of at least 60 frames 10 have played, which leaves about 50.
    EXPECT_GE(RunDueFrames(), 45) << "the rest of the second plays after the pause";
    EXPECT_FALSE(world.driver.IsShown("cb_enemy_1/FloatSlot0"));
}

}  // namespace
}  // namespace zuvazoved::test
