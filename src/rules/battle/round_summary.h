#pragma once

#include "state/game.h"

// The one line that a quick battle writes for each round. Outside a quick battle these do nothing.
namespace zuvazoved {

void BeginQuickBattleRoundTracking(Game& game, int turn);

/// A hit by the player's side; `total` includes what the enemy's shield absorbed.
void NoteQuickBattlePlayerDamage(Game& game, const CombatNumber& total, const CombatNumber& shieldAbsorbed);
/// A hit on the player or on a mercenary.
void NoteQuickBattleEnemyDamage(Game& game, const CombatNumber& total, const CombatNumber& shieldAbsorbed);

/// Writes the line of the tracked round, unless it has one already.
void FlushQuickBattleRoundSummary(Game& game, bool combatEndedThisTurn);

}  // namespace zuvazoved
