/*
 * Checks how TakuAdBridge turns the SDK's loose callbacks into one answer for each Initialize call
 * and one outcome for each show. The fixture puts the bridge between a scripted SDK and a driven
 * scheduler, so a test plays SDK events by hand and moves time to the exact millisecond.
 * Initialize has to come first: it gives the SDK the listeners that the tests call, and loads wait
 * for its success. After a close the bridge allows 500 ms for a late reward, and two seconds pass
 * before it loads the next ad.
 */
#include "ads/taku_ad_bridge.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "support/ads/scripted_ad_sdk.h"
#include "support/base/captured_log.h"
#include "support/engine/driven_frames.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Outcome = std::pair<bool, std::string>;

// Every field has its own value, so a swapped pair would show in the log line of a close. Other
// tests pass nullopt, for a callback that brings no information.
const AdCallbackInfo Info = AdSource{"Pangle", 15, "src-1", 2, "np-9"};

struct Bridge : testing::Test, test::DrivenFrames {
    AdInitCallback NoteInit() {
        return [this](bool success, const std::string& message) { initAnswers.emplace_back(success, message); };
    }

    void InitializeSdk() {
        bridge.Initialize("app", "secretkey", true, NoteInit());
        sdk.initListener->initSuccess();
        Settle();
    }

    void StartShow() {
        // Marked as ready each time, so that a show is not refused for want of an ad.
        sdk.readyAds.insert("p1");
        bridge.ShowRewarded("p1", "revive", [this](bool rewarded, const std::string& error) {
            outcomes.emplace_back(rewarded, error);
            outcomeTimes.push_back(scheduler.Now());
        });
    }

    // Usable only after Initialize, which sets the rewarded listener.
    RewardedVideoListener& Sdk() { return *sdk.rewardedListener; }

    test::CapturedLog log;
    test::ScriptedAdSdk sdk;
    TakuAdBridge bridge{sdk, scheduler};
    std::vector<Outcome> initAnswers;
    std::vector<Outcome> outcomes;
    // Filled by StartShow along with outcomes, so that a test can check when an outcome came as
    // well as what it was.
    std::vector<engine::Duration> outcomeTimes;
};

// The second call starts nothing and waits for the answer to the first. The answers come inside
// initSuccess, and the third call is answered before it returns, so no Settle is needed. The
// listener is set before the SDK is started, as the exact list of calls requires.
TEST_F(Bridge, EveryCallerDuringTheStartHearsTheOneAnswerAndLaterCallersHearItAtOnce) {
    bridge.Initialize("app", "secretkey", false, NoteInit());
    bridge.Initialize("app", "secretkey", false, NoteInit());
    EXPECT_THAT(sdk.calls, ElementsAre("SetRewardedListener", "SetDebugLog(off)", "Initialize(app)"));
    sdk.initListener->initSuccess();
    EXPECT_THAT(initAnswers, ElementsAre(Outcome(true, ""), Outcome(true, "")));
    bridge.Initialize("app", "secretkey", false, NoteInit());
    EXPECT_EQ(initAnswers.size(), 3);
    EXPECT_EQ(sdk.CountOf("Initialize"), 1);
    EXPECT_THAT(log.infos, Contains("[TakuAdBridge] SDK init success."));
}

TEST_F(Bridge, AFailedStartIsReportedWithoutTheAppKeyAndMayBeTriedAgain) {
    // An empty key is refused before the SDK is asked.
    bridge.Initialize("app", "", true, NoteInit());
    EXPECT_THAT(initAnswers, ElementsAre(Outcome(false, "Missing Taku app id or app key.")));

    bridge.Initialize("app", "secretkey", true, NoteInit());
    // The SDK's text repeats the key, and the bridge has to mask it both in the answer and in the
    // log.
    sdk.initListener->initFail("bad key secretkey for app");
    // Makes the scripted SDK throw from the named operation. That this second start reaches the
    // SDK at all shows that the first failure was not kept as the final answer.
    sdk.failingOperation = "Initialize";
    bridge.Initialize("app", "secretkey", true, NoteInit());
    EXPECT_THAT(initAnswers,
                ElementsAre(testing::_, Outcome(false, "bad key *** for app"), Outcome(false, "sdk broke")));
    EXPECT_THAT(log.warnings, ElementsAre("[TakuAdBridge] Missing Taku app id or app key.",
                                          "[TakuAdBridge] SDK init failed: bad key *** for app",
                                          "[TakuAdBridge] SDK init exception: sdk broke"));
    for (const auto* lines : {&log.infos, &log.warnings, &log.errors}) {
        EXPECT_THAT(*lines, testing::Each(testing::Not(HasSubstr("secretkey"))));
    }
}

