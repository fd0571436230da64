/*
 * Lets a boss use its special mechanics, with the boss held to be the enemy in slot 0.
 * CheckBossMechanics walks the active mechanics in order, finds the rule for the type of each,
 * asks IsDue about marks, HP and turn, and calls the effect from the table. Effects work directly
 * on the game state, so one mechanic sees what the former changed, except for the share of HP,
 * which is fixed for the whole pass. Marks of one-time mechanics are kept by position in the
 * active list.
 */
#include "rules/battle/boss_mechanics.h"

#include <algorithm>

#include "base/saturating.h"
#include "rules/battle/ally_damage.h"
#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_generation.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/mercenary_turn.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"

namespace zuvazoved {
namespace {

constexpr int BossSlot = 0;

/// What a mechanic sees: the boss's share of HP is taken once, before the first mechanic acts.
struct MechanicContext {
    Game& game;
    // Fixed for the pass, so healing or damage by one mechanic does not change which thresholds
    // the next ones meet.
    float healthShare = 1;

    // Looked up at each call, so an effect reads the boss's current values, including a raise by
    // an earlier mechanic.
    EnemySlot& Boss() const { return game.battle.enemies[BossSlot]; }
};

// The mechanic's own interval wins when it is positive. Turns count from 1, so an interval of 3
// acts in turns 3, 6 and 9.
bool IsIntervalTurn(const Game& game, const BossMechanicDef& mechanic, int fallbackInterval) {
    const int interval = mechanic.Interval > 0 ? mechanic.Interval : fallbackInterval;
    // The floor of 1 prevents a division by zero if both intervals are 0.
    return game.battle.combatTurn % std::max(1, interval) == 0;
}

template <typename Action>
void ForEachLivingActiveMercenary(Game& game, Action action) {
    // Life is tested just before each action, so a mercenary that fell to an earlier one is passed
    // over.
    for (const int rosterIndex : GetActiveCombatMercenaryIndexes(game)) {
        if (IsValidIndex(game.character.hiredMercenaries, rosterIndex) &&
            IsMercenaryAliveForCombat(game.character.hiredMercenaries[rosterIndex])) {
            action(rosterIndex);
        }
    }
}

// The player receives the buff without a test of HP, whereas mercenaries must be alive. All of
// them get the same source stat.
void ApplyBuffToPartyOfPlayer(Game& game, BuffId id, int turns, float dotCoeff, const CombatNumber& sourceStat) {
    ApplyBuff(game, game.battle.playerBuffs, id, turns, 1, dotCoeff, sourceStat);
    ForEachLivingActiveMercenary(game, [&](int rosterIndex) {
        ApplyBuff(game, game.character.hiredMercenaries[rosterIndex].buffs, id, turns, 1, dotCoeff, sourceStat);
    });
}

/// The same hit on the player and on every fighting mercenary.
void ApplyDamageToAllActiveAllies(Game& game, const CombatNumber& damage) {
    ApplyDamageToPlayer(game, damage, false, -1);
    for (const int rosterIndex : GetActiveCombatMercenaryIndexes(game)) {
        ApplyDamageToMercenary(game, rosterIndex, damage, false);
    }
}

/// Returns what was drained by the reckoning of each ally's maximum HP, whatever shields let through.
CombatNumber ApplyLifeDrainToAllActiveAllies(Game& game, float fraction) {
    // A negative share counts as 0, yet each living ally still loses at least 1 through the floor
    // below.
    fraction = std::max(0.0f, fraction);
    CombatNumber drained;
    if (game.character.playerHp > 0) {
        QueueCombatSkillEffect(game, PlayerTargetKey, "blood");
        const CombatNumber damage = Max(1, game.character.playerMaxHp * fraction);
        ApplyDamageToPlayer(game, damage, false, -1);
        // Adds the damage as reckoned, not what the hit took. At a share of 0.06, a player with
        // 1000 HP and a mercenary with 500 add up to 60 + 30 = 90.
        drained += damage;
    }
    ForEachLivingActiveMercenary(game, [&](int rosterIndex) {
        QueueCombatSkillEffect(game, GetMercenaryTargetKey(rosterIndex), "blood");
        const CombatNumber maxHp = GetMercenaryMaxHp(game, game.character.hiredMercenaries[rosterIndex]);
        const CombatNumber damage = Max(1, maxHp * fraction);
        ApplyDamageToMercenary(game, rosterIndex, damage, false);
        drained += damage;
    });
    return drained;
}

// Fills slots 1 and 2 with scaled copies of one template. With both free and a count of 3, two
// arrive and the third attempt logs that the field is full.
void SummonBossAdd(Game& game, std::string_view summonId, int count) {
    // Without an id the slime is summoned.
    const EnemyTemplateDef& source = GetEnemyTemplate(summonId.empty() ? "slime" : summonId);
    const std::string bossName = GetEnemy(game, BossSlot).name;
    // A count of 0 or less still summons one.
    for (int summoned = 0; summoned < std::max(1, count); ++summoned) {
        const EnemyRuntimeDef reinforcement = ScaleSummonedEnemyTemplate(source, game.run.runFloor);
        // Looked up anew for each arrival. A slot counts as free when its enemy is not alive, so a
        // reinforcement may take the place of a fallen one.
        const int slot = !IsEnemyAlive(game, 1) ? 1 : !IsEnemyAlive(game, 2) ? 2 : -1;
        if (slot < 0) {
            AddCombatLog(game, "👥 {} 试图继续召唤，但战场已满。", bossName);
            return;
        }
        ApplyEnemyRuntime(game, reinforcement, slot);
        AddCombatLog(game, "👥 {} 召唤援军：{}。", bossName, reinforcement.Name);
    }
}

void ShieldPhase(const MechanicContext& context, const BossMechanicDef& mechanic) {
    // By default a fifth of the maximum HP: 1000 gives 200. The floor of 1 keeps a tiny boss from
    // getting nothing.
    const CombatNumber shield = Max(1, context.Boss().maxHp * mechanic.GetShieldPct(0.2f));
    AddEnemyShield(context.game, BossSlot, shield);
    AddCombatLog(context.game, "🛡️ {} 释放护盾 +{}。", context.Boss().name, shield);
}

void Enrage(const MechanicContext& context, const BossMechanicDef&) {
    ApplyBuff(context.game, context.game.battle.enemyBuffs, "strengthen", 99);
    CombatNumber& attack = context.Boss().atk;
    // Grows by at least 1, so low values rise too: 2 becomes 3 rather than 2.6, while 100 becomes
    // 130. The change is written into the slot and does not end with the buff.
    attack = Max(attack + 1, attack * 1.3f);
    AddCombatLog(context.game, "🔥 {} 进入狂暴！攻击大幅提升。", context.Boss().name);
}

void Frenzy(const MechanicContext& context, const BossMechanicDef& mechanic) {
    int& speed = context.Boss().spd;
    speed =
        std::max(SaturatingAdd(speed, 1), SaturatingFloorToInt(mechanic.GetSpdMult(1.5f) * static_cast<float>(speed)));
    ApplyBuff(context.game, context.game.battle.enemyBuffs, "haste", 99);
    AddCombatLog(context.game, "⚡ {} 进入疾速狂暴！速度大幅提升。", context.Boss().name);
}

void Summon(const MechanicContext& context, const BossMechanicDef& mechanic) {
    SummonBossAdd(context.game, mechanic.SummonId, mechanic.Count);
}

void Silence(const MechanicContext& context, const BossMechanicDef& mechanic) {
    AddCombatLog(context.game, "🤐 {} 释放沉默领域。", context.Boss().name);
    ApplyBuffToPartyOfPlayer(context.game, "silence", mechanic.GetTurns(1), 0, 0);
}

void AoeBurn(const MechanicContext& context, const BossMechanicDef& mechanic) {
    Game& game = context.game;
    // Scales with the boss's maximum HP, not its attack: 1000 HP means 80 to each ally by default.
    const CombatNumber damage = Max(1, context.Boss().maxHp * mechanic.GetDmgPct(0.08f));
    AddCombatLog(game, "🔥 {} 释放全体灼烧吐息。", context.Boss().name);
    QueueCombatSkillEffect(game, PlayerTargetKey, "fire");
    QueueSkillEffectForAllActiveMercenaries(game, "fire");
    ApplyDamageToAllActiveAllies(game, damage);
}

void DrainLife(const MechanicContext& context, const BossMechanicDef& mechanic) {
    Game& game = context.game;
    AddCombatLog(game, "🩸 {} 释放生命汲取。", context.Boss().name);
    const CombatNumber drained = ApplyLifeDrainToAllActiveAllies(game, mechanic.GetDmgPct(0.06f));
    // A boss that thorns felled during its drain stays down.
    if (drained > 0 && IsEnemyAlive(game, BossSlot)) {
        // Half of the drained sum by default, so 90 drained heals 45. The sum ignores shields, so
        // shielded allies do not lessen the heal.
        const CombatNumber heal = Max(1, drained * mechanic.GetHealPct(0.5f));
        HealEnemy(game, BossSlot, heal);
        AddCombatLog(game, "💚 {} 汲取恢复 {} 生命。", context.Boss().name, heal);
    }
}

void PoisonCloud(const MechanicContext& context, const BossMechanicDef& mechanic) {
    AddCombatLog(context.game, "☁️ {} 释放毒云。", context.Boss().name);
    // The attack at the moment of casting, handed to each poison as its source stat. An enrage
    // earlier in the same pass therefore already counts.
    const CombatNumber attack = context.Boss().atk;
    ApplyBuffToPartyOfPlayer(context.game, "poison", mechanic.GetTurns(2), mechanic.GetDmgCoeff(0.3f), attack);
}

/// When a mechanic acts. A one-time mechanic is marked as soon as it fires.
struct MechanicRule {
    BossMechanicType type;
    // Remembered by position, so two mechanics of the same type in one list each get their own
    // use.
    bool once = false;
    float triggerHpPct = 0;  ///< Fallback of the threshold of HP; 0 when the mechanic acts at any HP.
    int interval = 0;        ///< Fallback of the interval; 0 when the mechanic acts in any turn.
    // CheckBossMechanics calls this without a null test, so each row of the table must set it.
    void (*effect)(const MechanicContext&, const BossMechanicDef&) = nullptr;
};

// Conditions in a row add up: by default shield_phase waits for HP at or below 70% and also for a
// turn divisible by 3, then acts once.
constexpr MechanicRule MechanicRules[] = {
    {.type = "shield_phase", .once = true, .triggerHpPct = 0.7f, .interval = 3, .effect = ShieldPhase},
    {.type = "enrage", .once = true, .triggerHpPct = 0.3f, .effect = Enrage},
    {.type = "frenzy", .once = true, .triggerHpPct = 0.4f, .effect = Frenzy},
    {.type = "summon", .once = true, .triggerHpPct = 0.5f, .effect = Summon},
    {.type = "silence", .triggerHpPct = 0.4f, .interval = 5, .effect = Silence},
    {.type = "aoe_burn", .interval = 3, .effect = AoeBurn},
    {.type = "drain_life", .interval = 3, .effect = DrainLife},
    {.type = "poison_cloud", .interval = 4, .effect = PoisonCloud},
};

// Passes three gates in turn: not yet used, HP low enough, right turn. A rule whose threshold or
// interval is 0 skips that gate, and the mechanic's own value for it is not read.
bool IsDue(const MechanicContext& context, const MechanicRule& rule, const BossMechanicDef& mechanic, int index) {
    if (rule.once && context.game.battle.triggeredBossMechanics.contains(index)) {
        return false;
    }
    // A share exactly at the threshold passes. The mechanic may bring its own threshold, and the
    // rule's serves as the fallback.
    if (rule.triggerHpPct > 0 && context.healthShare > mechanic.GetTriggerHpPct(rule.triggerHpPct)) {
        return false;
    }
    return rule.interval <= 0 || IsIntervalTurn(context.game, mechanic, rule.interval);
}

}  // namespace

void CheckBossMechanics(Game& game) {
    BattleState& battle = game.battle;
    if (!IsCurrentCombatBoss(game) || battle.activeBossMechanics.empty() || !IsEnemyAlive(game, BossSlot)) {
        return;
    }
    // Taken here, before the loop, for the reason given at the context.
    const MechanicContext context{game,
                                  CombatNumber::Ratio01(battle.enemies[BossSlot].hp, battle.enemies[BossSlot].maxHp)};
    for (int index = 0; index < Count(battle.activeBossMechanics); ++index) {
        // A copy, so the effect keeps its data even if it changes the active list.
        const BossMechanicDef mechanic = battle.activeBossMechanics[index];
        const MechanicRule* rule = FindBy(MechanicRules, &MechanicRule::type, mechanic.Type);
        // A type that the table does not know is skipped without a log line.
        if (rule && IsDue(context, *rule, mechanic, index)) {
            if (rule->once) {
                // Marked before the effect runs and whatever comes of it: a summon that finds the
                // field full is used up too.
                battle.triggeredBossMechanics.insert(index);
            }
            rule->effect(context, mechanic);
        }
        // Thorns may fell the boss, or the hits the player. The remaining mechanics are then
        // dropped for this pass, and the outcome is left to the caller to settle.
        if (!IsEnemyAlive(game, BossSlot) || game.character.playerHp <= 0) {
            return;
        }
    }
}

}  // namespace zuvazoved
