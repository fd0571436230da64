#pragma once

#include "state/game.h"

// Rolling a hit. Applying it is a separate step.
namespace zuvazoved {

struct DamageResult {
    CombatNumber Damage{};
    bool IsCrit = false;

    bool operator==(const DamageResult&) const = default;
};

/// The player's roll against the first living enemy, or an enemy's roll against the player.
DamageResult CalcDamage(Game& game, const CombatNumber& attackerStat, float coeff, bool attackerIsPlayer,
                        bool forceCrit = false);

/// Without a target, at index -1, the roll meets the defence of slot 0 and has none of the effects on its target.
DamageResult CalcPlayerDamageAgainstEnemy(Game& game, const CombatNumber& attackerStat, float coeff, bool forceCrit,
                                          int targetEnemyIndex);

/// No damage, and no draw, unless the mercenary is alive.
DamageResult CalcEnemyDamageAgainstMercenary(Game& game, const CombatNumber& attackerStat, float coeff,
                                             int rosterIndex);

/// The formula itself. `targetBuffs` may be null; `targetEnemyIndex` is -1 for a target that is no enemy slot.
DamageResult CalcDamageAgainstDef(Game& game, const CombatNumber& attackerStat, float coeff, bool attackerIsPlayer,
                                  bool forceCrit, const CombatNumber& defenderDef, BuffMap* targetBuffs,
                                  int targetEnemyIndex);

/// A skill's bonus against one kind of creature, applied to each rolled hit. At least 1 when it applies.
CombatNumber ApplySkillTargetTagBonus(const Game& game, const SkillEffect* effect, int enemyIndex,
                                      const CombatNumber& damage);

// The steps that every roll has in common, a mercenary's included.

/// What is left of `def` under the armour break among `targetBuffs`.
CombatNumber ApplyArmorBreak(const CombatNumber& def, const BuffMap& targetBuffs);
/// ⌊A × A × coeff / (A + 2 × D)⌋, with an attack of at least 1 and a defence of at least 0.
CombatNumber CalcBaseDamage(const CombatNumber& attackerStat, const CombatNumber& def, float coeff);
float GetAttackerBuffMultiplier(const BuffMap& attackerBuffs);
/// `critDmg` is a bonus in percent.
float GetCritMultiplier(int critDmg);
/// Draws a factor within 5 % of one. The result is at least 1.
CombatNumber ApplyDamageSpread(Game& game, const CombatNumber& damage);

}  // namespace zuvazoved
