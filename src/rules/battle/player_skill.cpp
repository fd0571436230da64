/*
 * Turns a skill's list of effects into damage, healing, shields and buffs. RunEffect sends each
 * effect by its type to a function that reads the stat, applies talents, passives and set bonuses,
 * and queues what the screen shows. The effects run in list order and share the battle state, so
 * an earlier one can change the stats, buffs or living enemies that a later one meets. The enemy
 * side has one buff map for all its slots: a debuff, a damage over time or a stun lands there
 * however many enemies the skill targets.
 */
#include "rules/battle/player_skill.h"

#include "base/saturating.h"
#include "rules/battle/ally_support.h"
#include "rules/battle/ally_targets.h"
#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/damage_formula.h"
#include "rules/battle/enemy_damage.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/energy.h"
#include "rules/battle/equipment_effects.h"
#include "rules/battle/presentation_queues.h"
#include "rules/battle/skill_effect_kinds.h"
#include "rules/character/equipment_tables.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

CombatNumber ReadSkillStat(const Game& game, StatKey key) {
    return key == "matk" ? game.battle.playerMatk : game.battle.playerAtk;
}

// While the flag stands, 200 damage becomes 250. The change is made after the damage roll and
// before the target tag bonus.
CombatNumber ApplyManaOverload(const Game& game, const CombatNumber& damage) {
    return game.battle.counters.pendingManaOverloadBoost ? damage * 1.25f : damage;
}

int CountHits(const Game& game, const SkillDef& skill, const SkillEffect& effect) {
    // An effect with no hits or a negative number still strikes once. With the wind set, three
    // hits of 连射 become four.
    const int hits = std::max(1, effect.Hits);
    return skill.Name == "连射" && HasActivePrototypeSet(game, WindSetName) ? SaturatingAdd(hits, 1) : hits;
}

void HitEveryEnemy(Game& game, const SkillEffect& effect, const CombatNumber& stat, bool forceCrit,
                   SkillEffectKind kind) {
    for (int slot = 0; slot < MaxEnemySlots; ++slot) {
        // Asked when the slot's turn comes, so an enemy that died from an earlier hit is skipped.
        if (!IsEnemyAlive(game, slot)) {
            continue;
        }
        // Each slot has a roll of its own, so one enemy may take a critical hit while its
        // neighbour takes a normal one.
        const DamageResult roll = CalcPlayerDamageAgainstEnemy(game, stat, effect.Coeff, forceCrit, slot);
        const CombatNumber damage = ApplySkillTargetTagBonus(game, &effect, slot, ApplyManaOverload(game, roll.Damage));
        QueueCombatSkillEffect(game, GetEnemyTargetKey(slot), kind);
        ApplyDamageToEnemyIndex(game, slot, damage, roll.IsCrit ? "暴击伤害" : "伤害");
        TryApplyArchmageCritStun(game, roll.IsCrit, stat == game.battle.playerMatk);
    }
}

void HitFirstEnemy(Game& game, const SkillDef& skill, const SkillEffect& effect, const CombatNumber& stat,
                   bool forceCrit, SkillEffectKind kind) {
    const DamageResult roll = CalcDamage(game, stat, effect.Coeff, true, forceCrit);
    const int slot = GetFirstAliveEnemyIndex(game);
    const CombatNumber damage = ApplySkillTargetTagBonus(game, &effect, slot, ApplyManaOverload(game, roll.Damage));
    // Must come before the damage. It picks the first living enemy itself, and after a killing
    // blow it would show the effect on the next one.
    QueueSkillEffectForEnemyTargets(game, skill, kind);
    ApplyDamageToEnemy(game, damage, roll.IsCrit);
    TryApplyArchmageCritStun(game, roll.IsCrit, stat == game.battle.playerMatk);
}

