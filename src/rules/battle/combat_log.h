#pragma once

#include <string>

#include <fmt/core.h>

#include "state/game.h"

namespace zuvazoved {

inline constexpr int MaxCombatLogLines = 40;

/// Drops the oldest line once the log is full.
void AppendCombatLogLine(Game& game, std::string line);

/// Writes nothing during a quick battle, and then formats nothing either: pass the values, not a finished text.
template <typename... Args>
void AddCombatLog(Game& game, fmt::format_string<const Args&...> format, const Args&... args) {
    if (!game.battle.quickBattleMode) {
        AppendCombatLogLine(game, fmt::format(format, args...));
    }
}

/// The footer of one step of a battle. A quick battle skips it too, because it ends with a footer of its own.
template <typename... Args>
void SetCombatFooter(Game& game, fmt::format_string<const Args&...> format, const Args&... args) {
    if (!game.battle.quickBattleMode) {
        game.shell.footerMessage = fmt::format(format, args...);
    }
}

}  // namespace zuvazoved
