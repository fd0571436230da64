/*
 * Rolls the damage of one hit without taking it from anyone's HP. The entry points pick the
 * defence and the buff map of the target and meet in CalcDamageAgainstDef, which goes from defence
 * to base damage, multiplier, crit, flat extras and a final spread. A roll is not free of side
 * effects: the player's may use up primed bonuses, advance counters, mark the target or raise the
 * attack for the rest of the battle. Call it once per hit, then, and not for a preview. The order
 * of the random draws is part of the result.
 */
#include "rules/battle/damage_formula.h"

#include <algorithm>
#include <optional>

#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/equipment_effects.h"
#include "rules/battle/mercenary_turn.h"
#include "rules/character/class_stats.h"
#include "rules/character/mercenary_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

inline constexpr float EnemyCritChance = 0.06f;
inline constexpr float EnemyCritMultiplier = 1.5f;
inline constexpr int DeathMarkStrikeEvery = 4;
inline constexpr float EquipmentCritBurstMaxHpPct = 0.05f;

/// The boost of the talent when it is selected, else nothing.
std::optional<float> TalentBoost(const Game& game, TalentPassiveId passive) {
    if (!HasSelectedTalentPassive(game, passive)) {
        return std::nullopt;
    }
    return GetSelectedTalentBoostByPassive(game, passive);
}

bool HasAnyDebuff(const BuffMap* buffs) {
    // A null map counts as one without debuffs.
    return buffs && std::ranges::any_of(*buffs, [](const auto& entry) { return IsDebuff(entry.first); });
}

int GetAliveMercenaryCount(const Game& game) {
    int count = 0;
    for (const int index : GetActiveCombatMercenaryIndexes(game)) {
        count += game.character.hiredMercenaries[index].alive ? 1 : 0;
    }
    return count;
}

CombatNumber ApplyWeakPointInsight(Game& game, const CombatNumber& def) {
    // The passive is tested first, so a player without it draws nothing and the later rolls stay
    // the same. One time in ten the defence counts as zero.
    if (HasPassive(game, "弱点洞察") && game.random.Value() < 0.1f) {
        return 0;
    }
    return def;
}

// Both marks add to the multiplier, so a target with both takes 0.35 more. This holds for any
// attacker, since the caller applies it outside the player's branch.
float AddTargetMarkBonuses(float multiplier, const BuffMap* targetBuffs) {
    if (targetBuffs && HasBuff(*targetBuffs, "hunted")) {
        multiplier += 0.2f;
    }
    if (targetBuffs && HasBuff(*targetBuffs, "death_marked")) {
        multiplier += 0.15f;
    }
    return multiplier;
}

