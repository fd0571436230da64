#pragma once

#include <string>
#include <string_view>

namespace zuvazoved::platform {

/// One account's floors of one leaderboard week.
struct WeeklySyncState {
    struct Floors {
        int best = 0;
        int pending = 0;    ///< Waiting to be submitted; zero when nothing is.
        int submitted = 0;  ///< The highest that the platform has acknowledged.

        bool operator==(const Floors&) const = default;
    };

    std::string weekKey;
    Floors normal;
    Floors hardcore;

    Floors& Of(bool hardcoreMode) { return hardcoreMode ? hardcore : normal; }

    /// Throws `JsonError`.
    static WeeklySyncState Parse(std::string_view text);
    std::string Print() const;

    bool operator==(const WeeklySyncState&) const = default;
};

}  // namespace zuvazoved::platform
