#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tap_compliance_flow.h"
#include "platform/tap_sdk_bridge.h"

namespace zuvazoved::platform {

using GateStateHandler = std::function<void(TapGateState state, TapRetryAction retryAction, std::string_view message)>;

/// From start-up to an account that may play: sign-in, then the compliance check. It retries nothing by itself and
/// logs nothing. Main thread only; the bridge must not answer once the flow is gone.
class TapLoginFlow {
public:
    explicit TapLoginFlow(ITapSdkBridge& sdkBridge) : bridge(sdkBridge) {}

    /// These two do nothing while either is under way.
    void BeginAsync();
    void LoginAsync();

    /// Does what `RetryAction` says.
    void RetryAsync();

    /// A success is ignored while nobody is signed in, so `Authorized` always comes with a current account.
    void HandleComplianceCallback(int code);

    TapGateState State() const { return state; }
    TapRetryAction RetryAction() const { return retryAction; }
    std::string_view Message() const { return message; }

    /// The account whose compliance check was started last.
    const std::optional<TapAccountIdentity>& CurrentAccount() const { return currentAccount; }

    /// Called inside each change. It must not destroy the flow.
    GateStateHandler StateChanged;

private:
    void OnCurrentAccountRead(const TapResult<std::optional<TapAccountIdentity>>& result);
    void LoginCoreAsync();
    void OnLoginEnded(const TapResult<TapAccountIdentity>& result);
    void StartCompliance(TapAccountIdentity account);
    void Logout();
    void OfferLogin(std::string_view reason);
    void SetState(TapGateState newState, TapRetryAction newRetryAction, std::string_view newMessage);

    ITapSdkBridge& bridge;
    bool busy = false;
    TapGateState state = TapGateState::Booting;
    TapRetryAction retryAction = TapRetryAction::None;
    std::string message;
    std::optional<TapAccountIdentity> currentAccount;
};

}  // namespace zuvazoved::platform
