/*
 * Drives an AdManager against a scripted provider on a driven clock, so that waits of seconds or
 * minutes can be checked to the exact time. Start builds the provider and the manager, Show
 * records each result with its time, and the tests change the provider's fields between advances
 * to decide what the next call meets. The manager's own preload loop loads through the same
 * provider as a waiting request, so its calls turn up in the same recorded times. Expected times
 * count from the start of the test.
 */
#include "ads/ad_manager.h"

#include <gmock/gmock.h>

#include "support/ads/scripted_ad_provider.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"
#include "support/engine/driven_frames.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;
using engine::Duration;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Goes through the engine's own conversion, so that fractions such as 0.5 compare equal to the
// times the scheduler reports.
std::vector<Duration> Seconds(std::initializer_list<double> values) {
    std::vector<Duration> times;
    for (const double value : values) {
        times.push_back(engine::ToDuration(value));
    }
    return times;
}

// A test may call Start again: the new manager replaces the old one, and a fresh provider drops
// every answer scripted before.
struct Manager : testing::Test, test::DrivenFrames {
    using InitAnswer = std::optional<std::pair<bool, std::string>>;

    /// The provider answers its initialisation inside the call unless told otherwise.
    void Start(std::optional<AdSettings> authored = AdSettings{}, InitAnswer initAnswer = {{true, ""}}) {
        auto scripted = std::make_unique<test::ScriptedAdProvider>([this] { return scheduler.Now(); });
        provider = scripted.get();
        // Has to be set before the manager is built, because building it already makes the first
        // attempt to initialise.
        provider->initAnswer = std::move(initAnswer);
        manager.emplace(std::move(scripted), std::move(authored), preferences, scheduler);
    }

    void Show(AdPlacement placement = AdPlacement::RewardedVideo) {
        // A refusal can reach this callback before Show returns, a served ad's result only later;
        // the time noted beside it tells which.
        manager->Show(placement, "scene", [this](const AdShowResult& result) {
            results.push_back(result);
            resultTimes.push_back(scheduler.Now());
        });
    }

    test::CapturedLog log;
    test::MemoryFileStore files;
    Preferences preferences{files};
    // Owned by the manager and only borrowed here, so it dangles once the manager is reset.
    test::ScriptedAdProvider* provider = nullptr;
    std::optional<AdManager> manager;
    std::vector<AdShowResult> results;
    std::vector<Duration> resultTimes;
};

TEST_F(Manager, FailedInitialisationsAreRetriedAfterGrowingWaitsUntilOneSucceeds) {
    Start(AdSettings{}, {{false, "no network"}});
    manager->Load(AdPlacement::RewardedVideo);  // starts the loop that keeps trying
    Advance(100s);
    // Each failure doubles the wait up to 30 s: waits of 2, 4, 8, 16, 30 and 30 s give these
    // times, and the next attempt is due at 120 s.
    EXPECT_THAT(provider->initializeTimes, ElementsAreArray(Seconds({0, 2, 6, 14, 30, 60, 90})));
    EXPECT_THAT(log.infos, Contains("[AdManager] Failed to initialize Scripted: no network"));
    EXPECT_THAT(log.infos, Contains("[AdManager] Will retry Scripted initialization in 16s."));

    provider->initAnswer = {true, ""};
    // Runs to 130 s and so takes in the attempt at 120 s, which succeeds.
    Advance(30s);
    EXPECT_EQ(provider->initializeTimes.size(), 8);
    EXPECT_THAT(log.infos, Contains("[AdManager] Initialized Scripted."));

    // A success starts the sequence over, with the loop's next pass.
    provider->initialized = false;
    provider->initAnswer = {false, "again"};
    Advance(20s);
    // Skips the eight attempts already checked. Only the gaps are compared, since the first new
    // attempt falls on whichever pass of the loop comes next.
    const std::vector again(provider->initializeTimes.begin() + 8, provider->initializeTimes.end());
    ASSERT_EQ(again.size(), 3);
    EXPECT_EQ(again[1] - again[0], 2s);
    EXPECT_EQ(again[2] - again[1], 4s);
}

