/*
 * Runs reward requests through the whole ad layer, with only the SDK scripted, and checks the
 * Chinese text each request hands to its finished callback. The fixture starts the layer, reports
 * a successful start and a loaded ad, and keeps the saved files so that Restart can build a new
 * layer on them. A test then makes a request, plays SDK callbacks through Sdk() and calls Settle
 * or Advance, because the result of a played ad arrives through the driven scheduler and not
 * inside the callback. The first test covers the failure texts alone.
 */
#include "ads/reward_request.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "ads/start_up.h"
#include "support/ads/scripted_ad_sdk.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"
#include "support/engine/driven_frames.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The time in a cooldown message is put into Chinese units, so 1m 05s becomes 1分05秒, and the dots
// after 20s are dropped. Failures and the remaining unavailable results keep the English message
// in brackets, and the brackets go too when that message is empty.
TEST(BuildRewardedAdFailureMessage, TellsThePlayerWhatHappenedInChinese) {
    const std::pair<AdShowResult, std::string_view> cases[] = {
        {AdShowResult::Unavailable("Rewarded ad cooldown. Try again in 1m 05s."), "广告冷却中，请等待 1分05秒 后再试"},
        {AdShowResult::Unavailable("Rewarded ad cooldown. Try again in 20s..."), "广告冷却中，请等待 20秒 后再试"},
        {AdShowResult::Unavailable("Daily rewarded ad limit reached (15/15)."), "今日广告次数已用完，请明天再试"},
        {AdShowResult::Skipped(), "广告未完整观看，未获得奖励"},
        {AdShowResult::Failed("Ad timed out."), "广告播放失败，请稍后再试（Ad timed out.）"},
        {AdShowResult::Unavailable("Ad is not ready."), "广告暂未准备好，请稍后再试（Ad is not ready.）"},
        {AdShowResult::Unavailable(""), "广告暂未准备好，请稍后再试"},
    };
    for (const auto& [result, text] : cases) {
        EXPECT_EQ(BuildRewardedAdFailureMessage(result), text) << result.Message;
    }
}

/// The whole layer on a scripted SDK, as the game starts it.
struct RewardedAds : testing::Test, test::DrivenFrames {
    RewardedAds() {
        // Without a cooldown a test can make one request after another. The file has to be in
        // place before Restart starts the layer.
        files.contents["AdSettings.json"] = R"({"rewardedCooldownSeconds": 0})";
        Restart();
    }

    void Restart() {
        // The manager goes first because emplace destroys the Preferences it was given.
        manager.reset();
        preferences.emplace(files);
        manager = PreloadRewardedAdsOnAppStart(sdk, files, *preferences, scheduler);
        sdk.initListener->initSuccess();
        LoadAd();
    }

    void LoadAd() {
        // Readiness and the callback are scripted apart: the set answers the question whether an
        // ad is ready, the callback reports that the load has ended.
        sdk.readyAds.insert(placementId);
        Sdk().onRewardedVideoAdLoaded(placementId);
        Settle();
    }

    RewardedVideoListener& Sdk() { return *sdk.rewardedListener; }

    /// A request of a game object whose reward is applied when `applies` says so.
    void Request(
        const engine::TaskScope& owner, std::function<bool()> applies = [] { return true; }) {
        // The offer is counted before applies is asked, so rewardsOffered also grows when the
        // reward is refused or throws.
        RequestReward(*manager, owner,
                      {.scene = "combat_revive",
                       .rewardedAction = [this, applies] { return ++rewardsOffered, applies(); },
                       .finished = [this](const std::string& text) { outcomes.push_back(text); }});
    }

    const std::string placementId{AdCodeConfig::TakuAndroidRewardedPlacementId};
    test::CapturedLog log;
    test::MemoryFileStore files;
    test::ScriptedAdSdk sdk;
    std::optional<Preferences> preferences;
    // Declared after the SDK, files and preferences it is built on, so that it is destroyed before
    // them.
    std::unique_ptr<AdManager> manager;
    engine::TaskScope game{scheduler};
    int rewardsOffered = 0;
    std::vector<std::string> outcomes;
};

using SdkScript = std::function<void(RewardedAds& test)>;

TEST_F(RewardedAds, EveryRequestEndsInOneResultAndOnlyACompletedOneRewards) {
    const auto close = [](bool isReward) {
        return
            [isReward](RewardedAds& test) { test.Sdk().onRewardedVideoAdPlayClosed(test.placementId, isReward, {}); };
    };
    const auto reward = [](RewardedAds& test) { test.Sdk().onReward(test.placementId, {}); };
    const auto wait = [](engine::Duration time) { return [time](RewardedAds& test) { test.Advance(time); }; };
    // The waits of 300 ms and 600 ms lie on either side of the grace in which a reward may still
    // follow a close. Once it has run out, neither a reward nor a close with its reward flag
    // changes the result. A reward that no close follows grants nothing and ends in the time-out.
    const struct {
        const char* name;
        std::vector<SdkScript> script;
        std::string outcome;
    } cases[] = {
        {"reward, then close", {reward, close(false)}, "广告已完整观看，奖励已发放"},
        {"close, reward late in the grace", {close(false), wait(300ms), reward}, "广告已完整观看，奖励已发放"},
        {"close without a reward", {close(false)}, "广告未完整观看，未获得奖励"},
        {"reward after the grace", {close(false), wait(600ms), reward, close(true)}, "广告未完整观看，未获得奖励"},
        {"doubled", {close(true), close(true), reward, reward}, "广告已完整观看，奖励已发放"},
        {"failure, then close",
         {[](RewardedAds& test) { test.Sdk().onRewardedVideoAdPlayFail(test.placementId, "1", "gone"); }, close(true)},
         "广告播放失败，请稍后再试（gone）"},
        {"nothing at all", {}, "广告播放失败，请稍后再试（Ad timed out.）"},
        {"a reward and no close", {reward}, "广告播放失败，请稍后再试（Ad timed out.）"},
        {"a close after the time-out", {wait(181s), close(true)}, "广告播放失败，请稍后再试（Ad timed out.）"},
    };
    // The manager and rewardsOffered live on through all cases, so the expected number is a
    // running total: 1, 2, 2, 2, 3 after the first five cases and still 3 at the end.
    int rewarded = 0;
    for (const auto& [name, script, outcome] : cases) {
        SCOPED_TRACE(name);
        outcomes.clear();
        Request(game);
        EXPECT_THAT(sdk.calls, Contains("EnterScenario(" + placementId + ", combat_revive)"));
        for (const SdkScript& step : script) {
            step(*this);
        }
        // Long enough for the time-out to end a request that its script left open. ElementsAre
        // then also catches a second result.
        Advance(200s);
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        rewarded += outcome == "广告已完整观看，奖励已发放" ? 1 : 0;
        EXPECT_EQ(rewardsOffered, rewarded);
        EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), rewarded);
        LoadAd();
    }
}