void RunDamageEffect(Game& game, const SkillDef& skill, const SkillEffect& effect, SkillEffectKind kind) {
    const int hits = CountHits(game, skill, effect);
    // With "sword_saint", skills that cost nothing ask for a critical hit on every strike.
    const bool forceCrit = HasSelectedTalentPassive(game, "sword_saint") && skill.Cost == 0;
    for (int hit = 0; hit < hits; ++hit) {
        // Read afresh: a hit may raise the stat that the next one uses.
        const CombatNumber stat = ReadSkillStat(game, effect.StatKey);
        if (skill.Targets == "all") {
            HitEveryEnemy(game, effect, stat, forceCrit, kind);
        } else {
            HitFirstEnemy(game, skill, effect, stat, forceCrit, kind);
        }
    }
    // The boost covers all hits and targets of this effect and is then used up; a second damage
    // effect in the same skill goes without it.
    game.battle.counters.pendingManaOverloadBoost = false;
}

// Tells the computed heal from the HP that really came back. Holy echo and the martyr's shield
// build on the full amount, even if the ally was barely hurt, while the overflow shield builds on
// the difference. For an amount of 100 of which 60 is healed, the echo gets 100, the player's
// shield is 10 and the overflow shield is 40 * 0.4 = 16.
void HealOneAlly(Game& game, CombatAllyTarget target, const CombatNumber& baseHeal, SkillEffectKind kind) {
    const CombatNumber amount = ResolveAllyHealAmount(game, target, baseHeal);
    QueueSkillEffectForAllyTarget(game, target, kind);
    const CombatNumber healed = HealAllyTarget(game, target, amount);
    AddCombatLog(game, "💚 {} 回复生命 {}", GetAllyTargetName(game, target), healed);
    if (HasSelectedTalentPassive(game, "holy_echo") && amount > 0) {
        ApplyHolyEchoDamage(game, amount);
    }
    // Only healing someone other than the player earns this shield, and it goes to the player, not
    // to the healed ally.
    if (HasPassive(game, "殉道者") && !target.IsPlayer && amount > 0) {
        const CombatNumber shield = Max(1, amount * 0.1f);
        AddShieldToAllyTarget(game, CombatAllyTarget::Player(), shield);
        AddCombatLog(game, "🙏 殉道者触发，你获得护盾 +{}", shield);
    }
    const CombatNumber overheal = Max(0, amount - healed);
    // Either passive is enough, and having both gives no second shield.
    if (overheal > 0 && (HasPassive(game, "贵族血统") || HasPassive(game, "圣盾"))) {
        const CombatNumber shield = Max(1, overheal * 0.4f);
        AddShieldToAllyTarget(game, target, shield);
        AddCombatLog(game, "🛡️ 溢出治疗转化为护盾 +{}", shield);
    }
}

void RunHealEffect(Game& game, const SkillDef& skill, const SkillEffect& effect, SkillEffectKind kind) {
    // Any key other than "atk" heals from magic attack. The result is at least 1 before the
    // bonuses for the single target.
    const CombatNumber& stat = effect.StatKey == "atk" ? game.battle.playerAtk : game.battle.playerMatk;
    const CombatNumber baseHeal = Max(1, stat * effect.Coeff);
    for (const CombatAllyTarget target : GetPlayerSkillAllyTargets(game, skill)) {
        HealOneAlly(game, target, baseHeal, kind);
    }
}

void RunShieldEffect(Game& game, const SkillDef& skill, const SkillEffect& effect, SkillEffectKind kind) {
    // Any key other than "def" takes magic attack.
    const CombatNumber& stat = effect.StatKey == "def" ? game.battle.playerDef : game.battle.playerMatk;
    CombatNumber amount = Max(1, stat * effect.Coeff);
    if (HasSelectedTalentPassive(game, "shield_expert")) {
        // Talent and set multiply each other: a shield of 100 with a boost of 1 becomes 125, and
        // 187.5 with the arcane set on 法力护盾.
        amount = amount * (1 + 0.25f * GetSelectedTalentBoostByPassive(game, "shield_expert"));
    }
    if (skill.Name == "法力护盾" && HasActivePrototypeSet(game, ArcaneSetName)) {
        amount = amount * 1.5f;
    }
    for (const CombatAllyTarget target : GetPlayerSkillAllyTargets(game, skill)) {
        QueueSkillEffectForAllyTarget(game, target, kind);
        AddShieldToAllyTarget(game, target, amount);
        AddCombatLog(game, "🛡️ {} 获得护盾 +{}", GetAllyTargetName(game, target), amount);
    }
}