TEST_F(Manager, AnInitialisationThatThrowsOrNeverAnswersHoldsBackTheNextAttempt) {
    Start(AdSettings{}, std::nullopt);
    EXPECT_EQ(provider->initializeTimes.size(), 1);
    // Neither this call nor the loop that Load starts may begin a second attempt while the first
    // is unanswered.
    manager->Initialize();
    manager->Load(AdPlacement::RewardedVideo);
    Advance(60s);
    EXPECT_EQ(provider->initializeTimes.size(), 1);  // still waiting for its answer

    provider->throwOnInitialize = true;
    // The late answer at 60 s counts as the first failure, so the next attempt comes 2 s later.
    // That one throws, which counts as the second failure and puts 4 s before the third: 62 and 66
    // s. A fourth would be due at 74 s, after the test has stopped looking.
    provider->FinishInitialize(false, "late");
    Advance(7s);
    EXPECT_THAT(log.infos, Contains("[AdManager] Failed to initialize Scripted: provider broke"));
    EXPECT_THAT(std::vector(provider->initializeTimes.begin() + 1, provider->initializeTimes.end()),
                ElementsAreArray(Seconds({62, 66})));
}

TEST_F(Manager, FailedLoadsPauseAutomaticLoadsAfterGrowingWaitsUntilAnAdIsReady) {
    Start();
    provider->failEveryLoad = true;
    // Drops the loads made while starting, so that the list begins with the load this test asks
    // for.
    provider->loadTimes.clear();
    manager->Load(AdPlacement::RewardedVideo);
    Advance(335s);
    // The waits are 30, 60, 120 and 120 s: doubled after each failure and held at 120 s. The next
    // load would fall at 450 s.
    EXPECT_THAT(provider->loadTimes, ElementsAreArray(Seconds({0, 30, 90, 210, 330})));
    EXPECT_THAT(log.infos, Contains("[AdManager] Rewarded load failed; next automatic retry in 120s."));

    provider->ready = true;  // found by the loop at 450 s, which ends the back-off
    Advance(120s);
    provider->ready = false;
    Advance(60s);
    // The pass at 450 s finds the ad and loads nothing. The load at 480 s fails again and is
    // followed after 30 s, not 120 s, which shows that the sequence began anew.
    EXPECT_THAT(std::vector(provider->loadTimes.begin() + 5, provider->loadTimes.end()),
                ElementsAreArray(Seconds({480, 510})));
}

TEST_F(Manager, ARequestWaitsUpToTwentySecondsForAnAdLoadingEveryEightAndCheckingEveryHalf) {
    Start();
    provider->loadTimes.clear();
    provider->readyQueryTimes.clear();
    Show();
    Advance(19s);
    EXPECT_THAT(results, IsEmpty());
    // The preload loop may add loads and checks of its own, so the lists need only contain the
    // request's times.
    EXPECT_THAT(provider->loadTimes, testing::IsSupersetOf(Seconds({0, 8, 16})));
    EXPECT_THAT(provider->readyQueryTimes, testing::IsSupersetOf(Seconds({0.5, 1, 1.5, 18.5, 19})));

    Advance(2s);
    EXPECT_THAT(results, ElementsAre(AdShowResult::Unavailable("Ad is not ready.")));
    // The wait gives up one clock tick after 20 s, not at 20 s itself.
    EXPECT_THAT(resultTimes, ElementsAre(20s + Duration(1)));

    provider->ready = true;
    provider->showAnswer = AdShowResult::Completed();
    Show();
    EXPECT_THAT(results.back(), AdShowResult::Completed());
}

TEST_F(Manager, AnAdThatBecomesReadyWhileWaitingIsShownAtTheNextCheck) {
    Start();
    Show();
    Advance(3200ms);
    provider->ready = true;
    // The ad is ready from 3.2 s, and the half-second check at 3.5 s is the first to see it.
    Advance(300ms);
    EXPECT_THAT(provider->shownScenes, ElementsAre("scene"));
    EXPECT_TRUE(manager->IsRewardedAdPresentationInProgress());
    provider->FinishShow(AdShowResult::Skipped());
    Settle();
    EXPECT_THAT(results, ElementsAre(AdShowResult::Skipped()));
    EXPECT_FALSE(manager->IsRewardedAdPresentationInProgress());
}

