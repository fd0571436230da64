/*
 * Checks the local ad SDK through the same manager and reward request that the game uses, with a
 * screen that only notes its calls. Most tests run it in lockstep with the driven clock, so that
 * each second of the countdown can be matched with a call; the last lets it run freely on a
 * thread. An ad ends by running out, by a tap on close or by losing its screen, and only the first
 * gives the reward.
 */
#include "ads/local/local_ad_sdk.h"

#include <gmock/gmock.h>

#include "ads/reward_request.h"
#include "ads/start_up.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"
#include "support/engine/driven_frames.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the stand-in asks of its screen, and taps the close button when told.
struct NotedScreen final : LocalAdScreen {
    void Show(std::function<void()> closeTapped) override {
        calls.push_back("Show");
        // Kept even after Close, so that a test can also tap too late.
        close = std::move(closeTapped);
    }
    void SetSecondsLeft(int seconds) override { calls.push_back(std::to_string(seconds)); }
    void Close() override { calls.push_back("Close"); }

    std::vector<std::string> calls;
    std::function<void()> close;
};

struct LocalAds : testing::Test, test::DrivenFrames {
    LocalAds() {
        // In lockstep the SDK's due answers are handed out by this call, as the driven time moves
        // on.
        deliverDue = [this] { sdk.DeliverDue(); };
        sdk.SetScreen(&screen);
        Advance(2s);  // started and loaded
    }

    void Request() {
        RequestReward(*manager, game,
                      {.scene = "startup_extra_talent",
                       .rewardedAction = [this] { return ++rewards, true; },
                       .finished = [this](const std::string& text) { outcomes.push_back(text); }});
    }

    test::CapturedLog log;
    test::MemoryFileStore files;
    Preferences preferences{files};
    NotedScreen screen;
    // Declared before the manager that uses it, and so destroyed after it.
    LocalAdSdk sdk{scheduler, engine::Pace::Lockstep};
    std::unique_ptr<AdManager> manager = PreloadRewardedAdsOnAppStart(sdk, files, preferences, scheduler);
    engine::TaskScope game{scheduler};
    int rewards = 0;
    std::vector<std::string> outcomes;
};

TEST_F(LocalAds, AnAdWatchedToTheEndCountsDownClosesItselfAndRewards) {
    ASSERT_TRUE(manager->IsReady(AdPlacement::RewardedVideo));
    Request();
    // The screen opens and shows the full count inside the request, before any time has passed.
    EXPECT_THAT(screen.calls, ElementsAre("Show", "5"));
    Advance(4s);
    EXPECT_THAT(outcomes, IsEmpty());
    Advance(1s);
    // One call a second: 5 at the start, 1 after four seconds, and at the fifth the screen closes
    // without a 0 being shown.
    EXPECT_THAT(screen.calls, ElementsAre("Show", "5", "4", "3", "2", "1", "Close"));
    EXPECT_THAT(outcomes, ElementsAre("广告已完整观看，奖励已发放"));
    EXPECT_EQ(rewards, 1);

    screen.close();  // a tap that comes too late changes nothing
    Advance(1s);
    EXPECT_EQ(outcomes.size(), 1);
}

TEST_F(LocalAds, AnAdClosedEarlyDoesNotRewardAndTheNextOneIsLoaded) {
    Request();
    Advance(2s);
    screen.close();
    Advance(1s);
    // Two seconds bring the count from 5 to 3, and the tap then closes the screen at once.
    EXPECT_THAT(screen.calls, ElementsAre("Show", "5", "4", "3", "Close"));
    EXPECT_THAT(outcomes, ElementsAre("广告未完整观看，未获得奖励"));
    EXPECT_EQ(rewards, 0);

    // The ad just shown is used up, so being ready again means that another has been loaded since.
    Advance(5s);
    EXPECT_TRUE(manager->IsReady(AdPlacement::RewardedVideo));
}

TEST_F(LocalAds, AScreenThatGoesAwayEndsTheAdWithoutBeingCalledAgain) {
    Request();
    sdk.SetScreen(nullptr);
    Advance(10s);
    // No Close follows: the SDK must not call a screen that was taken away, as it may no longer
    // exist. The player gets the same outcome as for an ad closed early.
    EXPECT_THAT(screen.calls, ElementsAre("Show", "5"));
    EXPECT_THAT(outcomes, ElementsAre("广告未完整观看，未获得奖励"));

    // The ten seconds above leave time for another ad to load, so this request fails for want of a
    // screen and not of an ad. The SDK's reason is added in brackets.
    Request();
    Advance(1s);
    EXPECT_THAT(outcomes.back(), "广告播放失败，请稍后再试（There is no screen to show the ad on.）");
}

TEST(LocalAdSdk, AnswersFromAThreadOfItsOwnWithoutBeingDriven) {
    const test::CapturedLog log;
    const SystemClock clock;
    engine::TaskScheduler scheduler(clock);
    test::MemoryFileStore files;
    Preferences preferences(files);
    LocalAdSdk sdk(scheduler, engine::Pace::Free);
    const auto manager = PreloadRewardedAdsOnAppStart(sdk, files, preferences, scheduler);
    // Real time, since nothing drives the clock here. The limit turns an answer that never comes
    // into a failed check instead of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!manager->IsReady(AdPlacement::RewardedVideo) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        // The SDK works by itself, but the manager moves on only when the scheduler runs a frame.
        scheduler.RunFrame();
    }
    EXPECT_TRUE(manager->IsReady(AdPlacement::RewardedVideo));
}

}  // namespace
}  // namespace zuvazoved::ads
