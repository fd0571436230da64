/*
 * Leads the player from reading the current account, through a login if there is none, to the
 * compliance check, and reports each step through SetState. `busy` covers the reading and the
 * login, so BeginAsync and LoginAsync do nothing during either. The verdict arrives separately in
 * HandleComplianceCallback. The retry action stored with the latest state decides what RetryAsync
 * does.
 */
#include "platform/tap_login_flow.h"

#include <exception>
#include <utility>

namespace zuvazoved::platform {
namespace {

constexpr std::string_view UnreadableAccountMessage = "无法读取登录状态，请重试";

}  // namespace

void TapLoginFlow::BeginAsync() {
    if (busy) {
        return;
    }
    busy = true;
    SetState(TapGateState::Booting, TapRetryAction::None, "正在检查登录状态");
    try {
        bridge.GetCurrentAccountAsync([this](const auto& result) { OnCurrentAccountRead(result); });
    } catch (const std::exception&) {
        // Cleared before the state is reported: a handler that retries at once would otherwise be
        // turned away by LoginAsync.
        busy = false;
        OfferLogin(UnreadableAccountMessage);
    }
}

void TapLoginFlow::OnCurrentAccountRead(const TapResult<std::optional<TapAccountIdentity>>& result) {
    if (result.failure) {
        busy = false;
        OfferLogin(UnreadableAccountMessage);
    } else if (result.value && result.value->IsValid()) {
        busy = false;
        StartCompliance(*result.value);
    } else {
        // No usable account is no error, so the login starts without asking the player. `busy`
        // stays set until it ends.
        LoginCoreAsync();
    }
}

void TapLoginFlow::LoginAsync() {
    if (busy) {
        return;
    }
    busy = true;
    LoginCoreAsync();
}

/// Ends by clearing `busy`, whichever way the sign-in goes.
void TapLoginFlow::LoginCoreAsync() {
    SetState(TapGateState::Authenticating, TapRetryAction::None, "正在登录 TapTap");
    try {
        bridge.LoginAsync([this](const auto& result) { OnLoginEnded(result); });
    } catch (const std::exception&) {
        busy = false;
        OfferLogin("TapTap 登录失败，请重新登录");
    }
}

void TapLoginFlow::OnLoginEnded(const TapResult<TapAccountIdentity>& result) {
    busy = false;
    if (result.failure) {
        OfferLogin(result.failure->cancelled ? "登录已取消，请重新登录" : "TapTap 登录失败，请重新登录");
    } else if (!result.value.IsValid()) {
        OfferLogin("登录结果无效，请重新登录");
    } else {
        StartCompliance(result.value);
    }
}

// Taken by value because RetryAsync passes the content of `currentAccount`, which is assigned here
// and may be reset by a logout.
void TapLoginFlow::StartCompliance(TapAccountIdentity account) {
    // Compared before the member is overwritten. A repeated check for the same open id does not
    // set the analytics user again.
    const bool sameAccount = currentAccount && currentAccount->OpenId == account.OpenId;
    currentAccount = account;
    SetState(TapGateState::CheckingCompliance, TapRetryAction::None, "正在进行实名认证与防沉迷检查");
    try {
        if (!sameAccount) {
            bridge.SetAnalyticsUser(account.OpenId);
        }
        bridge.StartCompliance(account.OpenId);
    } catch (const std::exception&) {
        // Covers only a check that could not be started; the retry then repeats it for the same
        // account.
        SetState(TapGateState::RetryableError, TapRetryAction::Compliance, "无法启动合规认证，请重试");
    }
}

void TapLoginFlow::HandleComplianceCallback(int code) {
    const TapComplianceDecision decision = TapComplianceFlow::FromCallback(code);
    // A success that comes after the service asked for a new sign-in names nobody: playing on would use files that
    // belong to no account.
    if (decision.State == TapGateState::Authorized && !(currentAccount && currentAccount->IsValid())) {
        return;
    }
    // The logout comes before the state change, so the handler already finds no current account.
    // Code 1000, for example, clears the account and then reports NeedsLogin with Login as the
    // retry.
    if (decision.ShouldLogout) {
        Logout();
    }
    SetState(decision.State, decision.RetryAction, decision.Message);
}

void TapLoginFlow::Logout() {
    try {
        bridge.Logout();
    } catch (const std::exception&) {
        // The account ends for this flow all the same: the next retry signs in from scratch.
    }
    currentAccount.reset();
}

void TapLoginFlow::RetryAsync() {
    switch (retryAction) {
        case TapRetryAction::Login:
            LoginAsync();
            break;
        case TapRetryAction::Compliance:
            // A compliance retry needs an account to check; without one it does nothing.
            if (currentAccount && currentAccount->IsValid()) {
                StartCompliance(*currentAccount);
            }
            break;
        case TapRetryAction::None:
            break;
    }
}

void TapLoginFlow::OfferLogin(std::string_view reason) {
    SetState(TapGateState::RetryableError, TapRetryAction::Login, reason);
}

void TapLoginFlow::SetState(TapGateState newState, TapRetryAction newRetryAction, std::string_view newMessage) {
    // All three members are set before the handler runs, so a retry from inside it acts on the new
    // state.
    state = newState;
    retryAction = newRetryAction;
    message = newMessage;
    if (StateChanged) {
        StateChanged(state, retryAction, message);
    }
}

}  // namespace zuvazoved::platform