void RunBuffEffect(Game& game, const SkillDef& skill, const SkillEffect& effect, SkillEffectKind kind) {
    for (const CombatAllyTarget target : GetPlayerSkillAllyTargets(game, skill)) {
        QueueSkillEffectForAllyTarget(game, target, kind);
        // The final 0 stands where RunDotEffect passes the attacker's stat; a plain buff brings
        // none.
        ApplyBuff(game, GetAllyTargetBuffs(game, target), effect.BuffId, effect.Turns, effect.Stacks, effect.DmgCoeff,
                  0);
    }
}

void RunDebuffEffect(Game& game, const SkillDef& skill, const SkillEffect& effect, SkillEffectKind kind) {
    QueueSkillEffectForEnemyTargets(game, skill, kind);
    ApplyBuff(game, game.battle.enemyBuffs, effect.BuffId, effect.Turns, effect.Stacks, effect.DmgCoeff, 0);
}

void DrainWithNightfall(Game& game) {
    CharacterState& character = game.character;
    const CombatNumber before = character.playerHp;
    character.playerHp = Min(character.playerMaxHp, before + Max(1, game.battle.playerMatk * 0.15f));
    // Measured after the cap: at 95 of 100 HP, a drain of 10 counts as 5, and at full HP no
    // healing text is queued.
    const CombatNumber gained = character.playerHp - before;
    AddPlayerEnergyWithTalentOverflow(game, 6);
    AddCombatLog(game, "🌙 暗夜汲魂触发，回复生命 {}，能量 +6。", gained);
    QueueHealFloatingText(game, PlayerTargetKey, gained);
}

void RunDotEffect(Game& game, const SkillDef& skill, const SkillEffect& effect, SkillEffectKind kind) {
    QueueSkillEffectForEnemyTargets(game, skill, kind);
    // Read once and handed to ApplyBuff together with the coefficient.
    const CombatNumber source = ReadSkillStat(game, effect.StatKey);
    int turns = effect.Turns;
    float coeff = effect.DmgCoeff;
    const bool burn = effect.BuffId == "burn";
    const bool poison = effect.BuffId == "poison";
    if (burn && HasSelectedTalentPassive(game, "burn_master")) {
        const float boost = GetSelectedTalentBoostByPassive(game, "burn_master");
        // The extra turns are rounded down but the coefficient is not: with a boost of 1.5, a burn
        // of 3 turns lasts 4 and its coefficient grows by a factor of 1.6.
        turns = SaturatingAdd(turns, SaturatingFloorToInt(boost));
        coeff *= 1 + 0.4f * boost;
    }
    if (poison && HasPassive(game, "淬毒大师")) {
        coeff *= 1.5f;
    }
    // Holds for every damage over time, not just poison. A poison with both passives ends up at
    // 1.5 * 1.3 = 1.95 times its coefficient.
    if (HasPassive(game, "野性共鸣")) {
        coeff *= 1.3f;
    }
    ApplyBuff(game, game.battle.enemyBuffs, effect.BuffId, turns, 1, coeff, source);
    if (HasSelectedTalentPassive(game, "elem_chain") && (burn || poison)) {
        // Taken from physical attack, whatever stat the burn or poison itself uses, and never
        // below 1.
        const CombatNumber extra =
            Max(1, game.battle.playerAtk * 0.2f * GetSelectedTalentBoostByPassive(game, "elem_chain"));
        ApplyDamageToEnemy(game, extra, false);
        AddCombatLog(game, "🌀 元素连锁触发，追加 {} 真实伤害。", extra);
    }
    // Comes after ApplyBuff so that it meets the enemy side with the new stacks already on it.
    TryTriggerVenomBlast(game);
    if (HasPassive(game, "暗夜汲魂")) {
        DrainWithNightfall(game);
    }
}

