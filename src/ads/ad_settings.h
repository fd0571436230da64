#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_code_config.h"
#include "ads/ad_show_result.h"
#include "base/file_store.h"

namespace zuvazoved::ads {

struct AdSettings {
    static constexpr std::string_view FileName = "AdSettings.json";

    bool enableAds = AdCodeConfig::EnableAds;
    bool verboseLog = AdCodeConfig::VerboseLog;  ///< For the manager's log and the network's own.
    float showTimeoutSeconds = AdCodeConfig::ShowTimeoutSeconds;
    float rewardedCooldownSeconds = AdCodeConfig::RewardedCooldownSeconds;  ///< Zero or less: no cooldown.
    int rewardedDailyLimit = AdCodeConfig::RewardedDailyLimit;              ///< Zero or less: no limit.
    std::string takuBridgeTypeName{AdCodeConfig::TakuBridgeTypeName};

    static std::string GetTakuAppId() { return std::string(AdCodeConfig::TakuAndroidAppId); }
    static std::string GetTakuAppKey() { return std::string(AdCodeConfig::TakuAndroidAppKey); }

    /// Empty for a placement that the network does not serve.
    static std::string GetTakuPlacement(AdPlacement placement);

    bool operator==(const AdSettings&) const = default;
};

/// Nothing when the file is absent. One that cannot be read gives a warning and the defaults.
std::optional<AdSettings> LoadAdSettings(const FileStore& settingsFiles);

}  // namespace zuvazoved::ads
