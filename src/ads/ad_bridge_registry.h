#pragma once

#include <functional>
#include <map>
#include <string>

#include "ads/ad_provider.h"

namespace zuvazoved::ads {

/// A show that has failed has an error; one that was closed early has neither a reward nor an error.
using RewardedCallback = std::function<void(bool rewarded, const std::string& error)>;

using LoadFailureHandler =
    std::function<void(const std::string& placementId, const std::string& code, const std::string& message)>;

/// What a bridge offers its provider. Any of it may be missing, and any of it may throw.
struct AdBridgeOperations {
    std::function<void(LoadFailureHandler handler)> SubscribeToRewardedLoadFailed;
    std::function<void(const std::string& appId, const std::string& appKey, bool verboseLog, AdInitCallback completed)>
        Initialize;
    std::function<void(const std::string& placementId)> LoadRewarded;
    std::function<bool(const std::string& placementId)> IsReady;
    std::function<void(const std::string& placementId, const std::string& scene, RewardedCallback completed)>
        ShowRewarded;
    std::function<void()> HideBanner;
};

/// The bridges of this build, by type name. An entry makes its bridge when first called, and then keeps to it.
using AdBridgeRegistry = std::map<std::string, std::function<AdBridgeOperations()>, std::less<>>;

}  // namespace zuvazoved::ads