TEST_F(RewardedAds, AViewCountsOnlyWhenTheRewardWasApplied) {
    const struct {
        std::function<bool()> applies;
        std::string outcome;
        int counted;
    } cases[] = {
        {[] { return true; }, "广告已完整观看，奖励已发放", 1},
        {[] { return false; }, "广告已完成，但奖励条件已失效，未进入广告冷却。", 0},
        {[]() -> bool { throw std::runtime_error("no battle"); }, "奖励发放失败，未进入广告冷却。", 0},
    };
    for (const auto& [applies, outcome, counted] : cases) {
        outcomes.clear();
        // Takes away the count of the case before, so that Restart begins again at zero views.
        files.contents.erase(std::string(Preferences::FileName));
        Restart();
        Request(game, applies);
        Sdk().onRewardedVideoAdPlayClosed(placementId, true, {});
        Settle();
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), counted);
    }
    // Only the exception is logged as an error; a reward that merely returns false is not.
    EXPECT_THAT(log.errors, ElementsAre("[ZuvazoVedAds] Granting the reward failed: no battle"));
    EXPECT_THAT(log.infos, Contains("[ZuvazoVedAds] Rewarded result scene=combat_revive result=Completed message="));
}

TEST_F(RewardedAds, AResultForAGameObjectThatIsGoneIsDroppedAndTheNextOneIsServed) {
    auto reloaded = std::make_optional<engine::TaskScope>(scheduler);
    int firstRewards = 0;
    RequestReward(*manager, *reloaded,
                  {.scene = "combat_revive",
                   .rewardedAction = [&] { return ++firstRewards, true; },
                   .finished = [this](const std::string& text) { outcomes.push_back(text); }});
    reloaded.reset();  // the scene reloads for another account while the ad plays
    Sdk().onRewardedVideoAdPlayClosed(placementId, true, {});
    // Goes well past the grace, so a result that was only delayed would show up in the checks
    // below.
    Advance(3s);
    EXPECT_EQ(firstRewards, 0);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), 0);

    LoadAd();
    // A second request shows that the dropped result has not left the manager busy.
    Request(game);
    Sdk().onRewardedVideoAdPlayClosed(placementId, true, {});
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("广告已完整观看，奖励已发放"));
    EXPECT_EQ(rewardsOffered, 1);
    EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), 1);
}

TEST_F(RewardedAds, TheDailyLimitAndTheCooldownOutliveARestart) {
    // Replaces the constructor's settings, which also brings back the default cooldown of 30
    // seconds.
    files.contents["AdSettings.json"] = R"({"rewardedDailyLimit": 2})";
    Restart();
    for (int view = 0; view < 2; ++view) {
        Request(game);
        Sdk().onRewardedVideoAdPlayClosed(placementId, true, {});
        // One second more than the cooldown, so the second view is not refused.
        Advance(31s);
        LoadAd();
    }
    Restart();
    // The cooldown is long over after an hour, which leaves the two stored views as the reason for
    // the refusal.
    Advance(1h);
    Request(game);
    EXPECT_THAT(outcomes.back(), "今日广告次数已用完，请明天再试");

    // A day later the count starts afresh and the next view is allowed.
    Advance(24h);
    Restart();
    Request(game);
    Sdk().onRewardedVideoAdPlayClosed(placementId, true, {});
    Settle();
    Restart();
    // Of the 30 seconds since the view before the restart 5 have passed, which leaves 25.
    Advance(5s);
    Request(game);
    EXPECT_THAT(outcomes.back(), "广告冷却中，请等待 25秒 后再试");
}

TEST_F(RewardedAds, CallbacksFromTheSdksThreadReachTheGameOnTheMainThread) {
    Request(game);
    // The close has no reward flag, so the outcome also depends on the reward being handled before
    // it, in the order of the reports.
    sdk.ReportFromAnotherThread([this](RewardedVideoListener& listener) {
        listener.onRewardedVideoAdPlayEnd(placementId, std::nullopt);
        listener.onReward(placementId, std::nullopt);
        listener.onRewardedVideoAdPlayClosed(placementId, false, std::nullopt);
    });
    EXPECT_THAT(outcomes, IsEmpty());
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("广告已完整观看，奖励已发放"));
}

}  // namespace
}  // namespace zuvazoved::ads
