#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/leaderboard_service.h"

namespace zuvazoved::ui {

/// One row of the leaderboard panel.
class LeaderboardEntryData {
public:
    static constexpr std::string_view NormalMode = "normal";
    static constexpr std::string_view HardcoreMode = "hardcore";

    /// Any mode but exactly "hardcore" is normal.
    LeaderboardEntryData(int rank, std::string playerName, std::string classId, int bestFloor, std::string_view modeId,
                         bool isCurrentPlayer);

    int Rank() const { return rank; }
    const std::string& PlayerName() const { return playerName; }
    const std::string& ClassId() const { return classId; }
    int BestFloor() const { return bestFloor; }
    const std::string& ModeId() const { return modeId; }
    bool IsCurrentPlayer() const { return isCurrentPlayer; }

    bool operator==(const LeaderboardEntryData&) const = default;

private:
    int rank;
    std::string playerName;
    std::string classId;
    int bestFloor;
    std::string modeId;
    bool isCurrentPlayer;
};

/// The platform knows no classes, so its rows have none. Rank and floor are clamped to 0 to 2147483647.
LeaderboardEntryData ToLeaderboardEntry(const platform::TapLeaderboardRecord& record, std::string_view modeId);

/// Every record of the result, in order, to `entries`; its own record, when it has one, to `currentPlayers`.
void AppendLeaderboardResult(std::vector<LeaderboardEntryData>& entries,
                             std::vector<LeaderboardEntryData>& currentPlayers,
                             const platform::TapLeaderboardModeResult& result, std::string_view modeId);

}  // namespace zuvazoved::ui
