/*
 * Plays the enemy side's turn and chooses and carries out its skills. RunEnemyTurn lets boss
 * mechanics act first, then each living enemy picks a skill and uses it, and finally the round
 * advances. After each of these steps it asks whether the battle is over and stops at once if so.
 * Skills either act on their user or attack the player's side, and the pick follows a fixed
 * priority with random chances.
 */
#include "rules/battle/enemy_turn.h"

#include <algorithm>

#include "rules/battle/ally_damage.h"
#include "rules/battle/ally_targets.h"
#include "rules/battle/battle_end.h"
#include "rules/battle/boss_mechanics.h"
#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/damage_formula.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/presentation_queues.h"
#include "rules/battle/round.h"
#include "rules/battle/skill_effect_kinds.h"

namespace zuvazoved {
namespace {

bool HasEnemySkill(const std::vector<EnemySkillId>& skills, EnemySkillId id) {
    return std::ranges::find(skills, id) != skills.end();
}

/// No id when the list has none.
EnemySkillId GetFirstEnemySelfShieldSkill(const std::vector<EnemySkillId>& skills) {
    const auto found = std::ranges::find_if(skills, [](EnemySkillId id) {
        const EnemySkillDef& skill = GetEnemySkill(id);
        return skill.SelfTarget && skill.ShieldPct > 0;
    });
    return found == skills.end() ? EnemySkillId() : *found;
}

// Heal, shield and buff are independent, so one skill may do all three. Heal and shield are shares
// of max HP, which the heal does not change: 0.25 of 400 gives 100. The buff goes to the map
// shared by all enemies.
void ExecuteSelfTargetSkill(Game& game, int enemyIndex, const EnemySkillDef& skill) {
    const EnemySlot& enemy = GetEnemy(game, enemyIndex);
    const CombatTargetKey key = GetEnemyTargetKey(enemyIndex);
    if (skill.HealPct > 0) {
        QueueCombatSkillEffect(game, key, "holy");
        const CombatNumber heal = Max(1, enemy.maxHp * skill.HealPct);
        HealEnemy(game, enemyIndex, heal);
        AddCombatLog(game, "💚 {} 回复生命 {}", enemy.name, heal);
    }
    if (skill.ShieldPct > 0) {
        QueueCombatSkillEffect(game, key, "shield");
        const CombatNumber shield = Max(1, enemy.maxHp * skill.ShieldPct);
        AddEnemyShield(game, enemyIndex, shield);
        AddCombatLog(game, "🛡️ {} 获得护盾 +{}", enemy.name, shield);
    }
    if (skill.Buff) {
        QueueCombatSkillEffect(game, key, "buff");
        ApplyBuff(game, game.battle.enemyBuffs, skill.Buff, skill.BuffTurns);
    }
}

// The player and the mercenaries have separate formulas; the roster index tells the second one
// whose stats to use.
DamageResult RollEnemyHit(Game& game, CombatAllyTarget target, const CombatNumber& attack, float coeff) {
    if (target.IsPlayer) {
        return CalcDamage(game, attack, coeff, false);
    }
    return CalcEnemyDamageAgainstMercenary(game, attack, coeff, target.MercenaryRosterIndex);
}

/// What an attack leaves on the player besides the damage. None of it reaches a mercenary.
void ApplyAttackAfterEffectsToPlayer(Game& game, const EnemySkillDef& skill, const CombatNumber& attack) {
    BuffMap& buffs = game.battle.playerBuffs;
    const auto playerAlive = [&] { return game.character.playerHp > 0; };
    // The random draw stands last, so it is used up only when a stun is really possible.
    if (playerAlive() && skill.StunChance > 0 && !HasBuff(buffs, "cc_immune") && game.random.Chance(skill.StunChance)) {
        QueueCombatSkillEffect(game, PlayerTargetKey, "stun");
        ApplyBuff(game, buffs, "stun", std::max(1, skill.BuffTurns));
    }
    if (playerAlive() && skill.DotId) {
        QueueCombatSkillEffect(game, PlayerTargetKey, ResolveDotSkillEffectKind(skill.DotId));
        // The attacker's attack goes along as the base for the later ticks. A duration of zero in
        // the skill still lasts one turn.
        ApplyBuff(game, buffs, skill.DotId, std::max(1, skill.DotTurns), 1, skill.DotCoeff, attack);
    }
    if (playerAlive() && skill.Debuff) {
        QueueCombatSkillEffect(game, PlayerTargetKey, skill.Debuff == "slow" ? SkillEffectKind("stun") : "magic");
        ApplyBuff(game, buffs, skill.Debuff, std::max(1, skill.BuffTurns));
    }
}

void ExecuteAttackSkill(Game& game, int enemyIndex, const EnemySkillDef& skill) {
    // Copied once, so all hits of the skill use the same attack even if the slot changes between
    // them.
    const CombatNumber attack = GetEnemy(game, enemyIndex).atk;
    // A quick battle shows nothing, so it need not work out what it would show.
    const SkillEffectKind kind = IsCombatPresented(game) ? ResolveEnemySkillEffectKind(skill) : SkillEffectKind();
    CombatAllyTarget target = PickEnemyAllyTarget(game);
    CombatNumber dealt;
    for (int hit = 0; hit < std::max(1, skill.Hits); ++hit) {
        // A target that falls partway hands the remaining hits to the first living ally. When
        // nobody is left the target is invalid and the loop ends.
        if (!IsCombatAllyTargetAlive(game, target)) {
            target = PickFirstAliveAllyTarget(game);
        }
        if (!target.IsValid()) {
            break;
        }
        const DamageResult roll = RollEnemyHit(game, target, attack, skill.Coeff);
        QueueSkillEffectForAllyTarget(game, target, kind);
        dealt += ApplyDamageToAllyTarget(game, target, roll.Damage, roll.IsCrit, enemyIndex);
    }
    // Thorns or a counter may have felled the attacker during its own hits: a fallen enemy drains nothing back.
    if (skill.LifestealPct > 0 && dealt > 0 && IsEnemyAlive(game, enemyIndex)) {
        // Taken from the sum of all hits: three hits of 40 at 0.5 heal 60 in one go.
        const CombatNumber heal = Max(1, dealt * skill.LifestealPct);
        QueueCombatSkillEffect(game, GetEnemyTargetKey(enemyIndex), "holy");
        HealEnemy(game, enemyIndex, heal);
        AddCombatLog(game, "🩸 {} 吸取生命 {}", GetEnemy(game, enemyIndex).name, heal);
    }
    // The last target decides, so effects follow when the hits moved on to the player partway.
    // They apply once per skill, however many hits it had.
    if (target.IsPlayer) {
        ApplyAttackAfterEffectsToPlayer(game, skill, attack);
    }
}

}  // namespace

void RunEnemyTurn(Game& game) {
    // The battle may already be decided when the turn begins, and then not even the boss mechanics
    // should run.
    if (TryResolveCombatEnd(game)) {
        return;
    }
    CheckBossMechanics(game);
    // Boss mechanics can decide the battle too, so this must be settled before any enemy acts.
    if (TryResolveCombatEnd(game)) {
        return;
    }
    for (int index = 0; index < MaxEnemySlots; ++index) {
        // Life is read on each pass, because an enemy may have fallen since the turn began. Once
        // the player is at zero HP, no further enemy acts.
        if (!IsEnemyAlive(game, index) || game.character.playerHp <= 0) {
            continue;
        }
        const std::string& name = GetEnemy(game, index).name;
        // The stun lies on the shared map, so while it lasts every enemy skips its action, not
        // just the one that was hit.
        if (HasBuff(game.battle.enemyBuffs, "stun")) {
            AddCombatLog(game, "💫 {} 被眩晕，跳过行动。", name);
            continue;
        }
        const EnemySkillDef& skill = GetEnemySkill(PickEnemySkillId(game, index));
        game.battle.enemyIntentText = skill.Name;
        AddCombatLog(game, "{} 使用【{}】", name, skill.Name);
        ExecuteEnemySkill(game, index, skill);
        // An action can fell the player, or the attacker through a counter. Returning here also
        // keeps the round from advancing in a finished battle.
        if (TryResolveCombatEnd(game)) {
            return;
        }
    }
    // Comes after all enemies have acted. Advancing the round can itself finish the battle, hence
    // one more check before the footer is written.
    AdvanceRound(game);
    if (TryResolveCombatEnd(game)) {
        return;
    }
    SetCombatFooter(game, "敌方回合结束。你的生命 {}/{}，护盾 {}。", game.character.playerHp,
                    game.character.playerMaxHp, game.character.playerShield);
}

// The first rule that fits wins, and a draw is made only for a skill the enemy owns and can use
// now. With just e_curse and e_shadow_bolt against a player without weaken, the curse has 0.35,
// the bolt 0.65 * 0.45 = 0.2925, and the plain attack the remaining 0.3575.
EnemySkillId PickEnemySkillId(Game& game, int enemyIndex) {
    if (!IsEnemyAlive(game, enemyIndex)) {
        return "e_attack";
    }
    const EnemySlot& enemy = GetEnemy(game, enemyIndex);
    const std::vector<EnemySkillId>& skills = enemy.skillIds;
    const float health = CombatNumber::Ratio01(enemy.hp, enemy.maxHp);
    const BattleState& battle = game.battle;

    // No draw here: below 30 percent health an enemy with this skill heals on every turn.
    if (health < 0.3f && HasEnemySkill(skills, "e_heal_self")) {
        return "e_heal_self";
    }
    if (!HasBuff(battle.enemyBuffs, "strengthen") && HasEnemySkill(skills, "e_warcry") && game.random.Chance(0.3f)) {
        return "e_warcry";
    }
    // Waits until the old shield is used up, so an enemy does not pile one shield on another.
    if (health < 0.6f && enemy.shield <= 0) {
        if (const EnemySkillId shield = GetFirstEnemySelfShieldSkill(skills)) {
            return shield;
        }
    }
    if (!HasBuff(battle.playerBuffs, "weaken") && HasEnemySkill(skills, "e_curse") && game.random.Chance(0.35f)) {
        return "e_curse";
    }
    if (!HasBuff(battle.playerBuffs, "poison") && HasEnemySkill(skills, "e_poison_dagger") &&
        game.random.Chance(0.35f)) {
        return "e_poison_dagger";
    }
    if (HasEnemySkill(skills, "e_shadow_bolt") && game.random.Chance(0.45f)) {
        return "e_shadow_bolt";
    }
    return "e_attack";
}

std::string_view PredictEnemyIntent(Game& game) {
    // Runs the same choice as the turn, draws included, so asking for the intent advances
    // game.random. With no living enemy the index is -1 and the name is that of e_attack.
    return GetEnemySkill(PickEnemySkillId(game, GetFirstAliveEnemyIndex(game))).Name;
}

void ExecuteEnemySkill(Game& game, int enemyIndex, const EnemySkillDef& skill) {
    // A self-targeting skill may heal or shield its slot, so the index must name a real one.
    if (skill.SelfTarget) {
        ExecuteSelfTargetSkill(game, enemyIndex, skill);
    } else {
        ExecuteAttackSkill(game, enemyIndex, skill);
    }
}

}  // namespace zuvazoved