/// The talents and passives that raise the player's damage, each added in turn.
float AddPlayerDamageBonuses(Game& game, float multiplier, const CombatNumber& attackerStat, const BuffMap* targetBuffs,
                             int targetEnemyIndex) {
    const BattleState& battle = game.battle;
    const CharacterState& character = game.character;
    BattleCounters& counters = game.battle.counters;
    // Covers turns 1 to 3. Both talents that use it can apply at once, for 0.27 together at a
    // boost of 1.
    const bool earlyTurns = battle.combatTurn <= 3;
    const int floor = game.run.runFloor;

    // Needs a real target, as the tag is read from its slot.
    if (HasPassive(game, "圣光灼烧") && targetEnemyIndex >= 0) {
        const CreatureTag tag = GetEnemy(game, targetEnemyIndex).tag;
        if (tag == "undead" || tag == "demon") {
            multiplier += 0.25f;
        }
    }
    if (const auto b = TalentBoost(game, "first_strike"); b && earlyTurns) {
        multiplier += 0.12f * *b;
    }
    if (const auto b = TalentBoost(game, "time_warp"); b && earlyTurns) {
        multiplier += 0.15f * *b;
    }
    if (const auto b = TalentBoost(game, "god_slayer"); b && IsCurrentCombatBoss(game)) {
        multiplier += 0.35f * *b;
    }
    if (const auto b = TalentBoost(game, "executioner")) {
        // Without a target, slot 0 stands in. The test on maxHp keeps a slot with no HP of its own
        // from counting, and the limit is strict: 299 of 1000 HP earns the bonus, 300 doesn't.
        const EnemySlot& target = GetEnemy(game, std::max(0, targetEnemyIndex));
        if (target.maxHp > 0 && target.hp < target.maxHp * 0.3f) {
            multiplier += 0.2f * *b;
        }
    }
    if (const auto b = TalentBoost(game, "crisis");
        b && character.playerHp > 0 && character.playerHp < character.playerMaxHp * 0.35f) {
        multiplier += 0.25f * *b;
    }
    // Only read here, so the flag still holds for the next roll, unlike the one for "chain_kill"
    // below.
    if (counters.pendingTalentManaBurstBoost) {
        multiplier += 0.25f * GetSelectedTalentBoostByPassive(game, "mana_burst");
    }
    if (counters.talentChainKillBoost) {
        // Cleared by the roll that uses it, so one kill strengthens a single hit even when a skill
        // rolls several.
        counters.talentChainKillBoost = false;
        multiplier += 0.15f * GetSelectedTalentBoostByPassive(game, "chain_kill");
    }
    if (const auto b = TalentBoost(game, "overcharge"); b && counters.combatOverchargePool >= 1) {
        // Integer division on purpose of whole tens: a pool of 37 counts as 3 and gives 0.06 at a
        // boost of 1, while 9 gives nothing.
        const int tens = counters.combatOverchargePool / 10;
        multiplier += static_cast<float>(tens) * 0.02f * *b;
    }
    if (const auto b = TalentBoost(game, "dmg_escalate")) {
        // The cap rises by 0.05 every five floors. On floor 12 it is 0.4, so 50 wins at a boost of
        // 1 are worth 0.4 and not 0.5.
        const int fifths = std::max(0, floor) / 5;
        const float cap = 0.3f + 0.05f * static_cast<float>(fifths);
        multiplier += std::min(cap, static_cast<float>(character.accumulators.runDamageEscalateWins) * 0.01f * *b);
    }
    if (const auto b = TalentBoost(game, "merc_fury")) {
        multiplier += static_cast<float>(GetAliveMercenaryCount(game)) * 0.08f * *b;
    }
    if (const auto b = TalentBoost(game, "combo_master"); b && counters.combatComboStack >= 1) {
        multiplier += static_cast<float>(counters.combatComboStack) * 0.06f * *b;
    }
    if (const auto b = TalentBoost(game, "fury_stack"); b && counters.combatFuryStacks >= 1) {
        multiplier += static_cast<float>(counters.combatFuryStacks) * 0.03f * *b;
    }
    if (const auto b = TalentBoost(game, "chaos_lord"); b && HasAnyDebuff(targetBuffs)) {
        multiplier += 0.12f * *b;
    }
    if (const auto b = TalentBoost(game, "infinity")) {
        // Grows every third floor: floor 10 counts 3 steps, or 0.36 at a boost of 1. From floor 15
        // on the limit of 0.6 holds.
        const int thirds = floor / 3;
        multiplier += std::min(0.6f * *b, *b * 0.12f * static_cast<float>(thirds));
    }
    if (HasPassive(game, "复仇之怒") && character.playerHp > 0 && character.playerHp <= character.playerMaxHp * 0.5f) {
        multiplier += 0.15f;
    }
    // Recognises the kind of attack by comparing the stat with playerMatk, so a stat that the
    // caller has already scaled doesn't get the bonus.
    if (HasPassive(game, "奥术精通") && attackerStat == battle.playerMatk) {
        multiplier += 0.15f;
    }
    return multiplier;
}

