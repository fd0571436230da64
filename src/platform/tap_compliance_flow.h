#pragma once

#include <string_view>

namespace zuvazoved::platform {

enum class TapGateState {
    Booting,
    NeedsLogin,
    Authenticating,
    CheckingCompliance,
    Authorized,
    RetryableError,
    Blocked,
    ConfigurationError,  ///< The gate's own; the sign-in flow never enters it.
};

enum class TapRetryAction { None, Login, Compliance };

struct TapComplianceDecision {
    TapGateState State = TapGateState::Blocked;
    TapRetryAction RetryAction = TapRetryAction::None;
    bool ShouldLogout = false;
    bool ShouldPauseGameplay = true;
    std::string_view Message;
};

struct TapComplianceFlow {
    static constexpr int AuthorizedCode = 500;

    /// A code that we do not know blocks play.
    static TapComplianceDecision FromCallback(int code);
};

}  // namespace zuvazoved::platform
