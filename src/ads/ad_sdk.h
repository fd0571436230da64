#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zuvazoved::ads {

/// Where an ad came from. For the log only.
struct AdSource {
    std::string networkName;
    int networkFirmId = 0;
    std::string adSourceId;
    int adSourceIndex = 0;
    std::string networkPlacementId;
};

using AdCallbackInfo = std::optional<AdSource>;

/// Hears one answer for each initialisation, on any thread. The listeners keep the network's spelling of names.
class AdInitListener {
public:
    virtual ~AdInitListener() = default;

    virtual void initSuccess() = 0;
    virtual void initFail(const std::string& message) = 0;
};

/// Called on any thread. The events of one show come in any order, and some come twice or never.
/// Each begins with the placement's id.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;

    virtual void onRewardedVideoAdLoaded(const std::string& id) = 0;
    virtual void onRewardedVideoAdLoadFail(const std::string& id, const std::string& code,
                                           const std::string& message) = 0;

    virtual void onRewardedVideoAdPlayStart(const std::string& id, const AdCallbackInfo& info) = 0;
    virtual void onRewardedVideoAdPlayEnd(const std::string& id, const AdCallbackInfo& info) = 0;
    virtual void onRewardedVideoAdPlayFail(const std::string& id, const std::string& code,
                                           const std::string& message) = 0;
    virtual void onRewardedVideoAdPlayClosed(const std::string& id, bool isReward, const AdCallbackInfo& info) = 0;
    virtual void onRewardedVideoAdPlayClicked(const std::string& id, const AdCallbackInfo& info) = 0;
    virtual void onReward(const std::string& id, const AdCallbackInfo& info) = 0;

    virtual void startLoadingADSource(const std::string& id, const AdCallbackInfo& info) = 0;
    virtual void finishLoadingADSource(const std::string& id, const AdCallbackInfo& info) = 0;
    virtual void failToLoadADSource(const std::string& id, const AdCallbackInfo& info, const std::string& code,
                                    const std::string& message) = 0;

    virtual void startBiddingADSource(const std::string& id, const AdCallbackInfo& info) = 0;
    virtual void finishBiddingADSource(const std::string& id, const AdCallbackInfo& info) = 0;
    virtual void failBiddingADSource(const std::string& id, const AdCallbackInfo& info, const std::string& code,
                                     const std::string& message) = 0;
};

/// All that we use of an ad network's SDK; a build for a real network implements it once.
/// Called on the main thread. Any operation may throw.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void SetDebugLog(bool enabled) = 0;
    virtual void Initialize(const std::string& appId, const std::string& appKey,
                            std::shared_ptr<AdInitListener> listener) = 0;

    virtual void SetRewardedListener(std::shared_ptr<RewardedVideoListener> listener) = 0;
    virtual bool HasRewardedAd(const std::string& placementId) = 0;
    virtual void LoadRewardedAd(const std::string& placementId) = 0;
    virtual void EnterScenario(const std::string& placementId, const std::string& scene) = 0;
    virtual void ShowRewardedAd(const std::string& placementId) = 0;
};

}  // namespace zuvazoved::ads
