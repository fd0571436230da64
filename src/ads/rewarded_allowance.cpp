/*
 * Limits rewarded ads by a daily count and a cooldown, and records the views that both depend on.
 * The state is three stored preferences: the local date, the count for that date and the UTC time
 * of the last view. Each method that reads or raises the count first moves it to the current date.
 * A view must be recorded before the next check can take it into account.
 */
#include "ads/rewarded_allowance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "ads/ad_manager_log.h"
#include "base/saturating.h"

namespace zuvazoved::ads {
namespace {

// These names locate the saved counters. Under a changed name the old value is no longer found, so
// the limit or the cooldown would start afresh.
constexpr std::string_view RewardedDailyDateKey = "ZuvazoVed.Ads.RewardedDailyDate";
constexpr std::string_view RewardedDailyCountKey = "ZuvazoVed.Ads.RewardedDailyCount";
constexpr std::string_view RewardedLastWatchedUtcTicksKey = "ZuvazoVed.Ads.RewardedLastWatchedUtcTicks";

// The last view is stored as ticks of 100 ns since 0001-01-01 UTC, a form that other tools read too.
constexpr std::int64_t TicksPerMicrosecond = 10;
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t LargestTicks = 3'155'378'975'999'999'999;  // the last instant of the year 9999

std::int64_t ToTicks(UtcTime time) {
    // The multiplication relies on `UtcTime` counting microseconds. One second after the Unix
    // epoch is 1,000,000 of them, which gives 621,355,968,010,000,000 ticks.
    return TicksAtUnixEpoch + time.time_since_epoch().count() * TicksPerMicrosecond;
}

/// The local date as "yyyyMMdd".
std::string FormatDailyDate(LocalTime now) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(now)};
    // Zero padding keeps the text at eight characters for four-digit years: 5 March 2024 becomes
    // "20240305".
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // `from_chars` stops quietly at the first character that is not part of the number, so the end
    // is checked too: "12x" is rejected, not read as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return ticks;
}

}  // namespace

std::optional<AdShowResult> RewardedAllowance::TryGetPlaybackLimitFailure() {
    // Must come before the count is read, or yesterday's full count would refuse today's first ad.
    ResetRewardedDailyCounterIfNeeded();
    const int limit = GetRewardedDailyLimit();
    const int count = preferences.GetInt(RewardedDailyCountKey, 0);
    // A limit of 0 means no limit. With a limit of 5, the fifth recorded view makes the next check
    // fail with "(5/5)".
    if (limit > 0 && count >= limit) {
        return AdShowResult::Unavailable(fmt::format("{} ({}/{}).", DailyLimitMessagePrefix, count, limit));
    }
    if (const float remaining = GetRewardedCooldownRemainingSeconds(); remaining > 0) {
        return AdShowResult::Unavailable(fmt::format("{}{}.", CooldownMessagePrefix, FormatRemainingTime(remaining)));
    }
    return std::nullopt;
}

void RewardedAllowance::RecordRewardedAdWatched() {
    // Without this, the first view after midnight would be added to yesterday's count and then
    // wiped by the next reset.
    ResetRewardedDailyCounterIfNeeded();
    const int count = SaturatingAdd(preferences.GetInt(RewardedDailyCountKey, 0), 1);
    preferences.SetInt(RewardedDailyCountKey, count);
    // Ticks need 64 bits, so they are stored as decimal text rather than through `SetInt`.
    preferences.SetString(RewardedLastWatchedUtcTicksKey, fmt::format("{}", ToTicks(clock.UtcNow())));
    preferences.Save();
    if (const int limit = GetRewardedDailyLimit(); limit > 0) {
        Log(settings, "Rewarded ad watched today: {}/{}.", count, limit);
    } else {
        Log(settings, "Rewarded ad watched today: {}.", count);
    }
}

int RewardedAllowance::GetRewardedAdsWatchedToday() {
    ResetRewardedDailyCounterIfNeeded();
    return preferences.GetInt(RewardedDailyCountKey, 0);
}

float RewardedAllowance::GetRewardedCooldownRemainingSeconds() const {
    const double cooldown = settings.rewardedCooldownSeconds > 0 ? settings.rewardedCooldownSeconds : 0;
    if (cooldown <= 0) {
        return 0;
    }
    const auto ticks = ParseTicks(preferences.GetString(RewardedLastWatchedUtcTicksKey, ""));
    if (!ticks || *ticks <= 0) {
        return 0;
    }
    // Keeps the subtraction below within the 64-bit range when the stored number is absurdly
    // large.
    if (*ticks > LargestTicks) {
        Log(settings, "Cooldown read failed: {} is beyond the last representable instant.", *ticks);
        return 0;
    }
    const double elapsed = static_cast<double>(ToTicks(clock.UtcNow()) - *ticks) / (TicksPerMicrosecond * 1'000'000.0);
    const double remaining = cooldown - elapsed;
    // With a cooldown of 30 s and 12.5 s elapsed, 17.5 remain. A clock put back makes `elapsed`
    // negative, and `min` then holds the result at 30.
    return remaining < 0 ? 0.0F : static_cast<float>(std::min(cooldown, remaining));
}

int RewardedAllowance::GetRewardedDailyLimit() const {
    return std::max(settings.rewardedDailyLimit, 0);
}

void RewardedAllowance::ResetRewardedDailyCounterIfNeeded() {
    const std::string today = FormatDailyDate(clock.LocalNow());
    // Any difference resets the count, an earlier date included. The last view's time stays, so a
    // cooldown carries on across midnight.
    if (preferences.GetString(RewardedDailyDateKey, "") != today) {
        preferences.SetString(RewardedDailyDateKey, today);
        preferences.SetInt(RewardedDailyCountKey, 0);
        preferences.Save();
    }
}

std::string FormatRemainingTime(float seconds) {
    constexpr float Longest = 1e9F;  // beyond any cooldown that makes sense, and well inside the integer's range
    // Rounding up avoids showing "0s" while time remains: 0.2 gives "1s", and 59.5 gives "1m 00s".
    const auto whole = static_cast<long long>(std::ceil(seconds > 0 ? std::min(seconds, Longest) : 0.0F));
    if (whole < 60) {
        return fmt::format("{}s", whole);
    }
    // There is no hour part: 3700 seconds become "61m 40s".
    return fmt::format("{}m {:02}s", whole / 60, whole % 60);
}

}  // namespace zuvazoved::ads
