#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_bridge_registry.h"
#include "ads/ad_sdk.h"
#include "engine/tasks/task_scope.h"

namespace zuvazoved::ads {

/// The one object that talks to the ad SDK. It brings the SDK's callbacks to the main thread, keeps loads from
/// overlapping, and makes one outcome of whatever the SDK reports about a show. Main thread only.
class TakuAdBridge {
public:
    TakuAdBridge(AdSdk& adSdk, engine::TaskScheduler& scheduler);

    /// Callers that come while the SDK is starting all hear the same answer.
    void Initialize(const std::string& appId, const std::string& appKey, bool verboseLog, AdInitCallback completed);

    /// Before the SDK has started, the load waits for it.
    void LoadRewarded(const std::string& placementId);

    /// False for any placement but the one last loaded or shown.
    bool IsReady(const std::string& placementId);

    /// A refusal is reported inside the call. The outcome of a show comes in a later frame, if the SDK ever gives one.
    void ShowRewarded(const std::string& placementId, const std::string& scene, RewardedCallback completed);

    void HideBanner() {}

    LoadFailureHandler RewardedLoadFailed;

private:
    friend class TakuAdListener;

    /// What is known of the show in progress.
    struct RewardedShow {
        RewardedCallback rewardedCompleted;
        bool rewardedGranted = false;
        bool rewardedPlayedToEnd = false;
        bool rewardedCloseReceived = false;
    };

    void HandleInitSuccess();
    void HandleInitFailure(const std::string& message);
    void CompleteInitialization(bool initialized, const std::string& error);
    std::string WithoutAppKey(const std::string& message) const;

    void HandleRewardedLoaded(const std::string& placementId);
    void HandleRewardedLoadFailure(const std::string& placementId, const std::string& code, const std::string& message);

    void StartShow(const std::string& placementId, const std::string& scene, const RewardedCallback& completed);
    void HandleRewardedPlayEnd() { show.rewardedPlayedToEnd = true; }
    void HandleRewardedPlayFailure(const std::string& placementId, const std::string& code, const std::string& message);
    void HandleRewardedClosed(const std::string& placementId, bool isReward, const AdCallbackInfo& info);
    void HandleRewardGranted(const std::string& placementId, const AdCallbackInfo& info);
    void WaitForLateRewardCallback(const std::string& placementId);
    void CompleteRewarded(bool rewarded, const std::string& error);
    void CompleteRewardedAndReload(const std::string& placementId, bool rewarded, const std::string& error);
    void ReloadRewardedAfterDelay(const std::string& placementId);

    /// Runs `action` after the delay, unless a show has started or ended meanwhile.
    void AfterUnlessOutdated(engine::Duration delay, engine::Action action);

    AdSdk& sdk;
    std::shared_ptr<AdInitListener> initListener;
    std::string secretAppKey;
    std::vector<AdInitCallback> initializationCompleted;
    bool sdkInitialized = false;
    bool sdkInitializing = false;

    std::string rewardedPlacementId;
    bool pendingRewardedLoad = false;
    bool rewardedLoadInProgress = false;

    RewardedShow show;
    unsigned rewardedSessionVersion = 0;

    engine::TaskScope tasks;
};

/// Enters a bridge to `sdk` under the name that the default settings ask for.
void RegisterTakuAdBridge(AdBridgeRegistry& registry, AdSdk& sdk, engine::TaskScheduler& scheduler);

}  // namespace zuvazoved::ads
