/*
 * Turns platform leaderboard records into panel rows, with 64-bit ranks and scores narrowed to int
 * and the mode reduced to one of two names. AppendLeaderboardResult adds to its vectors without
 * clearing them, so one call per mode builds a combined list.
 */
#include "ui/leaderboard/leaderboard_entry.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zuvazoved::ui {

namespace {

int ClampToInt(std::int64_t value) {
    // Clamps while still 64 bits wide, so the cast cannot wrap: -5 becomes 0 and 3000000000
    // becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

LeaderboardEntryData::LeaderboardEntryData(int entryRank, std::string name, std::string entryClassId, int floor,
                                           std::string_view mode, bool currentPlayer)
    : rank(entryRank),
      playerName(std::move(name)),
      classId(std::move(entryClassId)),
      bestFloor(floor),
      modeId(mode == HardcoreMode ? HardcoreMode : NormalMode),
      isCurrentPlayer(currentPlayer) {}

LeaderboardEntryData ToLeaderboardEntry(const platform::TapLeaderboardRecord& record, std::string_view modeId) {
    return {ClampToInt(record.Rank), record.PlayerName, "", ClampToInt(record.Score), modeId, record.IsCurrentPlayer};
}

void AppendLeaderboardResult(std::vector<LeaderboardEntryData>& entries,
                             std::vector<LeaderboardEntryData>& currentPlayers,
                             const platform::TapLeaderboardModeResult& result, std::string_view modeId) {
    for (const platform::TapLeaderboardRecord& record : result.Entries) {
        entries.push_back(ToLeaderboardEntry(record, modeId));
    }
    // Kept apart from the listed records, so the player's rank is available even when the list
    // does not reach it.
    if (result.CurrentPlayer) {
        currentPlayers.push_back(ToLeaderboardEntry(*result.CurrentPlayer, modeId));
    }
}

}  // namespace zuvazoved::ui
