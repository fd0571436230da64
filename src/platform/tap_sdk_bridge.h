#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task_scope.h"
#include "platform/tap_sdk.h"
#include "platform/tap_sdk_settings.h"

namespace zuvazoved::platform {

/// The two asynchronous operations answer on the main thread, and report a failure there. The others throw theirs.
class ITapSdkBridge {
public:
    virtual ~ITapSdkBridge() = default;

    virtual void GetCurrentAccountAsync(TapCallback<std::optional<TapAccountIdentity>> done) = 0;
    virtual void LoginAsync(TapCallback<TapAccountIdentity> done) = 0;
    virtual void StartCompliance(const std::string& openId) = 0;
    virtual void SetAnalyticsUser(const std::string& openId) = 0;
    virtual void Logout() = 0;
};

/// Once it is gone, no answer of the SDK reaches its callers.
class TapSdkBridge final : public ITapSdkBridge {
public:
    TapSdkBridge(TapSdk& tapSdk, engine::TaskScheduler& scheduler) : sdk(tapSdk), tasks(scheduler) {}

    /// `complianceCallback` is called on any thread. Throws `std::invalid_argument` for settings that are not valid
    /// or a missing callback, and whatever the SDK throws.
    void Initialize(const TapSdkSettings& settings, ComplianceCallback complianceCallback);

    void GetCurrentAccountAsync(TapCallback<std::optional<TapAccountIdentity>> done) override;
    void LoginAsync(TapCallback<TapAccountIdentity> done) override;
    void StartCompliance(const std::string& openId) override { sdk.StartCompliance(openId); }
    void SetAnalyticsUser(const std::string& openId) override { sdk.SetAnalyticsUser(openId); }
    void Logout() override;

private:
    TapSdk& sdk;
    engine::TaskScope tasks;
};

}  // namespace zuvazoved::platform