// These multiply where the bonuses add, so they must come after all of them. With both buffs a
// multiplier of 1.5 falls to 1.173.
float ApplyTargetDefenceBuffs(float multiplier, const BuffMap* targetBuffs) {
    if (targetBuffs && HasBuff(*targetBuffs, "fortify")) {
        multiplier *= 0.85f;
    }
    if (targetBuffs && HasBuff(*targetBuffs, "versatile")) {
        multiplier *= 0.92f;
    }
    return multiplier;
}

/// Counts the roll against the slot; every fourth is a strike of the death mark.
bool CountDeathMarkHit(Game& game, int targetEnemyIndex) {
    if (!HasSelectedTalentPassive(game, "death_mark") || targetEnemyIndex < 0) {
        return false;
    }
    int& hits = game.battle.counters.combatDeathMarkHits[targetEnemyIndex];
    // The counter holds 0 to 3. Three hits take it to 3, and the fourth strikes and sets it back
    // to 0. Each slot counts for itself.
    const bool strike = hits + 1 >= DeathMarkStrikeEvery;
    hits = strike ? 0 : hits + 1;
    return strike;
}

// Reads and clears the flag in one step, so a primed crit serves one roll. Without the passive the
// flag is left alone.
bool TakeSwiftBladePrimer(Game& game) {
    bool& primed = game.battle.counters.passiveSwiftBladePrimed;
    if (!HasPassive(game, "残影闪避") || !primed) {
        return false;
    }
    primed = false;
    return true;
}

struct CritDecision {
    bool isCrit = false;
    bool deathMarkStrike = false;
};

CritDecision DecidePlayerCrit(Game& game, bool forceCrit, int targetEnemyIndex) {
    const float chance = static_cast<float>(game.battle.playerCrit) / 100.0f + GetEquipmentComboCritBonus(game);
    // Taken even when the crit is already forced, so the primer is spent on that hit and not saved
    // for a later one. The death mark counts forced crits too.
    const bool primed = TakeSwiftBladePrimer(game);
    const bool forced = forceCrit || primed;
    const bool deathMarkStrike = CountDeathMarkHit(game, targetEnemyIndex);
    if (forced || deathMarkStrike) {
        return {.isCrit = true, .deathMarkStrike = deathMarkStrike};
    }
    // Drawn only when nothing has forced the crit, so a forced one shifts the random numbers that
    // follow.
    return {.isCrit = game.random.Value() < chance};
}

CombatNumber ApplyPlayerCritExtras(Game& game, CombatNumber damage, BuffMap* targetBuffs, int targetEnemyIndex) {
    if (HasPassive(game, "死亡标记") && targetBuffs) {
        // The multiplier of this hit is already fixed, so the mark first counts on the next roll.
        ApplyBuff(game, *targetBuffs, "death_marked", 2, 1, 0, 0);
        AddCombatLog(game, "💀 死亡标记触发，目标受到伤害 +15%，持续 2 回合。");
    }
    if (HasEquippedMechanicAffix(game, EquipmentCritBurstMechanicName)) {
        const float factor = EquipmentCritBurstMaxHpPct * GetEquipmentMechanicEffectMultiplier(game);
        // Added after the crit multiplier and so not enlarged by it: a target with 2000 maximum HP
        // takes 100 more at an effect multiplier of 1.
        const CombatNumber extra = Max(1, GetEnemy(game, targetEnemyIndex).maxHp * factor);
        damage += extra;
        AddCombatLog(game, "💥 暴击爆裂触发，额外造成 {} 伤害。", extra);
    }
    return damage;
}

