/*
 * Drives the login flow through a scripted bridge and checks the states, messages, retry actions
 * and SDK calls that come out. The path runs from the account query, through a sign-in if no
 * account is held, to the analytics user and the start of the compliance check; the verdict then
 * enters through HandleComplianceCallback as a code. The bridge only stores the asynchronous
 * callbacks, so the test decides when and with what each is answered, and may do so only after the
 * flow has made the request.
 */
#include <functional>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "platform/tap_login_flow.h"

namespace zuvazoved::platform {
namespace {

using testing::ElementsAre;

/// Holds each asynchronous call until the test answers it, and records the others.
struct ScriptedBridge final : ITapSdkBridge {
    // Holds the callback of the latest request of its kind. Answering does not clear it; a new
    // request replaces it.
    TapCallback<std::optional<TapAccountIdentity>> accountQuery;
    TapCallback<TapAccountIdentity> signIn;
    std::vector<std::string> calls;
    // The calls that can fail are recorded before they throw, so a failed one still shows up in
    // calls.
    bool failLogout = false;
    bool failCompliance = false;

    void GetCurrentAccountAsync(TapCallback<std::optional<TapAccountIdentity>> done) override {
        calls.push_back("account");
        accountQuery = std::move(done);
    }
    void LoginAsync(TapCallback<TapAccountIdentity> done) override {
        calls.push_back("login");
        signIn = std::move(done);
    }
    void StartCompliance(const std::string& openId) override {
        calls.push_back("compliance " + openId);
        if (failCompliance) {
            throw std::runtime_error("compliance");
        }
    }
    void SetAnalyticsUser(const std::string& openId) override { calls.push_back("analytics " + openId); }
    void Logout() override {
        calls.push_back("logout");
        if (failLogout) {
            throw std::runtime_error("logout");
        }
    }
};

struct LoginFlow : testing::Test {
    LoginFlow() {
        flow.StateChanged = [this](TapGateState state, TapRetryAction, std::string_view message) {
            states.push_back(state);
            // The message arrives as a view, so it is copied here and stays readable after the
            // flow has moved on to another text.
            messages.emplace_back(message);
        };
    }

    void SignInAs(std::string openId) { bridge.signIn(TapAccountIdentity{openId, "玩家"}); }

