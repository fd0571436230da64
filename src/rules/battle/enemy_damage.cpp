/*
 * Carries a hit on an enemy from the shield down to the rewards of a kill. Both public damage
 * functions end in HitEnemySlot, which lets the shield absorb first, lowers HP, runs the on-hit
 * talents and lifesteal, and then settles overkill and kill rewards. On-hit effects can set off a
 * poison burst that comes back through the same path, so hits may nest and a slot's life must be
 * read again after them. Enemy debuffs sit in one map shared by the whole enemy side. The counter,
 * burn and holy echo hits take the same path, while the functions given a triggerRoll leave
 * drawing it to their caller.
 */
#include "rules/battle/enemy_damage.h"

#include "base/saturating.h"
#include "base/text.h"
#include "rules/battle/ally_support.h"
#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/energy.h"
#include "rules/battle/equipment_effects.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/equipment_bonuses.h"
#include "rules/character/mercenary_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// Lifesteal grows with the number of affixes worn. The other effects only ask whether one is worn,
// and the shared effect multiplier scales their values, except for the shield chance, which stays
// fixed.
inline constexpr float EquipmentLifestealPctPerAffix = 0.08f;
inline constexpr float EquipmentEnergyOnKillAmount = 20;
inline constexpr float EquipmentPassiveShieldChance = 0.15f;
inline constexpr float EquipmentPassiveShieldDefPct = 0.5f;
inline constexpr float EquipmentDodgeCounterAtkPct = 0.8f;
inline constexpr float EquipmentBurnSpreadChance = 0.2f;

float Boost(const Game& game, TalentPassiveId passive) {
    return GetSelectedTalentBoostByPassive(game, passive);
}

// Rounds down after the boost, so 15 energy at a boost of 1.5 gives 22. The saturating conversion
// keeps an oversized product within the range of int.
int FloorBoosted(float amount, float boost) {
    return SaturatingFloorToInt(amount * boost);
}

// Three affixes give a fraction of 0.24, and affix_amp at a boost of 1 lifts it to 0.30, so 100
// damage heals 30. The amount dealt is HP really lost, which keeps shielded and excess damage from
// healing. Any qualifying hit heals at least 1.
void ApplyEquipmentLifesteal(Game& game, const CombatNumber& dealt) {
    const int affixes = GetEquippedMechanicAffixCount(game, EquipmentLifestealMechanicName);
    if (dealt <= 0 || affixes <= 0) {
        return;
    }
    float fraction = static_cast<float>(affixes) * EquipmentLifestealPctPerAffix;
    if (HasSelectedTalentPassive(game, "affix_amp")) {
        fraction *= 1 + 0.25f * Boost(game, "affix_amp");
    }
    HealPlayerFromTalent(game, Max(1, dealt * fraction), "生命窃取");
}

void ApplyChaosLordDebuff(Game& game) {
    static constexpr BuffId Debuffs[] = {"armor_break", "burn", "poison", "slow"};
    const BuffId debuff = Debuffs[game.random.Range(0, 4)];
    // Burn and poison need a coefficient and the attack they tick from. The other two debuffs only
    // change state, so they pass zeros.
    const bool damaging = debuff == "burn" || debuff == "poison";
    ApplyBuff(game, game.battle.enemyBuffs, debuff, 2, 1, damaging ? 0.2f : 0,
              damaging ? game.battle.playerAtk : CombatNumber(0));
    // The new debuff may be the poison stack that completes a burst, so the check follows at once.
    // That burst can strike or kill the very slot whose hit is still being processed.
    TryTriggerVenomBlast(game);
}