void RunStunEffect(Game& game, const SkillDef& skill, const SkillEffect& effect, SkillEffectKind kind) {
    float chance = effect.Chance;
    // Bosses are left out: against them the iron wall set changes nothing and the effect's own
    // chance applies.
    if (skill.Name == "盾击" && HasActivePrototypeSet(game, IronWallSetName) && !IsCurrentCombatBoss(game)) {
        chance = 1;
    }
    if (game.random.Value() < chance) {
        // Queued only when the stun succeeds, so a failed roll shows nothing for this effect.
        QueueSkillEffectForEnemyTargets(game, skill, kind);
        ApplyBuff(game, game.battle.enemyBuffs, "stun", effect.Turns, 1, 0, 0);
    }
}

void RunDispelEffect(Game& game, const SkillDef& skill, const SkillEffect& effect) {
    for (const CombatAllyTarget target : GetPlayerSkillAllyTargets(game, skill)) {
        // Always shown as "holy"; the kind that RunEffect resolved is not passed on to this
        // function.
        QueueSkillEffectForAllyTarget(game, target, "holy");
        const int removed = CleanseDebuffs(GetAllyTargetBuffs(game, target), effect.Amount);
        AddCombatLog(game, "✨ {} 清除了 {} 个减益效果。", GetAllyTargetName(game, target), removed);
    }
}

void RunEffect(Game& game, const SkillDef& skill, const SkillEffect& effect) {
    const SkillEffectKind kind = ResolvePlayerSkillEffectKind(skill, effect);
    // Case labels must be compile-time constants, hence the index of each type name. A type
    // without a case does nothing, and the skill goes on with its next effect.
    switch (effect.Type.Index()) {
        case SkillEffectType("damage").Index():
            return RunDamageEffect(game, skill, effect, kind);
        case SkillEffectType("heal").Index():
            return RunHealEffect(game, skill, effect, kind);
        case SkillEffectType("shield").Index():
            return RunShieldEffect(game, skill, effect, kind);
        case SkillEffectType("buff").Index():
            return RunBuffEffect(game, skill, effect, kind);
        case SkillEffectType("debuff").Index():
            return RunDebuffEffect(game, skill, effect, kind);
        case SkillEffectType("dot").Index():
            return RunDotEffect(game, skill, effect, kind);
        case SkillEffectType("stun").Index():
            return RunStunEffect(game, skill, effect, kind);
        case SkillEffectType("energy").Index():
            QueueCombatSkillEffect(game, PlayerTargetKey, kind);
            return AddPlayerEnergyWithTalentOverflow(game, effect.Amount);
        case SkillEffectType("dispel").Index():
            return RunDispelEffect(game, skill, effect);
        default:
            return;
    }
}

}  // namespace

void ExecutePlayerSkill(Game& game, const SkillDef& skill) {
    for (const SkillEffect& effect : skill.Effects) {
        RunEffect(game, skill, effect);
    }
}

void TryApplyArchmageCritStun(Game& game, bool isCrit, bool magicDamage) {
    // A running stun is neither renewed nor prolonged. As the buff map is shared, several critical
    // hits of one area skill find the first one's stun and stop here.
    if (!isCrit || !magicDamage || !HasSelectedTalentPassive(game, "archmage") ||
        HasBuff(game.battle.enemyBuffs, "stun")) {
        return;
    }
    // The boost is rounded down but gives at least one turn: 2.7 makes 2, and 0.5 makes 1.
    const int turns = std::max(1, SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, "archmage")));
    ApplyBuff(game, game.battle.enemyBuffs, "stun", turns, 1, 0, 0);
    AddCombatLog(game, "✨ 大魔导师触发，法术暴击附加眩晕。");
}

}  // namespace zuvazoved
