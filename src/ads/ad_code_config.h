#pragma once

#include <string_view>

namespace zuvazoved::ads {

/// What the build fixes: the defaults of the ad settings, and who we are to the ad network.
struct AdCodeConfig {
    static constexpr bool EnableAds = true;
    static constexpr bool VerboseLog = true;
    static constexpr float ShowTimeoutSeconds = 180;
    static constexpr float RewardedCooldownSeconds = 30;
    static constexpr int RewardedDailyLimit = 15;
    static constexpr std::string_view TakuBridgeTypeName = "TakuAdBridge";

    // Defined by cmake/AdNetworkIds.cmake. The app keys are secrets: never log them.
    static const std::string_view TakuAndroidAppId;
    static const std::string_view TakuAndroidAppKey;
    static const std::string_view TakuAndroidRewardedPlacementId;
    static const std::string_view TakuIosAppId;
    static const std::string_view TakuIosAppKey;
    static const std::string_view TakuIosRewardedPlacementId;
};

}  // namespace zuvazoved::ads