/// Returns whether the death sentence executed the slot.
bool TryExecuteWithDeathSentence(Game& game, int enemyIndex) {
    const float boost = Boost(game, "death_sentence");
    EnemySlot& enemy = game.battle.enemies[enemyIndex];
    // With a boost of 1 the limit is a fifth of max HP: 190 of 1000 is executed, 210 is not. A
    // slot that is already dead returns false, so its kill is not paid for twice.
    if (!IsEnemyAlive(game, enemyIndex) || !(0.2f * boost > CombatNumber::Ratio01(enemy.hp, Max(1, enemy.maxHp)))) {
        return false;
    }
    // HP is cleared directly, whatever shield is left. The kill rewards are not given here: the
    // true result tells HitEnemySlot to pay them.
    enemy.hp = 0;
    const int energy = FloorBoosted(30, boost);
    AddPlayerEnergyWithTalentOverflow(game, energy);
    AddCombatLog(game, "💀 死神宣判触发，处决目标并恢复 {} 能量。", energy);
    QueueFloatingText(game, GetEnemyTargetKey(enemyIndex), "damage", "处决!");
    return true;
}

/// What a hit that reached the enemy's HP sets off. Returns whether it executed the slot.
bool ApplyPlayerDamagePostEffects(Game& game, int enemyIndex, const CombatNumber& dealt) {
    if (enemyIndex < 0 || dealt <= 0) {
        return false;
    }
    // The debuff goes on the map shared by all enemies, so a hit on one slot weakens the whole
    // side.
    if (HasSelectedTalentPassive(game, "armor_pierce")) {
        ApplyBuff(game, game.battle.enemyBuffs, "armor_break", 2, 1, 0, 0);
    }
    if (HasSelectedTalentPassive(game, "chaos_lord")) {
        ApplyChaosLordDebuff(game);
    }
    if (HasSelectedTalentPassive(game, "vampiric")) {
        HealPlayerFromTalent(game, dealt * 0.05f * Boost(game, "vampiric"), "吸血体质");
    }
    ApplyEquipmentLifesteal(game, dealt);
    // The execution comes last because it must judge the HP left after a poison burst from the
    // chaos_lord debuff.
    return HasSelectedTalentPassive(game, "death_sentence") && TryExecuteWithDeathSentence(game, enemyIndex);
}

void GainKillEnergy(Game& game, int amount) {
    AddPlayerEnergyWithTalentOverflow(game, amount);
}

// Pays everything a kill earns, so callers must reach it once per death. The effects are
// independent and can all fire for the same kill.
void HandleEnemyDefeatedByPlayer(Game& game, const std::string& name) {
    CharacterState& character = game.character;
    if (HasSelectedTalentPassive(game, "bloodthirst")) {
        HealPlayerFromTalent(game, character.playerMaxHp * 0.15f * Boost(game, "bloodthirst"), "嗜血");
    }
    if (HasSelectedTalentPassive(game, "energy_drain")) {
        const int energy = FloorBoosted(20, Boost(game, "energy_drain"));
        GainKillEnergy(game, energy);
        AddCombatLog(game, "⚡ 能量虹吸触发，击杀【{}】后恢复 {} 能量。", name, energy);
    }
    if (HasSelectedTalentPassive(game, "soul_harvest")) {
        const EncounterKind encounter = GetCurrentEncounterKind(game);
        // The factor is boosted and then rounded down: at a boost of 1.5 a normal kill gives 1
        // attack, an elite 3 and a boss 4. A result of zero is neither stored nor logged.
        const float factor = encounter == EncounterKind::Boss ? 3.0f : encounter == EncounterKind::Elite ? 2.0f : 1.0f;
        const int attack = FloorBoosted(factor, Boost(game, "soul_harvest"));
        if (attack > 0) {
            // The gain is written twice: the run total keeps it beyond this battle, and playerAtk
            // makes it count in the current one.
            character.accumulators.runSoulHarvestAttack += attack;
            game.battle.playerAtk += attack;
            AddCombatLog(game, "👻 灵魂收割触发，攻击永久 +{}。", attack);
        }
    }
    if (HasEquippedMechanicAffix(game, EquipmentEnergyOnKillMechanicName)) {
        const int energy =
            std::max(1, SaturatingFloorToInt(EquipmentEnergyOnKillAmount * GetEquipmentMechanicEffectMultiplier(game)));
        GainKillEnergy(game, energy);
        AddCombatLog(game, "⚡ 击杀回能触发，击杀【{}】后恢复 {} 能量。", name, energy);
    }
    // The encounter decides this, not the victim, so the death of any slot in a boss fight
    // qualifies. The amount is the gap still open after the energy gained above, which is why it
    // is worked out only here.
    if (HasSelectedTalentPassive(game, "god_slayer") && IsCurrentCombatBoss(game)) {
        GainKillEnergy(game, SaturatingSubtract(character.playerMaxMp, character.playerMp));
        AddCombatLog(game, "⚡ 弑神者触发，Boss 击杀后能量全满。");
    }
    if (HasSelectedTalentPassive(game, "chain_kill")) {
        const int energy = FloorBoosted(15, Boost(game, "chain_kill"));
        GainKillEnergy(game, energy);
        // A flag and not a counter: a second kill before it is used adds no further boost.
        game.battle.counters.talentChainKillBoost = true;
        AddCombatLog(game, "⚡ 连斩触发，恢复 {} 能量，下次伤害提升。", energy);
    }
    if (HasPassive(game, "掠食本能")) {
        GainKillEnergy(game, 15);
        AddCombatLog(game, "🐾 掠食本能触发，击杀【{}】后恢复 15 能量。", name);
    }
}

