#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/account.h"

// The leaderboard records of the platform's SDK.
namespace zuvazoved::platform {

struct TapScoreItem {
    std::string leaderboardId;
    std::int64_t score = 0;

    bool operator==(const TapScoreItem&) const = default;
};

struct TapSubmittedScore {
    std::string leaderboardId;
    std::optional<std::int64_t> rawScore;  ///< What the platform now holds, which may be more than was sent.
};

using TapSubmission = std::vector<TapSubmittedScore>;

/// What the platform leaves out reads as zero or empty.
struct TapScore {
    std::int64_t rank = 0;
    std::int64_t score = 0;
    TapAccountIdentity user;
};

struct TapScorePage {
    std::vector<TapScore> scores;
    std::string nextPage;  ///< Blank on the last page.
};

struct TapScoreQuery {
    std::string leaderboardId;
    std::string collection;
    std::string periodToken;  ///< Empty for the current period.
};

}  // namespace zuvazoved::platform