void TriggerHunterEye(Game& game) {
    const float boost = GetSelectedTalentBoostByPassive(game, "hunter_eye");
    BattleCounters& counters = game.battle.counters;
    const CombatNumber step = Max(1, GetRawClassBaseStats(game).Atk) * 0.05f * boost;
    counters.combatHunterEyeRaw += step;
    // The raw sum keeps growing, while the bonus remembers what playerAtk has already received.
    // Only the difference is paid out, so no step counts twice.
    const CombatNumber gain = counters.combatHunterEyeRaw - counters.combatHunterEyeAtkBonus;
    if (gain > 0) {
        counters.combatHunterEyeAtkBonus = counters.combatHunterEyeRaw;
        game.battle.playerAtk += gain;
        AddCombatLog(game, "🎯 猎手之眼触发，本场攻击 +{}。", gain);
    }
}

}  // namespace

CombatNumber ApplyArmorBreak(const CombatNumber& def, const BuffMap& targetBuffs) {
    const BuffState* armorBreak = targetBuffs.find(BuffId("armor_break"));
    if (!armorBreak) {
        return def;
    }
    // Each stack takes a tenth of the defence, so 3 stacks leave 70 %. From 9 stacks on a tenth
    // remains, and the factor never reaches zero.
    return def * std::max(0.1f, 1.0f - 0.1f * static_cast<float>(armorBreak->Stacks));
}

CombatNumber CalcBaseDamage(const CombatNumber& attackerStat, const CombatNumber& def, float coeff) {
    // An attack of at least 1 also keeps the divisor above zero. With attack 100, defence 50 and a
    // coefficient of 1.5 the result is 10000 × 1.5 / 200 = 75; without defence it would be 150.
    const CombatNumber attack = Max(1, attackerStat);
    const CombatNumber defence = Max(0, def);
    return CombatNumber::ScaleFraction(attack * attack, attack + defence * CombatNumber(2), coeff);
}

// The buffs add up and don't compound: all three together give 1.68.
float GetAttackerBuffMultiplier(const BuffMap& attackerBuffs) {
    float multiplier = HasBuff(attackerBuffs, "strengthen") ? 1.2f : 1.0f;
    if (HasBuff(attackerBuffs, "elemental_resonance")) {
        multiplier += 0.4f;
    }
    if (HasBuff(attackerBuffs, "versatile")) {
        multiplier += 0.08f;
    }
    return multiplier;
}

float GetCritMultiplier(int critDmg) {
    // A bonus of 50 makes a crit worth 1.5 times the damage.
    return 1.0f + static_cast<float>(critDmg) / 100.0f;
}

CombatNumber ApplyDamageSpread(Game& game, const CombatNumber& damage) {
    const float spread = game.random.Between(0.95f, 1.05f);
    return Max(1, damage * spread);
}

CombatNumber ApplySkillTargetTagBonus(const Game& game, const SkillEffect* effect, int enemyIndex,
                                      const CombatNumber& damage) {
    // The tag is read last, after the index is known not to be negative. A multiplier of 1 or less
    // counts as no bonus, so this step never lowers the damage.
    if (!effect || !effect->BonusTag || enemyIndex < 0 || !(effect->BonusMul > 1) ||
        GetEnemy(game, enemyIndex).tag != effect->BonusTag) {
        return damage;
    }
    return Max(1, damage * effect->BonusMul);
}

