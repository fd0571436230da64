/*
 * Checks how the bridge starts the SDK and signs out of it, and that bad input is refused before
 * the SDK sees a call. The recording SDK notes the order of the lifecycle calls and keeps the
 * options, scopes and verdict callback it was given, so a test can inspect them and play a verdict
 * back.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/tap_sdk_bridge.h"

namespace zuvazoved::platform {
namespace {

using testing::ElementsAre;

/// Records what the bridge asks of the SDK.
struct RecordingSdk final : TapSdk {
    // Login leaves only its scopes and no entry here, which is why "logout" follows "register"
    // directly in the list a test expects.
    std::vector<std::string> calls;
    // Empty until Initialize, which tells an SDK that was never started from one started with
    // default options.
    std::optional<TapSdkOptions> options;
    ComplianceCallback callback;
    std::vector<std::string> scopes;

    void Initialize(const TapSdkOptions& given) override {
        calls.emplace_back("initialize");
        options = given;
    }
    void RegisterComplianceCallback(ComplianceCallback given) override {
        calls.emplace_back("register");
        callback = std::move(given);
    }
    // Drops its callback, so a caller gets no answer; the score calls below do the same.
    void GetCurrentAccount(TapCallback<std::optional<TapAccountIdentity>>) override {}
    void Login(const std::vector<std::string>& given, TapCallback<TapAccountIdentity>) override { scopes = given; }
    void Logout() override { calls.emplace_back("logout"); }
    void StartCompliance(const std::string&) override {}
    void SetAnalyticsUser(const std::string&) override {}
    void ClearAnalyticsUser() override { calls.emplace_back("clear analytics user"); }
    void SubmitScores(const std::vector<TapScoreItem>&, TapCallback<TapSubmission>) override {}
    void LoadLeaderboardScores(const TapScoreQuery&, const std::string&, TapCallback<TapScorePage>) override {}
    void LoadCurrentPlayerLeaderboardScore(const TapScoreQuery&, TapCallback<std::optional<TapScore>>) override {}
};

struct SdkBridge : testing::Test {
    // Declared in order of need: the scheduler runs on the clock, and the bridge on the SDK and
    // the scheduler.
    ManualClock clock;
    engine::TaskScheduler scheduler{clock};
    RecordingSdk sdk;
    TapSdkBridge bridge{sdk, scheduler};
};

TEST_F(SdkBridge, StartsTheSdkWithTheTrimmedSettingsAndRegistersTheVerdicts) {
    TapSdkSettings settings;
    settings.clientId = " cid ";
    settings.clientToken = "\ttoken ";
    // Blank once trimmed, so the channel falls back to "TapTap"; a blank id or token is refused
    // instead.
    settings.analyticsChannel = " ";
    int verdict = 0;
    bridge.Initialize(settings, [&](int code, const std::string&) { verdict = code; });

    EXPECT_THAT(sdk.calls, ElementsAre("initialize", "register"));
    ASSERT_TRUE(sdk.options);
    EXPECT_EQ(sdk.options->clientId, "cid");
    EXPECT_EQ(sdk.options->clientToken, "token");
    EXPECT_EQ(sdk.options->region, TapRegion::China);
    EXPECT_EQ(sdk.options->screenOrientation, 0);
#ifdef NDEBUG
    // The expected value follows the NDEBUG of this build, so the log is on in debug builds and
    // off in release ones.
    EXPECT_FALSE(sdk.options->enableLog);
#else
    EXPECT_TRUE(sdk.options->enableLog);
#endif
    EXPECT_FALSE(sdk.options->showSwitchAccount);
    EXPECT_FALSE(sdk.options->useAgeRange);
    EXPECT_TRUE(sdk.options->enableEvents);
    EXPECT_EQ(sdk.options->channel, "TapTap");
    // Calls what the bridge registered. The code reaches the caller's callback at once, without a
    // run of the scheduler.
    sdk.callback(1050, "");
    EXPECT_EQ(verdict, 1050);

    bridge.LoginAsync([](const auto&) {});
    EXPECT_THAT(sdk.scopes, ElementsAre("basic_info"));
    // One logout of the bridge makes two calls on the SDK: the analytics user is cleared after the
    // account has gone.
    bridge.Logout();
    EXPECT_THAT(sdk.calls, ElementsAre("initialize", "register", "logout", "clear analytics user"));
}

TEST_F(SdkBridge, RefusesIncompleteSettingsOrNoCallbackWithoutTouchingTheSdk) {
    TapSdkSettings settings;
    settings.clientId = "cid";
    settings.clientToken = "  ";
    EXPECT_THROW(bridge.Initialize(settings, [](int, const std::string&) {}), std::invalid_argument);
    // With a good token the null callback is the only reason left to refuse.
    settings.clientToken = "token";
    EXPECT_THROW(bridge.Initialize(settings, nullptr), std::invalid_argument);
    // Neither attempt left a trace, so both checks come before Initialize and not between it and
    // the registration.
    EXPECT_TRUE(sdk.calls.empty());
}

}  // namespace
}  // namespace zuvazoved::platform
