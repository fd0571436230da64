/*
 * Stores finished lines in the battle's log, bounded by MaxCombatLogLines.
 */
#include "rules/battle/combat_log.h"

namespace zuvazoved {

void AppendCombatLogLine(Game& game, std::string line) {
    AppendKeepingLast(game.battle.combatLog, std::move(line), MaxCombatLogLines);
}

}  // namespace zuvazoved
