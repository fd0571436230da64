/*
 * Checks the settings and hands them to the SDK, then passes account requests on to it, each
 * answer going through `CallSdk` and the bridge's own task scope.
 */
#include "platform/tap_sdk_bridge.h"

#include <stdexcept>

#include "platform/sdk_call.h"

namespace zuvazoved::platform {

void TapSdkBridge::Initialize(const TapSdkSettings& settings, ComplianceCallback complianceCallback) {
    if (!settings.IsValid()) {
        throw std::invalid_argument("TapTap SDK settings are incomplete.");
    }
    if (!complianceCallback) {
        throw std::invalid_argument("complianceCallback");
    }
    TapSdkOptions options{
        .clientId = settings.ClientId(),
        .clientToken = settings.ClientToken(),
        .region = TapRegion::China,
        .screenOrientation = 0,
#ifdef NDEBUG
        .enableLog = false,
#else
        .enableLog = true,
#endif
        .showSwitchAccount = false,
        .useAgeRange = false,
        .enableEvents = true,
        .channel = settings.AnalyticsChannel(),
    };
    // Both checks have passed by now, so bad arguments leave the SDK untouched.
    sdk.Initialize(options);
    sdk.RegisterComplianceCallback(std::move(complianceCallback));
}

void TapSdkBridge::GetCurrentAccountAsync(TapCallback<std::optional<TapAccountIdentity>> done) {
    // The SDK receives the `answer` that `CallSdk` supplies, never `done` itself.
    CallSdk(tasks, std::move(done), [&](auto answer) { sdk.GetCurrentAccount(std::move(answer)); });
}

void TapSdkBridge::LoginAsync(TapCallback<TapAccountIdentity> done) {
    CallSdk(tasks, std::move(done), [&](auto answer) { sdk.Login({"basic_info"}, std::move(answer)); });
}

void TapSdkBridge::Logout() {
    // If this throws, the analytics user is left as it was and the caller gets the exception.
    sdk.Logout();
    sdk.ClearAnalyticsUser();
}

}  // namespace zuvazoved::platform