/// What is left of a killing blow falls on the other living enemies, past their shields. It spills only once.
void ApplyOverkillDamage(Game& game, int defeatedEnemyIndex, const CombatNumber& overkill) {
    if (overkill <= 0 || !HasSelectedTalentPassive(game, "overkill")) {
        return;
    }
    // At a boost of 1, 100 points of overkill give a spill of 50. Each other living enemy loses
    // the full 50; it is not divided among them.
    const CombatNumber spill = overkill * 0.5f * Boost(game, "overkill");
    if (spill <= 0) {
        return;
    }
    for (int index = 0; index < MaxEnemySlots; ++index) {
        if (index == defeatedEnemyIndex || !IsEnemyAlive(game, index)) {
            continue;
        }
        EnemySlot& enemy = game.battle.enemies[index];
        // HP is written directly instead of through HitEnemySlot, so the spill sets off no on-hit
        // effects and cannot start another spill.
        enemy.hp = Max(0, enemy.hp - spill);
        AddCombatLog(game, "🗡️ 赶尽杀绝触发，溢出伤害分摊 {}。", spill);
        QueueDamageFloatingText(game, GetEnemyTargetKey(index), spill, false);
        if (enemy.hp <= 0) {
            HandleEnemyDefeatedByPlayer(game, std::string(enemy.name));
        }
    }
}

// Affects only how a hit is logged and shown. The damage passed beside it is already final, so
// isCrit multiplies nothing.
struct HitLabel {
    bool isCrit = false;
    std::string_view label;  ///< Empty for the plain form of the log line.
};

// Suppose a slot has 30 shield and 50 HP and takes 100. The shield leaves 70, HP falls to 0, the
// on-hit effects count 50, the overkill is 20 and the return value is 70. An invalid, empty or
// dead slot returns 0 with no log line and no effects.
CombatNumber HitEnemySlot(Game& game, int enemyIndex, const CombatNumber& damage, HitLabel label) {
    if (damage <= 0 || !IsEnemyAlive(game, enemyIndex)) {
        return 0;
    }
    const CombatNumber remaining = AbsorbWithEnemyShield(game, enemyIndex, damage);
    // A hit fully absorbed by the shield stops here, so it triggers no lifesteal, debuff or
    // execution.
    if (remaining <= 0) {
        return 0;
    }
    EnemySlot& enemy = game.battle.enemies[enemyIndex];
    // Must be read before HP is lowered, since both the overkill and the damage credited to on-hit
    // effects come from it.
    const CombatNumber hpBefore = enemy.hp;
    const CombatNumber overkill = Max(0, remaining - hpBefore);
    enemy.hp = Max(0, hpBefore - remaining);
    PlayCombatHitCue(game);
    if (label.label.empty()) {
        AddCombatLog(game, "{}{} 受到 {} 伤害 (HP: {}/{})", label.isCrit ? "💥 暴击！" : "", enemy.name, remaining,
                     enemy.hp, enemy.maxHp);
    } else {
        AddCombatLog(game, "{} 受到 {} {} (HP:{}/{})", enemy.name, remaining, label.label, enemy.hp, enemy.maxHp);
    }
    QueueDamageFloatingText(game, GetEnemyTargetKey(enemyIndex), remaining, label.isCrit);

    // A death is paid for once: a burst of poison set off by this hit may already have killed the slot and paid.
    const bool killedByHit = enemy.hp <= 0;
    const bool executed = ApplyPlayerDamagePostEffects(game, enemyIndex, Min(remaining, hpBefore));
    if (killedByHit || executed) {
        // An executed slot survived the hit itself, so its overkill is zero and nothing spills.
        // Only a blow that killed outright reaches the others.
        ApplyOverkillDamage(game, enemyIndex, overkill);
        HandleEnemyDefeatedByPlayer(game, std::string(game.battle.enemies[enemyIndex].name));
    }
    return remaining;
}

}  // namespace

