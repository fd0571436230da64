#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ads/ad_sdk.h"
#include "ads/local/local_ad_screen.h"
#include "engine/tasks/task_scope.h"
#include "engine/tasks/worker_thread.h"

namespace zuvazoved::ads {

/// An ad network that needs no network. Its one ad is a countdown: watched to the end it rewards and closes itself,
/// closed early it does not reward. Like a real SDK it answers from a thread of its own.
class LocalAdSdk final : public AdSdk {
public:
    static constexpr int AdLengthSeconds = 5;

    LocalAdSdk(engine::TaskScheduler& scheduler, engine::Pace pace)
        : worker(scheduler.GetClock(), pace), tasks(scheduler) {}

    /// Pass null before the screen is destroyed. An ad that is playing then counts as closed early, and the old
    /// screen is not called again. Without a screen every show fails.
    void SetScreen(LocalAdScreen* adScreen);

    /// At `Pace::Lockstep` the answers come only inside this call.
    void DeliverDue() { worker.DeliverDue(); }

    void SetDebugLog(bool /*enabled*/) override {}
    void Initialize(const std::string& appId, const std::string& appKey,
                    std::shared_ptr<AdInitListener> initListener) override;

    void SetRewardedListener(std::shared_ptr<RewardedVideoListener> rewardedListener) override;
    bool HasRewardedAd(const std::string& /*placementId*/) override { return loaded; }
    void LoadRewardedAd(const std::string& placementId) override;
    void EnterScenario(const std::string& /*placementId*/, const std::string& /*scene*/) override {}
    void ShowRewardedAd(const std::string& placementId) override;

private:
    engine::Wait CountDown();
    void EndPlayback(bool watchedToEnd);

    /// Runs `report` on the worker thread.
    void Notify(std::function<void(RewardedVideoListener& listener)> report);

    std::shared_ptr<RewardedVideoListener> listener;
    LocalAdScreen* screen = nullptr;
    std::atomic<bool> loaded = false;

    std::string playingPlacementId;
    int secondsLeft = 0;
    engine::TaskHandle countdown;

    engine::WorkerThread worker;
    engine::TaskScope tasks;
};

}  // namespace zuvazoved::ads
