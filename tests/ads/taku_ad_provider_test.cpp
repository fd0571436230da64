/*
 * Checks how TakuAdProvider finds a bridge by name, drives it through a set of functions and turns
 * its answers into AdShowResult values. The registry maps a name to a factory, and the factory's
 * AdBridgeOperations may lack functions or hold ones that throw; either must end as a failure and
 * not as an exception. On a first Initialize the provider subscribes to load failures, starts the
 * bridge and then asks for an ad. FakeBridge answers inside each call, so results can be checked
 * straight away without a scheduler.
 */
#include "ads/taku_ad_provider.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "support/base/captured_log.h"

namespace zuvazoved::ads {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A bridge of lambdas that notes each call.
struct FakeBridge {
    // The functions hold a pointer to this bridge, so it must stay in place for as long as a
    // provider may call them. They read the answer fields at each call, which lets a test change
    // them between shows.
    AdBridgeOperations Operations() {
        return {
            .SubscribeToRewardedLoadFailed =
                [this](LoadFailureHandler handler) {
                    calls.push_back("Subscribe");
                    loadFailed = std::move(handler);
                },
            .Initialize =
                [this](const std::string& appId, const std::string&, bool verbose, AdInitCallback completed) {
                    calls.push_back("Initialize(" + appId + (verbose ? ", verbose)" : ")"));
                    // Answers before it returns, so the provider's preload has already happened
                    // when Initialize comes back.
                    completed(initSucceeds, initSucceeds ? "" : "refused");
                },
            .LoadRewarded = [this](const std::string& id) { calls.push_back("LoadRewarded(" + id + ")"); },
            .IsReady = [this](const std::string&) { return ready; },
            .ShowRewarded =
                [this](const std::string& id, const std::string& scene, RewardedCallback completed) {
                    calls.push_back("ShowRewarded(" + id + ", " + scene + ")");
                    completed(showRewarded, showError);
                },
            .HideBanner = [this] { calls.push_back("HideBanner"); },
        };
    }

    std::vector<std::string> calls;
    // The handler the provider subscribed with; a test calls it to play a failed load.
    LoadFailureHandler loadFailed;
    bool initSucceeds = true;
    bool ready = false;
    bool showRewarded = true;
    std::string showError;
};

struct Provider : testing::Test {
    Provider() {
        provider.LoadFailed = [this](AdPlacement placement) { failedLoads.push_back(placement); };
    }

    AdBridgeRegistry Registry() {
        // Setting made inside the factory shows whether the provider ever asked for the bridge.
        return {{"TakuAdBridge", [this] { return made = true, bridge.Operations(); }}};
    }

    void Initialize(const AdSettings& settings = {}) {
        provider.Initialize(
            settings, [this](bool success, const std::string& message) { initAnswers.emplace_back(success, message); });
    }

    AdShowResult ShowAnd(AdPlacement placement = AdPlacement::RewardedVideo) {
        // Collects the answers in a local list, so the callback must run before Show returns.
        // Exactly one is expected; the fallback below keeps a missing one from reading an empty
        // list after the check has failed.
        std::vector<AdShowResult> results;
        provider.Show(placement, "revive", [&](const AdShowResult& result) { results.push_back(result); });
        EXPECT_EQ(results.size(), 1);
        return results.empty() ? AdShowResult{} : results.front();
    }