// Only the last placement asked for before the start is kept, so p1 is loaded and p0 is not. After
// that a load is passed on only if none is running and the SDK has no ad ready; both a loaded ad
// and a failure end the running one.
TEST_F(Bridge, LoadsWaitForTheStartAndNeverOverlap) {
    bridge.LoadRewarded("p0");
    bridge.LoadRewarded("p1");
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 0);
    InitializeSdk();
    EXPECT_THAT(sdk.calls, Contains("LoadRewardedAd(p1)"));
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 1);

    bridge.LoadRewarded("p1");
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 1);
    Sdk().onRewardedVideoAdLoaded("p1");
    bridge.LoadRewarded("p1");
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 2);

    std::vector<std::string> failures;
    bridge.RewardedLoadFailed = [&](const std::string& id, const std::string& code, const std::string& message) {
        failures.push_back(id + " " + code + " " + message);
    };
    Sdk().onRewardedVideoAdLoadFail("p1", "2001", "no fill");
    EXPECT_THAT(failures, ElementsAre("p1 2001 no fill"));
    bridge.LoadRewarded("p1");
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 3);

    sdk.readyAds.insert("p1");
    bridge.LoadRewarded("p1");
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 3);
}

// Three things must hold: the start has succeeded, the placement is the one last given to
// LoadRewarded, and the SDK has an ad for it. An exception from the SDK counts as not ready.
TEST_F(Bridge, IsReadyOnlyForThePlacementLastAskedFor) {
    sdk.readyAds = {"p1", "p2"};
    EXPECT_FALSE(bridge.IsReady("p1"));  // before the start
    InitializeSdk();
    EXPECT_FALSE(bridge.IsReady("p1"));
    bridge.LoadRewarded("p1");
    EXPECT_TRUE(bridge.IsReady("p1"));
    EXPECT_FALSE(bridge.IsReady("p2"));
    sdk.failingOperation = "HasRewardedAd";
    EXPECT_FALSE(bridge.IsReady("p1"));
    EXPECT_THAT(log.warnings, Contains("[TakuAdBridge] IsReady exception: sdk broke"));
}

TEST_F(Bridge, AShowThatCannotStartIsRefusedInsideTheCall) {
    // Refused for want of a start, but the load it needs is queued for later.
    StartShow();
    EXPECT_THAT(outcomes, ElementsAre(Outcome(false, "SDK is not initialized.")));
    EXPECT_THAT(log.infos, Contains("[TakuAdBridge] Rewarded load queued until SDK init success: p1"));

    InitializeSdk();
    sdk.calls.clear();
    bridge.ShowRewarded("p2", "revive",
                        [this](bool rewarded, const std::string& error) { outcomes.emplace_back(rewarded, error); });
    // A placement without an ad is refused too, and its load is started at once so that a later
    // try can succeed.
    EXPECT_THAT(outcomes.back(), Outcome(false, "Rewarded ad is not ready."));
    EXPECT_THAT(sdk.calls, Contains("LoadRewardedAd(p2)"));

    sdk.failingOperation = "ShowRewardedAd";
    StartShow();
    EXPECT_THAT(outcomes.back(), Outcome(false, "sdk broke"));
    sdk.failingOperation.clear();
    Sdk().onRewardedVideoAdPlayClosed("p1", true, Info);  // of the show that never started
    // Time enough for a grace or a reload to run out. A fourth outcome would mean that the failed
    // show was still open.
    Advance(3s);
    EXPECT_EQ(outcomes.size(), 3);
}

// One step of what the SDK reports about a show, and how long after the one before.
struct Event {
    enum Kind { Close, RewardedClose, Reward, PlayEnd, PlayFail } kind;
    engine::Duration after = 0ms;
};

// A reward before the close waits for it, so the outcome comes at 100 ms. A close without a reward
// waits out the grace: a reward at 200 ms ends it early, while one at 700 ms finds the show
// already ended as unrewarded at 500 ms. A close with its reward flag and a failure need no
// waiting, and a failure also ends a grace that is running.
TEST_F(Bridge, EveryShowEndsInOneOutcomeWhateverTheSdkReports) {
    const struct {
        const char* name;
        std::vector<Event> events;
        Outcome expected;
        engine::Duration at;  ///< after the first event
    } cases[] = {
        {"reward then close", {{Event::Reward}, {Event::Close, 100ms}}, {true, ""}, 100ms},
        {"close with its reward flag", {{Event::RewardedClose}, {Event::Reward, 100ms}}, {true, ""}, 0ms},
        {"reward 200 ms after the close", {{Event::Close}, {Event::Reward, 200ms}}, {true, ""}, 200ms},
        {"reward 700 ms after the close", {{Event::Close}, {Event::Reward, 700ms}}, {false, ""}, 500ms},
        {"close alone", {{Event::PlayEnd}, {Event::Close}}, {false, ""}, 500ms},
        {"closes and rewards doubled",
         {{Event::Reward}, {Event::Reward}, {Event::Close}, {Event::Close}, {Event::RewardedClose}},
         {true, ""},
         0ms},
        {"a failure", {{Event::PlayFail}, {Event::RewardedClose, 10ms}, {Event::Reward}}, {false, "decoder"}, 0ms},
        {"a failure within the grace", {{Event::Close}, {Event::PlayFail, 100ms}}, {false, "decoder"}, 100ms},
    };
    // Started once for all cases, so leftovers of one show would spoil the next.
    InitializeSdk();
    for (const auto& [name, events, expected, at] : cases) {
        SCOPED_TRACE(name);
        outcomes.clear();
        outcomeTimes.clear();
        StartShow();
        const engine::Duration start = scheduler.Now();
        for (const auto& [kind, after] : events) {
            Advance(after);
            const std::size_t before = outcomes.size();
            switch (kind) {
                case Event::Close:
                case Event::RewardedClose:
                    Sdk().onRewardedVideoAdPlayClosed("p1", kind == Event::RewardedClose, Info);
                    break;
                case Event::Reward:
                    Sdk().onReward("p1", Info);
                    break;
                case Event::PlayEnd:
                    Sdk().onRewardedVideoAdPlayEnd("p1", Info);
                    break;
                case Event::PlayFail:
                    Sdk().onRewardedVideoAdPlayFail("p1", "3003", "decoder");
                    break;
            }
            EXPECT_EQ(outcomes.size(), before);  // never inside the SDK's own callback
        }
        // Lets the grace and any stray events run out, so that a second outcome would be seen.
        Advance(5s);
        EXPECT_THAT(outcomes, ElementsAre(expected));
        EXPECT_THAT(outcomeTimes, ElementsAre(start + at));
    }
    // This line comes from the case "close alone", the one with a playback end and no reward.
    EXPECT_THAT(log.infos, Contains("[TakuAdBridge] Rewarded closed: placement=p1, network=Pangle, firmId=15, "
                                    "source=src-1, sourceIndex=2, networkPlacement=np-9 isReward=False "
                                    "rewardEvent=False playEnd=True finalReward=False"));
    EXPECT_THAT(log.warnings, Contains("[TakuAdBridge] Rewarded play failed: p1 3003 decoder"));
}