TEST_F(Manager, DuringTheLoadBackOffARequestChecksOnlyThroughItsLoadAttempts) {
    Start();
    provider->failEveryLoad = true;
    manager->Load(AdPlacement::RewardedVideo);
    // One failed load at 0 s is enough to begin the 30 s back-off. Later loads no longer fail by
    // themselves.
    provider->failEveryLoad = false;
    Advance(1s);

    Show();
    Advance(12s);  // the ad is ready from 13 s; the load attempt at 17 s finds it
    provider->ready = true;
    Advance(3900ms);
    // At 16.9 s the ad has been ready for 3.9 s. Half-second checks would have shown it by 13.5 s,
    // but the request looks only with its loads at 1, 9 and 17 s.
    EXPECT_THAT(provider->shownScenes, IsEmpty());
    Advance(200ms);
    EXPECT_THAT(provider->shownScenes, ElementsAre("scene"));
}

TEST_F(Manager, ABackOffThatThePreloadLoopEndsLetsAWaitingRequestCheckAtOnce) {
    Start();  // the loop loads at 0 s and looks again at 8 s
    Advance(1s);
    Show();  // loads at 1 s, and next at 9 s
    Advance(200ms);
    provider->LoadFailed(AdPlacement::RewardedVideo);  // the load of 1 s failed: no ready checks until 31.2 s
    Advance(6s);
    provider->ready = true;
    // The loop finds the ad at 8 s, which ends the back-off: the request shows it then, not at its load of 9 s.
    Advance(1s);
    // The clock stands at 8.2 s, before the request's own load at 9 s, so only the loop can have
    // led to this.
    EXPECT_THAT(provider->shownScenes, ElementsAre("scene"));
}

TEST_F(Manager, ARequestWhileAnotherIsServedFailsAndLeavesItAlone) {
    Start();
    provider->ready = true;
    Show();
    Show();
    // The refusal is answered inside the second call, so it comes ahead of the result of the ad
    // that was asked for first.
    EXPECT_THAT(results, ElementsAre(AdShowResult::Failed("Another ad is already showing.")));
    provider->FinishShow(AdShowResult::Completed());
    Settle();
    EXPECT_THAT(results,
                ElementsAre(AdShowResult::Failed("Another ad is already showing."), AdShowResult::Completed()));
    EXPECT_EQ(provider->shownScenes.size(), 1);
}

TEST_F(Manager, AShowTimesOutAfterAtLeastThreeMinutesAndALateResultReachesNobody) {
    AdSettings settings;
    // Below the least allowed timeout for a rewarded ad, so 180 s applies, as the logged timeout
    // confirms.
    settings.showTimeoutSeconds = 60;
    Start(settings);
    provider->ready = true;
    Show();
    Advance(179s);
    EXPECT_THAT(results, IsEmpty());
    Advance(1s);
    EXPECT_THAT(results, ElementsAre(AdShowResult::Failed("Ad timed out.")));
    EXPECT_THAT(log.infos, Contains("[AdManager] Show timed out: placement=RewardedVideo scene=scene timeout=180s"));

    provider->FinishShow(AdShowResult::Completed());
    Settle();
    // The request was already answered by the timeout, and its callback must not run a second
    // time.
    EXPECT_EQ(results.size(), 1);
    EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), 0);
}

TEST_F(Manager, OtherPlacementsWaitAtLeastFiveSecondsAndGetOnePassForReadiness) {
    AdSettings settings;
    // Raised to 5 s for this placement: there is no result at 4.9 s, and the timeout comes at 5 s.
    settings.showTimeoutSeconds = 1;
    Start(settings);
    provider->ready = true;
    Show(AdPlacement::Interstitial);
    Advance(4900ms);
    EXPECT_THAT(results, IsEmpty());
    Advance(100ms);
    EXPECT_THAT(results, ElementsAre(AdShowResult::Failed("Ad timed out.")));

    provider->ready = false;
    Show(AdPlacement::Interstitial);
    Advance(1ms);
    EXPECT_THAT(results.back(), AdShowResult::Unavailable("Ad is not ready."));
    // The second request starts at the moment the first times out, so the difference is its whole
    // wait: one pass instead of the 20 s a rewarded ad gets.
    EXPECT_LE(resultTimes.back() - resultTimes.front(), 1ms);
}

