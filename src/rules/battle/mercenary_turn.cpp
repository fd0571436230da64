/*
 * Lets the fighting mercenaries act one after another. For each, the class picks a row of the
 * attack table, the final stats and the buffs of both sides give the damage, and the hit passes
 * through the enemy's shield into HP before the log and the presentation queues hear of it. The
 * target is looked up anew for each attacker, so a mercenary moves on to the next enemy when the
 * one before has killed the first.
 */
#include "rules/battle/mercenary_turn.h"

#include <algorithm>
#include <string_view>

#include "rules/battle/battle_end.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/damage_formula.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"

namespace zuvazoved {
namespace {

/// How a class attacks. The last row is for every class that no other row names.
struct BasicAttack {
    std::string_view classIds[4]{};
    bool usesMagic = false;
    float coeff = 1;
    std::string_view name;
    SkillEffectKind kind;
};

constexpr BasicAttack BasicAttacks[] = {
    {.classIds = {"mage", "archmage", "chronomancer"},
     .usesMagic = true,
     .coeff = 0.85f,
     .name = "奥术弹",
     .kind = "magic"},
    {.classIds = {"nighthexer"}, .usesMagic = true, .coeff = 0.85f, .name = "奥术弹", .kind = "blood"},
    {.classIds = {"priest", "archbishop", "inquisitor"},
     .usesMagic = true,
     .coeff = 0.85f,
     .name = "圣光弹",
     .kind = "holy"},
    {.classIds = {"assassin", "shadowblade", "phantomblade", "venomancer"},
     .coeff = 1.1f,
     .name = "刺击",
     .kind = "pierce"},
    {.classIds = {"ranger", "beastmaster"}, .name = "射击", .kind = "arrow"},
    {.classIds = {"vampire", "bloodlord"}, .name = "血刃", .kind = "blood"},
    {.name = "斩击", .kind = "slash"},
};

// Rows with fewer than four classes leave the other entries empty. Without the check for an empty
// id, such an id would match the mage row and attack with magic; with it, the search falls through
// to the last row.
const BasicAttack& GetBasicAttack(std::string_view classId) {
    for (const BasicAttack& attack : BasicAttacks) {
        if (std::ranges::find(attack.classIds, classId) != std::end(attack.classIds) && !classId.empty()) {
            return attack;
        }
    }
    return std::end(BasicAttacks)[-1];
}

/// Buffs on either side change a mercenary's hit, but none of the player's talents or equipment do.
float GetMercenaryBuffMultiplier(const Game& game, const MercenaryUnit& mercenary) {
    // "hunted" adds to the multiplier before "fortify" scales it. From an attacker multiplier of
    // 1, both together give (1 + 0.2) * 0.85 = 1.02; in the other order it would be 1.05.
    const BuffMap& enemyBuffs = game.battle.enemyBuffs;
    float multiplier = GetAttackerBuffMultiplier(mercenary.buffs);
    if (HasBuff(enemyBuffs, "hunted")) {
        multiplier += 0.2f;
    }
    if (HasBuff(enemyBuffs, "fortify")) {
        multiplier *= 0.85f;
    }
    return multiplier;
}

DamageResult CalcMercenaryDamageAgainstEnemy(Game& game, const MercenaryUnit& mercenary, const BaseStats& stats,
                                             const CombatNumber& attackerStat, float coeff, int targetEnemyIndex) {
    const CombatNumber defence =
        ApplyArmorBreak(GetEnemy(game, std::max(0, targetEnemyIndex)).def, game.battle.enemyBuffs);
    // The coefficient has a floor of 0.1, which none of the table's rows reaches.
    const CombatNumber base = CalcBaseDamage(attackerStat, defence, std::max(0.1f, coeff));
    CombatNumber damage = base * GetMercenaryBuffMultiplier(game, mercenary);
    // Crit is in percent while the roll is compared as a fraction, so a Crit of 25 turns rolls
    // below 0.25 into critical hits.
    const float critRoll = game.random.Value();
    const bool isCrit = critRoll < static_cast<float>(stats.Crit) / 100;
    if (isCrit) {
        damage = damage * GetCritMultiplier(stats.CritDmg);
    }
    return {.Damage = ApplyDamageSpread(game, damage), .IsCrit = isCrit};
}

/// Through the shield and into HP, with none of the effects that follow the player's hits.
CombatNumber ApplyMercenaryDamageToEnemyIndex(Game& game, int enemyIndex, const CombatNumber& damage, bool isCrit) {
    if (damage <= 0 || !IsEnemyAlive(game, enemyIndex)) {
        return 0;
    }
    // The shield takes its share first and only the remainder counts as dealt. A hit that is
    // absorbed whole returns 0 here, before the cue, the log line and the floating text.
    const CombatNumber dealt = AbsorbWithEnemyShield(game, enemyIndex, damage);
    if (dealt <= 0) {
        return 0;
    }
    EnemySlot& enemy = game.battle.enemies[enemyIndex];
    enemy.hp = Max(0, enemy.hp - dealt);
    PlayCombatHitCue(game);
    AddCombatLog(game, "{}{} 受到 {} 佣兵伤害 (HP:{}/{})", isCrit ? "💥 暴击！" : "", enemy.name, dealt, enemy.hp,
                 enemy.maxHp);
    QueueDamageFloatingText(game, GetEnemyTargetKey(enemyIndex), dealt, isCrit);
    return dealt;
}

void ExecuteMercenaryBasicAttack(Game& game, int rosterIndex) {
    const MercenaryUnit& mercenary = game.character.hiredMercenaries[rosterIndex];
    const int target = GetFirstAliveEnemyIndex(game);
    if (target < 0 || !IsMercenaryAliveForCombat(mercenary)) {
        return;
    }
    const BasicAttack& attack = GetBasicAttack(mercenary.classId);
    const BaseStats stats = GetMercenaryFinalStats(game, mercenary);
    // This refers into the local stats, so they must stay a named variable for as long as the
    // damage is being worked out.
    const CombatNumber& attackerStat = attack.usesMagic ? stats.Matk : stats.Atk;
    const DamageResult result =
        CalcMercenaryDamageAgainstEnemy(game, mercenary, stats, attackerStat, attack.coeff, target);
    AddCombatLog(game, "{} 使用【{}】", mercenary.name, attack.name);
    QueueCombatSkillEffect(game, GetMercenaryTargetKey(rosterIndex), attack.kind);
    ApplyMercenaryDamageToEnemyIndex(game, target, result.Damage, result.IsCrit);
}

}  // namespace

void RunActiveMercenaryTurns(Game& game) {
    const CombatMercenaryIndexes fighting = GetActiveCombatMercenaryIndexes(game);
    for (int slot = 0; slot < std::min(Count(fighting), MaxBattleMercenaries); ++slot) {
        // Checked before each attacker but not after the last one, so a kill by the last mercenary
        // is not resolved here and stays for the caller to notice.
        if (TryResolveCombatEnd(game) || !IsAnyEnemyAlive(game)) {
            return;
        }
        const int rosterIndex = fighting[slot];
        // An entry that points outside the roster is passed over, yet it still uses up one of the
        // MaxBattleMercenaries places.
        if (!IsValidIndex(game.character.hiredMercenaries, rosterIndex)) {
            continue;
        }
        const MercenaryUnit& mercenary = game.character.hiredMercenaries[rosterIndex];
        if (!IsMercenaryAliveForCombat(mercenary)) {
            continue;
        }
        // The stun is only read here; its turns are not counted down in this loop.
        if (HasBuff(mercenary.buffs, "stun")) {
            AddCombatLog(game, "💫 {} 被眩晕，跳过行动。", mercenary.name);
        } else {
            ExecuteMercenaryBasicAttack(game, rosterIndex);
        }
    }
}

}  // namespace zuvazoved