// With no living enemy the index is -1, which HitEnemySlot rejects, so the result is 0.
CombatNumber ApplyDamageToEnemy(Game& game, const CombatNumber& damage, bool isCrit) {
    return HitEnemySlot(game, GetFirstAliveEnemyIndex(game), damage, {.isCrit = isCrit});
}

CombatNumber ApplyDamageToEnemyIndex(Game& game, int enemyIndex, const CombatNumber& damage,
                                     std::string_view damageLabel) {
    // The label is the only source of the critical flag here, so rewording it can change how the
    // number floats.
    return HitEnemySlot(game, enemyIndex, damage, {.isCrit = Contains(damageLabel, "暴击"), .label = damageLabel});
}

void TryTriggerVenomBlast(Game& game) {
    BuffState* poison = game.battle.enemyBuffs.find(BuffId("poison"));
    if (!HasSelectedTalentPassive(game, "venom_blast") || !poison || poison->Stacks < 5) {
        return;
    }
    // The stacks must drop before the bursts. Each burst is a full hit, and with chaos_lord it may
    // apply poison and enter this function again. With five stacks still in place, that call would
    // burst at once.
    poison->Stacks = 3;
    const float boost = Boost(game, "venom_blast");
    for (int index = 0; index < MaxEnemySlots; ++index) {
        if (IsEnemyAlive(game, index)) {
            // The burst is a share of each enemy's own max HP: 500 max HP at a boost of 1 takes
            // 100, and its shield still absorbs first. Life is tested on every pass because an
            // earlier burst can have killed a later slot.
            const CombatNumber burst = Max(1, game.battle.enemies[index].maxHp * 0.2f * boost);
            ApplyDamageToEnemyIndex(game, index, burst, "毒爆伤害");
        }
    }
    AddCombatLog(game, "☠️ 毒爆领域触发，中毒爆裂并扩散。");
}

void ApplyHolyEchoDamage(Game& game, const CombatNumber& heal) {
    // A heal of 80 at a boost of 1 strikes every living enemy for 40, undivided. The minimum makes
    // even a zero heal deal 1, and the talent is not tested here, so the caller decides when an
    // echo is due.
    const CombatNumber damage = Max(1, heal * 0.5f * Boost(game, "holy_echo"));
    for (int index = 0; index < MaxEnemySlots; ++index) {
        if (IsEnemyAlive(game, index)) {
            QueueCombatSkillEffect(game, GetEnemyTargetKey(index), "holy");
            ApplyDamageToEnemyIndex(game, index, damage, "神圣伤害");
        }
    }
}