    const std::string placementId{AdCodeConfig::TakuAndroidRewardedPlacementId};
    test::CapturedLog log;
    FakeBridge bridge;
    bool made = false;
    // Declared after the bridge and the made flag its factory refers to, so that it is destroyed
    // before them.
    TakuAdProvider provider{Registry()};
    std::vector<std::pair<bool, std::string>> initAnswers;
    std::vector<AdPlacement> failedLoads;
};

TEST_F(Provider, FindsTheBridgeByNameInitialisesItAndPreloadsOnce) {
    Initialize();
    EXPECT_TRUE(provider.IsInitialized());
    EXPECT_THAT(initAnswers, ElementsAre(std::pair(true, std::string())));
    // The subscription comes first, so a load that fails during the start is not missed.
    EXPECT_THAT(bridge.calls,
                ElementsAre("Subscribe", "Initialize(" + std::string(AdCodeConfig::TakuAndroidAppId) + ", verbose)",
                            "LoadRewarded(" + placementId + ")"));
    bridge.calls.clear();
    // Starting again repeats the start and the load but not the subscription, which would report
    // each failure twice.
    Initialize();
    EXPECT_THAT(bridge.calls, ElementsAre(testing::StartsWith("Initialize"), testing::StartsWith("LoadRewarded")));
}

TEST_F(Provider, AnUnknownBridgeNameFailsWithoutTouchingAnyBridge) {
    AdSettings settings;
    settings.takuBridgeTypeName = "NoSuchBridge";
    Initialize(settings);
    EXPECT_THAT(initAnswers, ElementsAre(std::pair(false, std::string("Bridge type not found: NoSuchBridge"))));
    // The name is looked up before any factory runs.
    EXPECT_FALSE(made);
    EXPECT_FALSE(provider.IsInitialized());
}

TEST_F(Provider, AMissingOrThrowingBridgeGivesFailuresNeverExceptions) {
    // All functions are empty here. Initialize and Show name the missing one in their answer,
    // IsReady says no, and Load and HideBanner just return.
    TakuAdProvider bare({{"TakuAdBridge", [] { return AdBridgeOperations{}; }}});
    bare.Initialize({},
                    [this](bool success, const std::string& message) { initAnswers.emplace_back(success, message); });
    EXPECT_THAT(initAnswers, ElementsAre(std::pair(false, std::string("Taku bridge method missing: Initialize"))));
    EXPECT_FALSE(bare.IsReady(AdPlacement::RewardedVideo));
    bare.Load(AdPlacement::RewardedVideo);
    bare.HideBanner();
    std::vector<AdShowResult> results;
    bare.Show(AdPlacement::RewardedVideo, "s", [&](const AdShowResult& result) { results.push_back(result); });
    EXPECT_THAT(results, ElementsAre(AdShowResult::Failed("Taku bridge method missing: ShowRewarded")));

    // IsReady throws by itself below, because it has to give a bool and this helper returns
    // nothing.
    const auto broken = [] { throw std::runtime_error("bridge broke"); };
    TakuAdProvider throwing({{"TakuAdBridge", [&] {
                                  return AdBridgeOperations{
                                      .Initialize = [&](auto&&...) { broken(); },
                                      .LoadRewarded = [&](auto&&...) { broken(); },
                                      .IsReady = [&](auto&&...) -> bool { throw std::runtime_error("bridge broke"); },
                                      .ShowRewarded = [&](auto&&...) { broken(); },
                                  };
                              }}});
    initAnswers.clear();
    throwing.Initialize(
        {}, [this](bool success, const std::string& message) { initAnswers.emplace_back(success, message); });
    // The caller gets the same text as for a missing function; what the exception said is found
    // only in the log.
    EXPECT_THAT(initAnswers, ElementsAre(std::pair(false, std::string("Taku bridge method missing: Initialize"))));
    EXPECT_FALSE(throwing.IsReady(AdPlacement::RewardedVideo));
    results.clear();
    throwing.Show(AdPlacement::RewardedVideo, "s", [&](const AdShowResult& result) { results.push_back(result); });
    EXPECT_THAT(results, ElementsAre(AdShowResult::Failed("Taku bridge method missing: ShowRewarded")));
    EXPECT_THAT(log.warnings, Contains("[TakuAdProvider] Initialize failed: bridge broke"));
    EXPECT_THAT(log.warnings, Contains("[TakuAdProvider] ShowRewarded failed: bridge broke"));
}

TEST_F(Provider, ServesRewardedVideoOnlyAndMapsTheBridgesOutcome) {
    Initialize();
    // Refused by the provider itself, so no show reaches the bridge, as the check on its calls
    // confirms.
    EXPECT_EQ(ShowAnd(AdPlacement::Banner), AdShowResult::Unavailable("Taku provider only supports rewarded video."));
    EXPECT_EQ(ShowAnd(AdPlacement::Interstitial),
              AdShowResult::Unavailable("Taku provider only supports rewarded video."));
    EXPECT_THAT(bridge.calls, testing::Not(Contains(testing::StartsWith("ShowRewarded"))));

    // The error text is looked at before the reward flag: with "network lost" the show has failed
    // even if the flag says rewarded. Only without an error does the flag decide between completed
    // and skipped.
    const struct {
        bool rewarded;
        std::string error;
        AdShowResult expected;
    } cases[] = {
        {true, "", AdShowResult::Completed()},
        {false, "", AdShowResult::Skipped()},
        {true, "network lost", AdShowResult::Failed("network lost")},
        {false, "network lost", AdShowResult::Failed("network lost")},
    };
    for (const auto& [rewarded, error, expected] : cases) {
        bridge.showRewarded = rewarded;
        bridge.showError = error;
        EXPECT_EQ(ShowAnd(), expected);
    }
    EXPECT_THAT(bridge.calls, Contains("ShowRewarded(" + placementId + ", revive)"));
}

TEST_F(Provider, AsksTheBridgeOnlyAboutTheRewardedPlacement) {
    Initialize();
    bridge.ready = true;
    EXPECT_TRUE(provider.IsReady(AdPlacement::RewardedVideo));
    // The bridge would say yes to any question, so the provider must have answered for the banner
    // itself.
    EXPECT_FALSE(provider.IsReady(AdPlacement::Banner));
    // Cleared so that the exact list below holds only the calls made from here on. The
    // interstitial load leaves no trace in it.
    bridge.calls.clear();
    provider.Load(AdPlacement::Interstitial);
    provider.Load(AdPlacement::RewardedVideo);
    provider.HideBanner();
    EXPECT_THAT(bridge.calls, ElementsAre("LoadRewarded(" + placementId + ")", "HideBanner"));
}

// The subscription outlives a refused start: the second Initialize does not make another, and
// failures are passed on although the provider is not initialised. The placement id is only
// logged, so even "other" is reported as rewarded video.
TEST_F(Provider, ALoadFailureOfAnyPlacementIsReportedAsRewardedAndSubscribedOnce) {
    bridge.initSucceeds = false;
    Initialize();
    Initialize();
    EXPECT_EQ(std::ranges::count(bridge.calls, "Subscribe"), 1);
    EXPECT_FALSE(provider.IsInitialized());

    bridge.loadFailed("other", "2001", "no fill");
    EXPECT_THAT(failedLoads, ElementsAre(AdPlacement::RewardedVideo));
    EXPECT_THAT(log.warnings, ElementsAre("[TakuAdProvider] Rewarded load failed; retry is scheduled. "
                                          "placement=other code=2001 message=no fill"));
}

// Unlike a refused start, a subscription that throws must not count as made, or load failures
// would never be heard. The first Initialize therefore stops before starting the bridge and
// answers with the exception's text, and the second subscribes again and goes through.
TEST_F(Provider, ASubscriptionThatThrowsFailsTheInitialisationAndIsMadeAtTheNextOne) {
    int subscriptions = 0;
    int initializations = 0;
    LoadFailureHandler subscribed;
    TakuAdProvider flaky({{"TakuAdBridge", [&] {
                               return AdBridgeOperations{
                                   .SubscribeToRewardedLoadFailed =
                                       [&](LoadFailureHandler handler) {
                                           // Throws on the first try only, before the handler is
                                           // stored.
                                           if (++subscriptions == 1) {
                                               throw std::runtime_error("not yet");
                                           }
                                           subscribed = std::move(handler);
                                       },
                                   .Initialize =
                                       [&](const std::string&, const std::string&, bool, AdInitCallback completed) {
                                           ++initializations;
                                           completed(true, "");
                                       },
                               };
                           }}});
    flaky.LoadFailed = [this](AdPlacement placement) { failedLoads.push_back(placement); };
    const auto note = [this](bool success, const std::string& message) { initAnswers.emplace_back(success, message); };

    flaky.Initialize({}, note);
    EXPECT_THAT(initAnswers, ElementsAre(std::pair(false, std::string("not yet"))));
    EXPECT_FALSE(flaky.IsInitialized());
    EXPECT_EQ(initializations, 0);

    flaky.Initialize({}, note);
    EXPECT_TRUE(flaky.IsInitialized());
    // ASSERT ends the test here, since calling an empty function on the next line would throw.
    ASSERT_TRUE(subscribed);
    // Shows that the handler of the second try is really connected to LoadFailed.
    subscribed("p", "2001", "no fill");
    EXPECT_THAT(failedLoads, ElementsAre(AdPlacement::RewardedVideo));
}

}  // namespace
}  // namespace zuvazoved::ads
