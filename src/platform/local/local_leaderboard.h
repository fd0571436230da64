#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tap_scores.h"
#include "platform/tap_sdk_settings.h"

namespace zuvazoved::platform {

/// This week's best score of each local account on each board, in one file that the accounts share.
/// Of equal scores the earlier ranks higher. Every operation reads the file afresh and throws `FileError`.
class LocalLeaderboard {
public:
    static constexpr std::string_view FileName = "zuvazoved_local_leaderboard.json";
    static constexpr int PageSize = 25;

    /// The settings say when a week begins.
    LocalLeaderboard(FileStore& dataFiles, TapSdkSettings platformSettings, const Clock& timeSource)
        : files(dataFiles), settings(std::move(platformSettings)), clock(timeSource) {}

    TapSubmission Submit(const TapAccountIdentity& player, const std::vector<TapScoreItem>& scores);
    TapScorePage LoadPage(std::string_view leaderboardId, std::string_view pageToken) const;
    std::optional<TapScore> FindScore(std::string_view leaderboardId, std::string_view openId) const;

private:
    std::string CurrentWeekKey() const { return settings.GetLeaderboardWeekKey(clock.UtcNow()); }
    std::vector<TapScore> Ranking(std::string_view leaderboardId) const;

    FileStore& files;
    const TapSdkSettings settings;
    const Clock& clock;
};

}  // namespace zuvazoved::platform
