#pragma once

#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/file_store.h"

namespace zuvazoved::platform {

/// The fields are as authored; the functions give them trimmed.
struct TapSdkSettings {
    static constexpr std::string_view FileName = "TapSdkSettings.json";
    static constexpr const char* ClientTokenVariable = "ZUVAZOVED_TAP_CLIENT_TOKEN";
    static constexpr std::string_view DefaultAnalyticsChannel = "TapTap";

    std::string clientId;
    std::string clientToken;  ///< A secret: never log it.
    std::string analyticsChannel{DefaultAnalyticsChannel};
    std::string normalLeaderboardId = "zuvazovednormal001";
    std::string hardcoreLeaderboardId = "zuvazovedhardcore1";
    int leaderboardWeeklyResetDay = 1;  ///< Sunday is 0.
    int leaderboardWeeklyResetHour = 0;
    int leaderboardWeeklyResetMinute = 10;
    int leaderboardTimeZoneUtcOffsetHours = 8;

    std::string ClientId() const;
    std::string ClientToken() const;
    std::string AnalyticsChannel() const;
    std::string NormalLeaderboardId() const;
    std::string HardcoreLeaderboardId() const;
    std::string GetLeaderboardId(bool hardcoreMode) const;

    bool IsValid() const;
    bool HasLeaderboardConfiguration() const;

    /// The start, in UTC, of the leaderboard week that holds `utcNow`: "202412291610".
    std::string GetLeaderboardWeekKey(UtcTime utcNow) const;
};

/// A token in the environment replaces the file's. A missing or unreadable file gives settings that are not valid.
TapSdkSettings LoadTapSdkSettings(const FileStore& settingsFiles);

}  // namespace zuvazoved::platform
