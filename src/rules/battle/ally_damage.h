#pragma once

#include "rules/battle/ally_targets.h"
#include "state/game.h"

// A hit on the player or on a mercenary. Each function returns what went past the shield, even where that exceeds
// the HP that was left.
namespace zuvazoved {

CombatNumber ApplyDamageToAllyTarget(Game& game, CombatAllyTarget target, const CombatNumber& damage, bool isCrit,
                                     int attackerEnemyIndex = -1);

/// Dodges, reductions, the shield, HP, and then the player's reactions. Damage over time and hits on the whole party
/// have no attacker.
CombatNumber ApplyDamageToPlayer(Game& game, const CombatNumber& damage, bool isCrit = false,
                                 int attackerEnemyIndex = -1);

CombatNumber ApplyDamageToMercenary(Game& game, int rosterIndex, const CombatNumber& damage, bool isCrit = false);

/// The end of a round for one mercenary's buffs.
void TickMercenaryBuffs(Game& game, int rosterIndex);

}  // namespace zuvazoved