    // The flow is built on the bridge, so the bridge has to be declared first.
    ScriptedBridge bridge;
    TapLoginFlow flow{bridge};
    std::vector<TapGateState> states;
    std::vector<std::string> messages;
};

using enum TapGateState;

TEST_F(LoginFlow, AnAccountHeldBySdkGoesStraightToTheCheck) {
    flow.BeginAsync();
    bridge.accountQuery(std::optional<TapAccountIdentity>(TapAccountIdentity{"held", "旧账号"}));
    EXPECT_THAT(states, ElementsAre(Booting, CheckingCompliance));
    EXPECT_THAT(bridge.calls, ElementsAre("account", "analytics held", "compliance held"));

    // 500 is the code that lets the player in, and it leaves no message behind.
    flow.HandleComplianceCallback(500);
    EXPECT_EQ(flow.State(), Authorized);
    EXPECT_EQ(flow.Message(), "");
}

TEST_F(LoginFlow, SignsInWhenThereIsNoAccountAndIgnoresStartsWhileBusy) {
    flow.BeginAsync();
    bridge.accountQuery(std::optional<TapAccountIdentity>{});
    // Both starts come while the sign-in is open. If either got through, calls would hold a second
    // "account" or "login".
    flow.BeginAsync();
    flow.LoginAsync();
    EXPECT_THAT(bridge.calls, ElementsAre("account", "login"));
    EXPECT_THAT(states, ElementsAre(Booting, Authenticating));

    SignInAs("p1");
    EXPECT_EQ(flow.State(), CheckingCompliance);
    ASSERT_TRUE(flow.CurrentAccount());
    EXPECT_EQ(flow.CurrentAccount()->OpenId, "p1");
}

TEST_F(LoginFlow, TurnsEverySignInFailureIntoALoginRetry) {
    struct Case {
        TapResult<TapAccountIdentity> answer;
        std::string_view message;
    };
    // The last case is a success in form only: an id of a single space counts as no id, and it
    // gets a message of its own.
    const Case cases[] = {
        {TapFailure::Cancelled(), "登录已取消，请重新登录"},
        {TapFailure{.typeName = "Timeout"}, "TapTap 登录失败，请重新登录"},
        {TapAccountIdentity{" ", "无名"}, "登录结果无效，请重新登录"},
    };
    for (const Case& expected : cases) {
        // A sign-in may start from RetryableError, so the cases can run one after another on the
        // same flow.
        flow.LoginAsync();
        bridge.signIn(expected.answer);
        EXPECT_EQ(flow.State(), RetryableError);
        EXPECT_EQ(flow.RetryAction(), TapRetryAction::Login);
        EXPECT_EQ(flow.Message(), expected.message);
    }
    // The retry signs in again.
    flow.RetryAsync();
    EXPECT_EQ(flow.State(), Authenticating);
}

TEST_F(LoginFlow, AnUnreadableAccountOffersALogin) {
    flow.BeginAsync();
    // A query that fails is not taken for an empty account: the flow stops and offers a login
    // instead of starting one by itself.
    bridge.accountQuery(TapFailure{.typeName = "IOException"});
    EXPECT_EQ(flow.State(), RetryableError);
    EXPECT_EQ(flow.RetryAction(), TapRetryAction::Login);
    EXPECT_EQ(flow.Message(), "无法读取登录状态，请重试");
}

TEST_F(LoginFlow, SetsTheAnalyticsUserOnlyForANewAccount) {
    flow.LoginAsync();
    SignInAs("p1");
    // 9002 keeps p1 signed in, so the retry only starts the check again. That is why "compliance
    // p1" appears twice in calls but "analytics p1" once.
    flow.HandleComplianceCallback(9002);
    EXPECT_EQ(flow.RetryAction(), TapRetryAction::Compliance);
    flow.RetryAsync();
    // The check of p1 is open again here, and unlike an open sign-in it does not hold back a new
    // login.
    flow.LoginAsync();
    SignInAs("p2");
    EXPECT_THAT(bridge.calls, ElementsAre("login", "analytics p1", "compliance p1", "compliance p1", "login",
                                          "analytics p2", "compliance p2"));
}

TEST_F(LoginFlow, AComplianceStartThatFailsCanBeRetried) {
    bridge.failCompliance = true;
    flow.LoginAsync();
    // The exception from StartCompliance stays inside the flow and comes out as a state. The
    // account is kept, so the retry needs no new sign-in.
    SignInAs("p1");
    EXPECT_EQ(flow.State(), RetryableError);
    EXPECT_EQ(flow.RetryAction(), TapRetryAction::Compliance);
    EXPECT_EQ(flow.Message(), "无法启动合规认证，请重试");

    bridge.failCompliance = false;
    flow.RetryAsync();
    EXPECT_EQ(flow.State(), CheckingCompliance);
}

TEST_F(LoginFlow, ALogoutVerdictEndsTheAccountEvenWhenTheLogoutFails) {
    bridge.failLogout = true;
    flow.LoginAsync();
    SignInAs("p1");
    // The bridge throws on logout, yet the account is dropped and the flow still reaches
    // NeedsLogin.
    flow.HandleComplianceCallback(1000);
    EXPECT_EQ(flow.State(), NeedsLogin);
    EXPECT_EQ(flow.Message(), "登录状态已失效，请重新登录");
    EXPECT_FALSE(flow.CurrentAccount());

    // A compliance retry now has nobody to check, and the view stays.
    const auto before = states.size();
    // The one state added is the RetryableError of this verdict; RetryAsync adds none.
    flow.HandleComplianceCallback(1200);
    flow.RetryAsync();
    EXPECT_EQ(states.size(), before + 1);
    EXPECT_EQ(flow.State(), RetryableError);
}

TEST_F(LoginFlow, ASuccessForNobodyIsIgnored) {
    flow.LoginAsync();
    SignInAs("p1");
    flow.HandleComplianceCallback(1001);
    // After 1001 nobody is signed in. If the flow did not look for an account first, this late
    // success would turn NeedsLogin into Authorized.
    flow.HandleComplianceCallback(500);
    EXPECT_EQ(flow.State(), NeedsLogin);
}

TEST_F(LoginFlow, AVerdictDuringSignInShowsAtOnceAndTheSignInHasTheLastWord) {
    flow.LoginAsync();
    // The verdict shows Blocked but does not cancel the open sign-in, whose answer then moves the
    // flow on to a new check.
    flow.HandleComplianceCallback(1050);
    EXPECT_EQ(flow.State(), Blocked);
    SignInAs("p1");
    EXPECT_EQ(flow.State(), CheckingCompliance);
}

}  // namespace
}  // namespace zuvazoved::platform