bool TrySpreadEquipmentBurn(Game& game, int sourceEnemyIndex, const CombatNumber& burnDamage, float triggerRoll) {
    if (burnDamage <= 0 || !HasEquippedMechanicAffix(game, EquipmentBurnSpreadMechanicName)) {
        return false;
    }
    // A multiplier of 1.5 makes the chance 0.30, so a roll of 0.25 spreads and one of 0.35 does
    // not. The clamp holds the chance at 1 however large the multiplier grows.
    const float chance = std::clamp(EquipmentBurnSpreadChance * GetEquipmentMechanicEffectMultiplier(game), 0.0f, 1.0f);
    if (triggerRoll >= chance) {
        return false;
    }
    // Only one enemy is struck, since the loop returns after its first match. When the source is
    // the last one standing, even a successful roll yields false.
    for (int index = 0; index < MaxEnemySlots; ++index) {
        if (index != sourceEnemyIndex && IsEnemyAlive(game, index)) {
            ApplyDamageToEnemyIndex(game, index, burnDamage, "灼烧蔓延伤害");
            AddCombatLog(game, "🔥 灼烧蔓延触发，灼烧扩散并造成 {} 伤害。", burnDamage);
            return true;
        }
    }
    return false;
}

void HandlePlayerDodgeCounter(Game& game, int attackerEnemyIndex) {
    // Any index is accepted, including one that names no slot, because the life check covers the
    // range as well.
    const int target = IsEnemyAlive(game, attackerEnemyIndex) ? attackerEnemyIndex : GetFirstAliveEnemyIndex(game);
    if (target < 0) {
        return;
    }
    // Held by reference, so attack gained from a kill during the first counter already counts in
    // the second.
    const CombatNumber& atk = game.battle.playerAtk;
    if (HasEquippedMechanicAffix(game, EquipmentDodgeCounterMechanicName)) {
        const CombatNumber counter =
            Max(1, atk * EquipmentDodgeCounterAtkPct * GetEquipmentMechanicEffectMultiplier(game));
        ApplyDamageToEnemyIndex(game, target, counter, "闪避反击伤害");
        AddCombatLog(game, "⚔️ 闪避反击触发，造成 {} 伤害。", counter);
    }
    // Both counters can answer the same dodge. The second stays on the same target and is dropped
    // if the first one killed it.
    if (HasPassive(game, "幻影步") && IsEnemyAlive(game, target)) {
        const CombatNumber counter = Max(1, atk * 0.8f);
        ApplyDamageToEnemyIndex(game, target, counter, "幻影步反击伤害");
        AddCombatLog(game, "👻 幻影步触发，闪避后反击造成 {} 伤害。", counter);
    }
}

bool TryApplyEquipmentPassiveShield(Game& game, float triggerRoll) {
    // The roll is compared with the plain 0.15, while the effect multiplier only enlarges the
    // shield. With 60 defence and a multiplier of 1 the shield is 30, added to what the player
    // already has.
    if (game.character.playerHp <= 0 || triggerRoll >= EquipmentPassiveShieldChance ||
        !HasEquippedMechanicAffix(game, EquipmentPassiveShieldMechanicName)) {
        return false;
    }
    const CombatNumber shield =
        Max(1, game.battle.playerDef * EquipmentPassiveShieldDefPct * GetEquipmentMechanicEffectMultiplier(game));
    game.character.playerShield += shield;
    AddCombatLog(game, "🛡️ 被动护盾触发，获得 {} 护盾。", shield);
    QueueShieldGainFloatingText(game, PlayerTargetKey, shield);
    return true;
}

bool TryApplyDivineIntervention(Game& game, MercenaryUnit& mercenary, float triggerRoll) {
    // A reference to the battle's counter, set only once every condition holds. A failed roll
    // therefore leaves the rescue available for the next mercenary who falls.
    bool& used = game.battle.counters.passiveDivineInterventionUsed;
    if (used || !HasPassive(game, "神圣干预") || triggerRoll >= 0.3f) {
        return false;
    }
    used = true;
    // HP and the alive flag must change together for the mercenary to stand again. A maximum of
    // 200 comes back with 60.
    mercenary.currentHp = Max(1, GetMercenaryMaxHp(game, mercenary) * 0.3f);
    mercenary.alive = true;
    AddCombatLog(game, "👼 神圣干预触发！{} 被救回，恢复 {} HP。", mercenary.name, mercenary.currentHp);
    return true;
}

}  // namespace zuvazoved