DamageResult CalcDamageAgainstDef(Game& game, const CombatNumber& attackerStat, float coeff, bool attackerIsPlayer,
                                  bool forceCrit, const CombatNumber& defenderDef, BuffMap* targetBuffs,
                                  int targetEnemyIndex) {
    // All enemies share one buff map, so a buff on their side strengthens whichever of them
    // attacks.
    const BuffMap& attackerBuffs = attackerIsPlayer ? game.battle.playerBuffs : game.battle.enemyBuffs;
    CombatNumber def = targetBuffs ? ApplyArmorBreak(defenderDef, *targetBuffs) : defenderDef;
    if (attackerIsPlayer) {
        // Follows the armour break, since a lucky draw overrides whatever defence is left.
        def = ApplyWeakPointInsight(game, def);
    }
    const CombatNumber base = CalcBaseDamage(attackerStat, def, coeff);

    float multiplier = AddTargetMarkBonuses(GetAttackerBuffMultiplier(attackerBuffs), targetBuffs);
    if (attackerIsPlayer) {
        multiplier = AddPlayerDamageBonuses(game, multiplier, attackerStat, targetBuffs, targetEnemyIndex);
    }
    multiplier = ApplyTargetDefenceBuffs(multiplier, targetBuffs);

    CritDecision crit;
    if (attackerIsPlayer) {
        crit = DecidePlayerCrit(game, forceCrit, targetEnemyIndex);
    } else {
        // A forced crit skips the draw. An enemy's crit has a fixed chance and multiplier,
        // whatever its stats.
        crit.isCrit = forceCrit || game.random.Value() < EnemyCritChance;
    }

    CombatNumber damage = base * multiplier;
    if (crit.isCrit) {
        damage = damage * (attackerIsPlayer ? GetCritMultiplier(game.battle.playerCritDmg) : EnemyCritMultiplier);
        if (attackerIsPlayer && targetEnemyIndex >= 0) {
            damage = ApplyPlayerCritExtras(game, damage, targetBuffs, targetEnemyIndex);
        }
    }
    if (crit.deathMarkStrike) {
        const float boost = GetSelectedTalentBoostByPassive(game, "death_mark");
        // A flat share of maximum HP, added after the crit multiplier: 50 for a target with 1000
        // at a boost of 1. The spread below still varies it.
        damage += GetEnemy(game, targetEnemyIndex).maxHp * 0.05f * boost;
        AddCombatLog(game, "💀 死亡宣告触发，本次攻击必定暴击并附加真实伤害。");
    }
    // Base damage is already computed, so the attack gained here helps from the next roll on, not
    // this one.
    if (attackerIsPlayer && crit.isCrit && HasSelectedTalentPassive(game, "hunter_eye")) {
        TriggerHunterEye(game);
    }
    return {ApplyDamageSpread(game, damage), crit.isCrit};
}

DamageResult CalcPlayerDamageAgainstEnemy(Game& game, const CombatNumber& attackerStat, float coeff, bool forceCrit,
                                          int targetEnemyIndex) {
    // The defence belongs to the slot, while the buffs passed below belong to the whole enemy
    // side.
    const CombatNumber def = GetEnemy(game, targetEnemyIndex >= 0 ? targetEnemyIndex : 0).def;
    return CalcDamageAgainstDef(game, attackerStat, coeff, true, forceCrit, def, &game.battle.enemyBuffs,
                                targetEnemyIndex);
}

DamageResult CalcDamage(Game& game, const CombatNumber& attackerStat, float coeff, bool attackerIsPlayer,
                        bool forceCrit) {
    const int target = GetFirstAliveEnemyIndex(game);
    if (attackerIsPlayer) {
        return CalcPlayerDamageAgainstEnemy(game, attackerStat, coeff, forceCrit, target);
    }
    return CalcDamageAgainstDef(game, attackerStat, coeff, false, forceCrit, game.battle.playerDef,
                                &game.battle.playerBuffs, target);
}

DamageResult CalcEnemyDamageAgainstMercenary(Game& game, const CombatNumber& attackerStat, float coeff,
                                             int rosterIndex) {
    auto& roster = game.character.hiredMercenaries;
    // Checked before the stats are read, as the index may lie outside the roster.
    if (!IsValidIndex(roster, rosterIndex) || !IsMercenaryAliveForCombat(roster[rosterIndex])) {
        return {0, false};
    }
    const CombatNumber def = GetMercenaryFinalStats(game, roster[rosterIndex]).Def;
    // The mercenary's own buff map is the target's here, so its armour break, marks and defence
    // buffs count and not the player's.
    return CalcDamageAgainstDef(game, attackerStat, coeff, false, false, def, &roster[rosterIndex].buffs, -1);
}

}  // namespace zuvazoved