// The first half checks the delay on both sides, at 1900 ms and at 2000 ms. The second has two
// closes that each want a reload, and then a show one second after the last close. At 2.5 seconds
// the count is still 1, so that show has called off both.
TEST_F(Bridge, TheNextAdIsLoadedTwoSecondsAfterAShowUnlessAnotherStartsFirst) {
    InitializeSdk();
    StartShow();
    Sdk().onRewardedVideoAdPlayClosed("p1", true, Info);
    Advance(1900ms);
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 0);
    Advance(100ms);
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 1);
    EXPECT_THAT(log.infos, Contains("[TakuAdBridge] Preloading rewarded ad after playback close."));

    // Ends the running load, which would otherwise hold back a further one and hide a reload that
    // was not called off.
    Sdk().onRewardedVideoAdLoaded("p1");
    Sdk().onRewardedVideoAdPlayClosed("p1", true, Info);  // a stray close schedules a reload of its own
    StartShow();
    Sdk().onRewardedVideoAdPlayClosed("p1", true, Info);
    Advance(1s);
    StartShow();  // within the two seconds
    Advance(1500ms);
    EXPECT_EQ(sdk.CountOf("LoadRewardedAd"), 1);
}

TEST_F(Bridge, CallbacksFromAnotherThreadChangeNothingUntilTheMainThreadRunsThem) {
    InitializeSdk();
    StartShow();
    sdk.ReportFromAnotherThread([](RewardedVideoListener& listener) {
        listener.onRewardedVideoAdPlayStart("p1", std::nullopt);
        listener.onRewardedVideoAdPlayEnd("p1", std::nullopt);
        listener.onReward("p1", std::nullopt);
        listener.onRewardedVideoAdPlayClosed("p1", false, std::nullopt);
    });
    // The start of playback is logged straight from the SDK's thread, whereas the reward has to
    // wait for Settle.
    EXPECT_THAT(log.infos, Contains("[TakuAdBridge] Rewarded play start: placement=p1, callback=null"));
    EXPECT_THAT(log.infos, testing::Not(Contains(HasSubstr("Reward granted"))));
    Settle();
    EXPECT_THAT(log.infos, Contains(HasSubstr("isReward=False rewardEvent=True playEnd=True finalReward=True")));
    // The first Settle works out the close; the outcome is required only after this second one.
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(Outcome(true, "")));
}

TEST_F(Bridge, ThePlaybackEndMayComeFromAnyThreadWhileShowsComeAndGo) {
    InitializeSdk();
    std::atomic<bool> done = false;
    // The listener is taken before the thread starts, so the loop reads no field of the scripted
    // SDK while the main thread uses it.
    std::thread sdkThread([&, listener = sdk.rewardedListener] {
        while (!done) {
            listener->onRewardedVideoAdPlayEnd("p1", std::nullopt);
            std::this_thread::yield();
        }
    });
    for (int show = 0; show < 50; ++show) {
        StartShow();
        Settle();
        Sdk().onRewardedVideoAdPlayClosed("p1", true, std::nullopt);
        Settle();
    }
    // The thread is stopped and joined before the last Settle, which then runs whatever it still
    // reported. Fifty shows must give exactly fifty outcomes, however the playback ends fell
    // between them.
    done = true;
    sdkThread.join();
    Settle();
    EXPECT_EQ(outcomes.size(), 50);
}

}  // namespace
}  // namespace zuvazoved::ads
