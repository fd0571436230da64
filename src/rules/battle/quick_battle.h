#pragma once

#include <vector>

#include "rules/battle/player_action.h"
#include "state/game.h"

namespace zuvazoved {

/// A battle that outlasts this many actions is declared won.
inline constexpr int MaxQuickBattleSteps = 1500;

/// Fights the battle to its end and logs one summary for each round.
void RunQuickBattle(Game& game);

/// The usable skill that costs most, with heals and shields preferred at low HP; the idle action when none is usable.
const CombatAction& PickQuickBattleAction(const Game& game, const std::vector<CombatAction>& actions);

}  // namespace zuvazoved
