#pragma once

#include <string>

#include "platform/leaderboard_service.h"
#include "platform/tap_leaderboard_api.h"

namespace zuvazoved::platform {

/// Reads a board page by page until it has `maxEntries` different players, then the score of `currentOpenId`.
void LoadLeaderboard(ITapLeaderboardApi& api, std::string leaderboardId, std::string currentOpenId, int maxEntries,
                     TapCallback<TapLeaderboardModeResult> done);

}  // namespace zuvazoved::platform
