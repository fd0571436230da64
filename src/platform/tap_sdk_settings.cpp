/*
 * Loads the SDK settings from a JSON file and the environment, and derives from them what callers
 * use: trimmed ids, validity checks and the key of the leaderboard week. The raw fields keep what
 * was read, so blanks and out-of-range reset times are dealt with at each use, not at loading.
 */
#include "platform/tap_sdk_settings.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace zuvazoved::platform {

std::string TapSdkSettings::ClientId() const {
    return std::string(Trim(clientId));
}

std::string TapSdkSettings::ClientToken() const {
    return std::string(Trim(clientToken));
}

std::string TapSdkSettings::AnalyticsChannel() const {
    return IsBlank(analyticsChannel) ? std::string(DefaultAnalyticsChannel) : std::string(Trim(analyticsChannel));
}

std::string TapSdkSettings::NormalLeaderboardId() const {
    return std::string(Trim(normalLeaderboardId));
}

std::string TapSdkSettings::HardcoreLeaderboardId() const {
    return std::string(Trim(hardcoreLeaderboardId));
}

std::string TapSdkSettings::GetLeaderboardId(bool hardcoreMode) const {
    return hardcoreMode ? HardcoreLeaderboardId() : NormalLeaderboardId();
}

bool TapSdkSettings::IsValid() const {
    // Tests the trimmed values, so an id or token made only of spaces counts as missing.
    return !ClientId().empty() && !ClientToken().empty();
}

bool TapSdkSettings::HasLeaderboardConfiguration() const {
    return !NormalLeaderboardId().empty() && !HardcoreLeaderboardId().empty();
}

std::string TapSdkSettings::GetLeaderboardWeekKey(UtcTime utcNow) const {
    using namespace std::chrono;
    const hours offset{std::clamp(leaderboardTimeZoneUtcOffsetHours, -12, 14)};
    // Seconds are dropped: with a reset at 00:10, local 00:10:59 counts as 00:10 and already
    // belongs to the new week.
    const auto local = floor<minutes>(utcNow) + offset;
    const sys_days localDate = floor<days>(local);
    const int localWeekday = static_cast<int>(std::chrono::weekday(localDate).c_encoding());
    // The second modulo brings negative days into 0 to 6: -1 becomes 6, and 8 becomes 1.
    const int resetDay = ((leaderboardWeeklyResetDay % 7) + 7) % 7;

    // Steps back to the latest reset day, today included. With a Monday reset (1), Wednesday (3)
    // goes back 2 days and Sunday (0) goes back 6.
    auto start = localDate - days((localWeekday - resetDay + 7) % 7) +
                 hours(std::clamp(leaderboardWeeklyResetHour, 0, 23)) +
                 minutes(std::clamp(leaderboardWeeklyResetMinute, 0, 59));
    // On the reset day itself, before the reset time, the previous week still runs: Monday 00:05
    // with a 00:10 reset goes back 7 days.
    if (local < start) {
        start -= days(7);
    }

    // Monday 2024-12-30 00:10 at offset 8 is Sunday 16:10 in UTC, which gives "202412291610".
    const auto startUtc = start - offset;
    const year_month_day date{floor<days>(startUtc)};
    const hh_mm_ss time{startUtc - floor<days>(startUtc)};
    return fmt::format("{:04}{:02}{:02}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count());
}

TapSdkSettings LoadTapSdkSettings(const FileStore& settingsFiles) {
    TapSdkSettings settings;
    try {
        if (const auto text = settingsFiles.Read(TapSdkSettings::FileName)) {
            const JsonObject file = JsonObject::Parse(*text);
            file.ReadInto("clientId", settings.clientId);
            file.ReadInto("clientToken", settings.clientToken);
            file.ReadInto("analyticsChannel", settings.analyticsChannel);
            file.ReadInto("normalLeaderboardId", settings.normalLeaderboardId);
            file.ReadInto("hardcoreLeaderboardId", settings.hardcoreLeaderboardId);
            file.ReadInto("leaderboardWeeklyResetDay", settings.leaderboardWeeklyResetDay);
            file.ReadInto("leaderboardWeeklyResetHour", settings.leaderboardWeeklyResetHour);
            file.ReadInto("leaderboardWeeklyResetMinute", settings.leaderboardWeeklyResetMinute);
            file.ReadInto("leaderboardTimeZoneUtcOffsetHours", settings.leaderboardTimeZoneUtcOffsetHours);
        } else {
            LogWarning("[TapTap] {} is missing.", TapSdkSettings::FileName);
        }
    } catch (const std::exception& error) {
        // A half-read file must not pass for a configured one.
        LogWarning("[TapTap] {} cannot be read: {}", TapSdkSettings::FileName, error.what());
        // The defaults have no client id, so `IsValid` stays false even when the environment
        // supplies a token below.
        settings = TapSdkSettings{};
    }
    // Runs after the file has been handled, so it wins over the file's token; a blank variable
    // changes nothing.
    if (const char* token = std::getenv(TapSdkSettings::ClientTokenVariable); token && !IsBlank(token)) {
        settings.clientToken = token;
    }
    return settings;
}

}  // namespace zuvazoved::platform
