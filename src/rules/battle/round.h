#pragma once

#include "state/game.h"

// A round is the player's actions, the mercenaries' attacks, the enemies' actions, and then its end. The chain stops
// wherever the battle turns out to be over.
namespace zuvazoved {

int GetPlayerActionsPerRound(const Game& game);
/// The same rule for the extra actions that talents give.
int GetPlayerActionsPerRound(int extraActionPerTurn);

/// Spends one of the player's actions; after the last, plays the rest of the round.
void CompletePlayerAction(Game& game);

void RunAlliedMercenaryTurnsThenEnemyTurn(Game& game);

/// Ticks buffs and cooldowns, then opens the next round with its regeneration.
void AdvanceRound(Game& game);

}  // namespace zuvazoved
