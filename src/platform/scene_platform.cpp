/*
 * Ties one scene to the SDK. Start initializes the bridge and then creates the sign-in flow, whose
 * states go to the scene's handler. Compliance verdicts are queued for the main thread before they
 * reach the flow. The leaderboard service is made on demand for the signed-in account and replaced
 * when another account asks for one.
 */
#include "platform/scene_platform.h"

#include <exception>
#include <utility>

#include "base/log.h"
#include "platform/tap_leaderboard_service.h"

namespace zuvazoved::platform {

ScenePlatform::ScenePlatform(TapSdk& tapSdk, TapSdkSettings platformSettings, FileStore& dataFiles,
                             engine::TaskScheduler& frameScheduler)
    : sdk(tapSdk),
      settings(std::move(platformSettings)),
      files(dataFiles),
      scheduler(frameScheduler),
      bridge(tapSdk, frameScheduler),
      tasks(frameScheduler) {}

bool ScenePlatform::Start(GateStateHandler onStateChanged) {
    try {
        bridge.Initialize(settings, QueueForMainThread());
        flow.emplace(bridge);
        // Must be set before BeginAsync, which reports its first state before it returns.
        flow->StateChanged = std::move(onStateChanged);
        flow->BeginAsync();
        return true;
    } catch (const std::exception& error) {
        // The type alone: a message from the SDK could quote the client token.
        LogError("[TapTap] SDK initialization failed: {}", TapFailure::From(error).typeName);
        // Without a flow, Retry does nothing and CurrentAccount is empty.
        flow.reset();
        return false;
    }
}

/// The SDK may call from any thread. The verdict waits for the next frame, and is dropped once this scene is gone.
ComplianceCallback ScenePlatform::QueueForMainThread() {
    return [poster = tasks.Poster(), this](int code, const std::string& /*extra*/) {
        poster.Post([this, code] {
            // The callback is handed over before the flow exists, and a failed start removes the
            // flow again, so a verdict can find none.
            if (flow) {
                flow->HandleComplianceCallback(code);
            }
        });
    };
}

void ScenePlatform::Retry() {
    if (flow) {
        flow->RetryAsync();
    }
}

std::optional<TapAccountIdentity> ScenePlatform::CurrentAccount() const {
    return flow ? flow->CurrentAccount() : std::nullopt;
}

std::shared_ptr<ITapLeaderboardService> ScenePlatform::LeaderboardService() {
    const std::optional<TapAccountIdentity> account = CurrentAccount();
    // With nobody signed in, as after a logout, the last account's service is still returned.
    if (!account || !account->IsValid() || !settings.HasLeaderboardConfiguration()) {
        return leaderboardService;
    }
    // Replacing the service only drops this reference; a caller that still holds the old one keeps
    // it alive.
    if (!leaderboardService || leaderboardServiceOpenId != account->OpenId) {
        leaderboardService = std::make_shared<TapLeaderboardService>(
            settings, account->OpenId, std::make_unique<TapLeaderboardApi>(sdk, scheduler), files,
            scheduler.GetClock());
        leaderboardServiceOpenId = account->OpenId;
    }
    return leaderboardService;
}

}  // namespace zuvazoved::platform
