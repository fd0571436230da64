#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_settings.h"
#include "base/clock.h"
#include "base/preferences.h"

namespace zuvazoved::ads {

// The leading words by which the two refusals are recognised.
inline constexpr std::string_view DailyLimitMessagePrefix = "Daily rewarded ad limit reached";
inline constexpr std::string_view CooldownMessagePrefix = "Rewarded ad cooldown. Try again in ";

/// The daily limit and the cooldown. Their counters are preferences, so they outlast a restart and a change of account.
class RewardedAllowance {
public:
    RewardedAllowance(const AdSettings& currentSettings, Preferences& counters, const Clock& timeSource)
        : settings(currentSettings), preferences(counters), clock(timeSource) {}

    /// Why no rewarded ad may be shown now, if none may. The limit comes before the cooldown.
    std::optional<AdShowResult> TryGetPlaybackLimitFailure();

    void RecordRewardedAdWatched();
    int GetRewardedAdsWatchedToday();

    /// Never more than the whole cooldown, even after the device's clock has been put back.
    float GetRewardedCooldownRemainingSeconds() const;

private:
    void ResetRewardedDailyCounterIfNeeded();
    int GetRewardedDailyLimit() const;

    const AdSettings& settings;
    Preferences& preferences;
    const Clock& clock;
};

/// Rounded up to whole seconds: "13s", "1m 05s".
std::string FormatRemainingTime(float seconds);

}  // namespace zuvazoved::ads