TEST_F(Manager, RefusalsAndAnswersInsideTheCallComeBeforeShowReturns) {
    const struct {
        std::function<void(Manager&)> arrange;
        AdShowResult expected;
    } cases[] = {
        {[](Manager& test) { test.provider->showAnswer = AdShowResult::Completed(); }, AdShowResult::Completed()},
        {[](Manager& test) { test.provider->throwOnShow = true; }, AdShowResult::Failed("show broke")},
        {[](Manager& test) { test.preferences.SetInt("ZuvazoVed.Ads.RewardedDailyCount", 15); },
         AdShowResult::Unavailable("Daily rewarded ad limit reached (15/15).")},
    };
    for (const auto& [arrange, expected] : cases) {
        results.clear();
        preferences.SetString("ZuvazoVed.Ads.RewardedDailyDate", "20250101");
        preferences.SetInt("ZuvazoVed.Ads.RewardedDailyCount", 0);
        Start();
        provider->ready = true;
        // Runs after Start because it changes the provider that Start has just made. The stored
        // count of 15 still takes effect, so the manager reads it when asked to show and not only
        // when built.
        arrange(*this);
        Show();
        EXPECT_THAT(results, ElementsAre(expected));
        EXPECT_FALSE(manager->IsRewardedAdPresentationInProgress());
    }
}

TEST_F(Manager, DisabledAdsInitialiseNothingAndRefuseEveryShow) {
    AdSettings settings;
    settings.enableAds = false;
    Start(settings);
    manager->Load(AdPlacement::RewardedVideo);
    Show();
    Advance(60s);
    EXPECT_THAT(provider->initializeTimes, IsEmpty());
    EXPECT_THAT(results, ElementsAre(AdShowResult::Unavailable("Ads disabled.")));
    EXPECT_THAT(log.infos, Contains("[AdManager] Ads disabled by settings."));
}

TEST_F(Manager, WithoutAuthoredSettingsTheDefaultsHoldAndAQuietSettingSilencesTheLog) {
    Start(std::nullopt);
    EXPECT_EQ(provider->lastSettings, AdSettings{});
    EXPECT_THAT(log.infos, Contains("[AdManager] No Resources/AdSettings asset found. Using runtime defaults."));

    // Removes what the first manager logged, so that the check below sees the quiet one alone.
    log.infos.clear();
    AdSettings quiet;
    quiet.verboseLog = false;
    Start(quiet);
    provider->ready = true;
    Show();
    EXPECT_THAT(log.infos, IsEmpty());
}

TEST_F(Manager, ACompletedViewCountsOnlyOnceConfirmedAndTheCountersOutliveARestart) {
    Start();
    provider->ready = true;
    provider->showAnswer = AdShowResult::Completed();
    Show();
    Show();
    EXPECT_THAT(results, ElementsAre(AdShowResult::Completed(), AdShowResult::Completed()));
    // Both views were completed but not confirmed, so neither counts. No cooldown began after the
    // first either, or the second would have been refused.
    EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), 0);
    EXPECT_EQ(manager->GetRewardedCooldownRemainingSeconds(), 0);

    manager->ConfirmRewardedRewardGranted();
    Advance(10s);
    manager.reset();
    // Opened over the same files while the old preferences still exist, so the counters must have
    // reached the store and not just memory.
    Preferences reopened(files);
    auto restarted = std::make_unique<test::ScriptedAdProvider>([this] { return scheduler.Now(); });
    restarted->initAnswer = {true, ""};
    restarted->ready = true;
    AdManager afterRestart(std::move(restarted), AdSettings{}, reopened, scheduler);
    EXPECT_EQ(afterRestart.GetRewardedAdsWatchedToday(), 1);
    afterRestart.Show(AdPlacement::RewardedVideo, "scene",
                      [this](const AdShowResult& result) { results.push_back(result); });
    // The default cooldown of 30 s began with the confirmation, and 10 s of it passed before the
    // restart.
    EXPECT_EQ(results.back(), AdShowResult::Unavailable("Rewarded ad cooldown. Try again in 20s."));
}

}  // namespace
}  // namespace zuvazoved::ads
