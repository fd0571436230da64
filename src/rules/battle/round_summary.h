#pragma once

#include <string>

#include "state/game.h"

// The one line that a quick battle writes for each round. Outside a quick battle nothing is tracked.
namespace zuvazoved {

/// Forgets the summaries and the figures of the round.
void ResetQuickBattleRoundTracking(Game& game);

void BeginQuickBattleRoundTracking(Game& game, int turn);

/// A hit by the player's side; `total` includes what the enemy's shield absorbed.
void NoteQuickBattlePlayerDamage(Game& game, const CombatNumber& total, const CombatNumber& shieldAbsorbed);
/// A hit on the player or on a mercenary.
void NoteQuickBattleEnemyDamage(Game& game, const CombatNumber& total, const CombatNumber& shieldAbsorbed);

/// Closes the tracked round, unless it is closed already. Only as many rounds are kept as the log can hold.
void FlushQuickBattleRoundSummary(Game& game, bool combatEndedThisTurn);

std::string DescribeQuickBattleRound(const QuickBattleRoundSummary& round);

}  // namespace zuvazoved
