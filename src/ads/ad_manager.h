#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/ad_provider.h"
#include "ads/retry_backoff.h"
#include "ads/rewarded_allowance.h"
#include "engine/tasks/task_scope.h"

namespace zuvazoved::ads {

/// Keeps a rewarded ad preloaded and runs each request to exactly one result. One serves the whole process, across
/// scene reloads, so a callback that refers to a scene must be guarded. Main thread only; all waits are real time.
class AdManager {
public:
    /// Makes the first attempt to initialise the provider. Without `authoredSettings` the defaults hold.
    AdManager(std::unique_ptr<IAdProvider> adProvider, std::optional<AdSettings> authoredSettings,
              Preferences& preferences, engine::TaskScheduler& scheduler);

    /// Does nothing while an attempt is running, after one has succeeded, or before a failed one's wait is over.
    void Initialize(const std::optional<AdSettings>& overrideSettings = std::nullopt);

    /// A rewarded load also starts the loop that keeps one loaded from then on.
    void Load(AdPlacement placement);

    bool IsReady(AdPlacement placement);

    /// `completed`, when given, runs exactly once, possibly inside this call.
    void Show(AdPlacement placement, std::string scene, AdShowCallback completed);
    void ShowRewarded(std::string scene, std::function<void(bool rewardGranted)> completed);

    /// Counts one view and starts the cooldown. Nothing else does: call it once the reward has been applied.
    void ConfirmRewardedRewardGranted() { allowance.RecordRewardedAdWatched(); }

    bool IsRewardedAdPresentationInProgress() const { return presentingAd; }
    float GetRewardedCooldownRemainingSeconds() const { return allowance.GetRewardedCooldownRemainingSeconds(); }
    int GetRewardedAdsWatchedToday() { return allowance.GetRewardedAdsWatchedToday(); }

    void HideBanner();

private:
    struct Request {
        AdPlacement placement;
        std::string scene;
        AdShowCallback completed;
        engine::Duration readinessDeadline{};
        engine::Duration nextReadyCheckTime{};
        engine::Duration nextLoadAttemptTime{};
    };

    bool IsProviderInitialized() const;
    void OnProviderInitialized(bool success, const std::string& message);
    void ScheduleInitializationRetry();
    engine::Duration GetInitializationRetryWait() const;

    void EnsureRewardedPreloadLoop();
    engine::Wait RewardedPreloadLoop();
    void TryLoadPlacement(AdPlacement placement);
    void OnProviderLoadFailed(AdPlacement placement);
    engine::Duration GetRewardedLoadRetryWait() const;

    /// A query that throws is logged as `what` and means no.
    bool AskIsReady(AdPlacement placement, std::string_view what);

    std::optional<AdShowResult> FindRefusal(AdPlacement placement);
    void LoadThenShowWhenReady();
    engine::Wait CheckReadiness();
    bool IsReadyCheckDue(engine::Duration now) const;
    engine::Wait WaitForNextReadinessPass();
    void ShowWithTimeout();
    void FinishShow(const std::optional<AdShowResult>& answer);
    engine::Duration ShowTimeout() const;

    /// Makes way for the next request, and returns who is waiting for this one's result.
    AdShowCallback EndRequest();

    const std::optional<AdSettings> authored;
    AdSettings settings;
    std::unique_ptr<IAdProvider> provider;
    RewardedAllowance allowance;

    RetryBackoff initializationRetry;
    RetryBackoff rewardedLoadRetry;
    bool initializing = false;
    bool preloadLoopStarted = false;

    std::optional<Request> request;
    bool presentingAd = false;

    engine::TaskScope tasks;
};

}  // namespace zuvazoved::ads
