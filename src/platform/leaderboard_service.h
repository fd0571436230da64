#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/tap_result.h"

namespace zuvazoved::platform {

struct TapLeaderboardRecord {
    std::int64_t Rank = 0;   ///< Zero when the platform gives none.
    std::string PlayerName;  ///< Chosen by another person: show it literally.
    std::string OpenId;
    std::int64_t Score = 0;
    bool IsCurrentPlayer = false;

    bool operator==(const TapLeaderboardRecord&) const = default;
};

struct TapLeaderboardModeResult {
    std::vector<TapLeaderboardRecord> Entries;
    std::optional<TapLeaderboardRecord> CurrentPlayer;
};

/// The weekly leaderboards, for one account. Main thread only. A callback may run inside its call, and never runs
/// once the service is gone.
class ITapLeaderboardService {
public:
    virtual ~ITapLeaderboardService() = default;

    virtual bool IsConfigured() const = 0;
    virtual const std::string& AccountStorageKey() const = 0;

    /// A new best of the week waits, across restarts, until the platform acknowledges it or the week ends.
    virtual void RecordFloorReached(bool hardcoreMode, int floor) = 0;

    /// Joins the submission that is running, if one is. It ends normally whatever happens; `done` may be null.
    virtual void SubmitPendingAsync(std::function<void()> done) = 0;

    /// The top of this week's board, at least 1 and at most 100 entries of it.
    virtual void LoadModeAsync(bool hardcoreMode, int maxEntries, TapCallback<TapLeaderboardModeResult> done) = 0;
};

}  // namespace zuvazoved::platform
