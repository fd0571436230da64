#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task_scope.h"
#include "platform/leaderboard_service.h"
#include "platform/tap_login_flow.h"
#include "platform/tap_sdk_bridge.h"

namespace zuvazoved::platform {

/// One scene's dealings with the platform: what its gate stands on. Nothing that the SDK says later reaches a scene
/// that has destroyed it. Main thread only.
class ScenePlatform {
public:
    /// Touches neither the SDK nor the files. All three references must outlive it and its leaderboard service.
    ScenePlatform(TapSdk& tapSdk, TapSdkSettings platformSettings, FileStore& dataFiles,
                  engine::TaskScheduler& frameScheduler);

    /// Starts the SDK and the sign-in. `onStateChanged` hears every state, the first inside this call, and must not
    /// destroy this object. False, with an error in the log, when the SDK could not be started.
    bool Start(GateStateHandler onStateChanged);

    /// For the retry button.
    void Retry();

    /// There is one in every `Authorized` state.
    std::optional<TapAccountIdentity> CurrentAccount() const;

    /// That of the account signed in last, made when first asked for, which reads and may write that account's state
    /// file. Null until an account has signed in, and without both leaderboard ids.
    std::shared_ptr<ITapLeaderboardService> LeaderboardService();

private:
    ComplianceCallback QueueForMainThread();

    TapSdk& sdk;
    const TapSdkSettings settings;
    FileStore& files;
    engine::TaskScheduler& scheduler;

    TapSdkBridge bridge;
    std::optional<TapLoginFlow> flow;
    std::shared_ptr<ITapLeaderboardService> leaderboardService;
    std::string leaderboardServiceOpenId;

    engine::TaskScope tasks;
};

}  // namespace zuvazoved::platform
