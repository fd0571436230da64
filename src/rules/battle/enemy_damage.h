#pragma once

#include <string_view>

#include "state/game.h"

// A hit by the player on an enemy, with its on-hit and kill effects. A kill does not end the battle by itself.
namespace zuvazoved {

/// Hits the first living enemy. Returns what went past its shield, even where that exceeds its HP.
CombatNumber ApplyDamageToEnemy(Game& game, const CombatNumber& damage, bool isCrit = false);

/// The same for one slot. `damageLabel` names the damage in the log; one with "暴击" floats as a critical hit.
CombatNumber ApplyDamageToEnemyIndex(Game& game, int enemyIndex, const CombatNumber& damage,
                                     std::string_view damageLabel);

/// With the talent "venom_blast", five stacks of poison burst on every enemy and three remain.
void TryTriggerVenomBlast(Game& game);

/// With the talent "holy_echo", part of a skill's heal strikes every enemy.
void ApplyHolyEchoDamage(Game& game, const CombatNumber& heal);

/// Passes a tick of burn on to the first living enemy other than its source.
bool TrySpreadEquipmentBurn(Game& game, int sourceEnemyIndex, const CombatNumber& burnDamage, float triggerRoll);

// The player's reactions to a hit on the player's side.

/// Strikes back at the attacker, or at the first living enemy when the attacker has fallen.
void HandlePlayerDodgeCounter(Game& game, int attackerEnemyIndex);
bool TryApplyEquipmentPassiveShield(Game& game, float triggerRoll);
/// Once a battle, for all mercenaries together.
bool TryApplyDivineIntervention(Game& game, MercenaryUnit& mercenary, float triggerRoll);

}  // namespace zuvazoved
