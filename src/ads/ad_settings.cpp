/*
 * Reads the optional JSON settings file over the compiled-in defaults, and maps a placement to the
 * network's id for it. LoadAdSettings fetches the text and ParseAdSettings turns it into settings;
 * a std::runtime_error from either step ends in LoadAdSettings as a warning, so it does not reach
 * the caller.
 */
#include "ads/ad_settings.h"

#include <algorithm>
#include <array>

#include "base/json.h"
#include "base/log.h"

namespace zuvazoved::ads {
namespace {

// Keep in step with the ReadInto calls below: a key read there but not listed here would make its
// file be rejected.
constexpr std::array KnownKeys{"enableAds",          "verboseLog",
                               "showTimeoutSeconds", "rewardedCooldownSeconds",
                               "rewardedDailyLimit", "takuBridgeTypeName"};

/// Throws `JsonError` for a key that we do not know, so that a misspelt one is not silently ignored.
AdSettings ParseAdSettings(std::string_view text) {
    const JsonObject json = JsonObject::Parse(text);
    // One unknown key rejects the whole file, including its valid settings.
    for (const std::string& key : json.Keys()) {
        if (std::ranges::find(KnownKeys, key) == KnownKeys.end()) {
            throw JsonError(fmt::format("JSON key \"{}\" is not an ad setting.", key));
        }
    }
    AdSettings settings;
    json.ReadInto("enableAds", settings.enableAds);
    json.ReadInto("verboseLog", settings.verboseLog);
    json.ReadInto("showTimeoutSeconds", settings.showTimeoutSeconds);
    json.ReadInto("rewardedCooldownSeconds", settings.rewardedCooldownSeconds);
    json.ReadInto("rewardedDailyLimit", settings.rewardedDailyLimit);
    json.ReadInto("takuBridgeTypeName", settings.takuBridgeTypeName);
    return settings;
}

}  // namespace

std::string AdSettings::GetTakuPlacement(AdPlacement placement) {
    return placement == AdPlacement::RewardedVideo ? std::string(AdCodeConfig::TakuAndroidRewardedPlacementId) : "";
}

std::optional<AdSettings> LoadAdSettings(const FileStore& settingsFiles) {
    try {
        const auto text = settingsFiles.Read(AdSettings::FileName);
        // An absent file stays distinct from a broken one, which yields a value holding the
        // defaults.
        if (!text) {
            return std::nullopt;
        }
        return ParseAdSettings(*text);
    } catch (const std::runtime_error& error) {
        LogWarning("[AdManager] Ignoring the ad settings in {}, using the defaults: {}",
                   settingsFiles.PathOf(AdSettings::FileName), error.what());
        // Fresh defaults, so nothing read before the error survives.
        return AdSettings{};
    }
}

}  // namespace zuvazoved::ads
