/*
 * Carries a hit through to the HP of the player or a mercenary and sets off what follows from it.
 * `ApplyDamageToAllyTarget` picks the path. The player's path runs dodge, reductions, reflection,
 * shield, a last save from death, HP and then counterattacks, and each stage works on what the one
 * before left over. A mercenary's path has only the shield, HP and a chance to be saved from
 * death. Random numbers come from the game's shared generator, so the order and number of draws
 * are part of the behaviour.
 */
#include "rules/battle/ally_damage.h"

#include <optional>

#include "base/saturating.h"
#include "rules/battle/ally_support.h"
#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_damage.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/equipment_effects.h"
#include "rules/battle/mercenary_turn.h"
#include "rules/battle/presentation_queues.h"
#include "rules/battle/round_summary.h"
#include "rules/character/equipment_tables.h"
#include "rules/character/mercenary_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// Both views point at string literals, so they stay valid after `TryDodge` has left the branch
// that chose them.
struct Dodge {
    std::string_view logLine;
    std::string_view word;
};

// A dodge can still provoke a counter, which needs the attacker's index; that index is -1 when
// nobody in particular struck.
void ResolveDodge(Game& game, const Dodge& dodge, int attackerEnemyIndex) {
    AddCombatLog(game, "{}", dodge.logLine);
    QueueCombatFloatingText(game, PlayerTargetKey, std::string(dodge.word), "dodge");
    HandlePlayerDodgeCounter(game, attackerEnemyIndex);
}

/// Each test draws only when the player has what it tests, and the first success ends the hit.
bool TryDodge(Game& game, bool isCrit, int attackerEnemyIndex) {
    const auto roll = [&](float chance) { return game.random.Value() < chance; };
    std::optional<Dodge> dodge;
    // The order decides which dodge is credited, and with it the side effects. Moving a test also
    // shifts the random numbers that later rolls receive.
    if (HasBuff(game.battle.playerBuffs, "evasion") && roll(0.25f)) {
        dodge = Dodge{"💨 你 闪避了攻击。", "闪避!"};
    } else if (HasPassive(game, "闪避本能") && roll(0.15f)) {
        dodge = Dodge{"🌪️ 闪避本能触发，你 完全闪避了这次攻击。", "完美闪避!"};
    } else if (HasPassive(game, "残影闪避") && roll(0.12f)) {
        // This dodge alone changes more than the hit at hand: it also primes the player's next
        // attack.
        game.battle.counters.passiveSwiftBladePrimed = true;
        dodge = Dodge{"💨 残影闪避触发，下次攻击必定暴击。", "残影闪避!"};
    } else if (HasSelectedTalentPassive(game, "dodge_master") &&
               roll(0.1f * GetSelectedTalentBoostByPassive(game, "dodge_master"))) {
        dodge = Dodge{"💨 闪避大师触发，你 完全闪避了这次攻击。", "闪避大师!"};
    } else if (isCrit && HasSelectedTalentPassive(game, "lucky_dodge") &&
               roll(0.35f * GetSelectedTalentBoostByPassive(game, "lucky_dodge"))) {
        dodge = Dodge{"🍀 幸运闪避触发，你 闪避了这次暴击。", "幸运闪避!"};
    }
    if (dodge) {
        ResolveDodge(game, *dodge, attackerEnemyIndex);
    }
    return dodge.has_value();
}

// The reductions compound: each one multiplies what the previous left. Those that end in `Max(1,
// ...)` cannot bring a hit below 1.
CombatNumber ReducePlayerDamage(const Game& game, CombatNumber damage) {
    const CharacterState& character = game.character;
    const int adaptStacks = game.battle.counters.combatAdaptStacks;
    // With 2 stacks and a boost of 1 the factor is 1 - 0.16, so 100 damage becomes 84.
    if (HasSelectedTalentPassive(game, "adapt") && adaptStacks > 0) {
        damage = Max(
            1, damage * (1 - 0.08f * static_cast<float>(adaptStacks) * GetSelectedTalentBoostByPassive(game, "adapt")));
    }
    if (HasSelectedTalentPassive(game, "thick_skin")) {
        // Only the part above 15% of maximum HP is softened. With 200 maximum HP and a boost of 1,
        // a hit of 100 becomes 30 + 70 * 0.7 = 79.
        const CombatNumber threshold = character.playerMaxHp * 0.15f;
        if (damage > threshold) {
            damage =
                threshold + (damage - threshold) * (1 - 0.3f * GetSelectedTalentBoostByPassive(game, "thick_skin"));
        }
    }
    // Looks at the HP before this hit, so a blow that itself takes the player below 20% gets no
    // reduction here.
    if (HasSelectedTalentPassive(game, "last_stand") && character.playerHp > 0 &&
        character.playerHp < character.playerMaxHp * 0.2f) {
        damage = Max(1, damage * (1 - 0.5f * GetSelectedTalentBoostByPassive(game, "last_stand")));
    }
    if (HasSelectedTalentPassive(game, "god_slayer") && IsCurrentCombatBoss(game)) {
        damage = Max(1, damage * (1 - 0.2f * GetSelectedTalentBoostByPassive(game, "god_slayer")));
    }
    return damage;
}

// Must run before `AbsorbWithPlayerShield`: it needs the shield still up, and so works even on the
// hit that breaks it. The reflection is taken from the whole reduced hit, not from the absorbed
// part.
void TryReflectWithShield(Game& game, const CombatNumber& damage) {
    if (game.character.playerShield <= 0 || !HasSelectedTalentPassive(game, "shield_reflect") ||
        !IsAnyEnemyAlive(game)) {
        return;
    }
    const CombatNumber reflected = Max(1, damage * 0.15f * GetSelectedTalentBoostByPassive(game, "shield_reflect"));
    ApplyDamageToEnemy(game, reflected, false);
    AddCombatLog(game, "🛡️ 荆棘护盾反弹 {} 伤害。", reflected);
}

// Lowers `damage` in place and returns what the shield took: a shield of 30 against 50 returns 30
// and leaves 20 for HP.
CombatNumber AbsorbWithPlayerShield(Game& game, CombatNumber& damage) {
    CombatNumber& shield = game.character.playerShield;
    if (shield <= 0) {
        return 0;
    }
    const CombatNumber absorbed = Min(shield, damage);
    shield -= absorbed;
    damage -= absorbed;
    AddCombatLog(game, "你的护盾 吸收了 {} 伤害。", absorbed);
    QueueFloatingText(game, PlayerTargetKey, "shield", "盾 {}", absorbed);
    return absorbed;
}

/// Once a battle, a blow that would kill leaves 1 HP and a shield instead.
bool TrySurviveWithLastStand(Game& game, const CombatNumber& damage) {
    CharacterState& character = game.character;
    bool& used = game.battle.counters.passiveLastStandUsed;
    // Damage equal to the current HP counts as a killing blow.
    if (!HasPassive(game, "孤注一掷") || used || damage < character.playerHp) {
        return false;
    }
    // Set before the rescue, so later killing blows in the same battle find it used.
    used = true;
    character.playerHp = 1;
    const CombatNumber shield = Max(1, character.playerMaxHp * 0.2f);
    character.playerShield += shield;
    AddCombatLog(game, "💀 孤注一掷触发！保留 1 HP，并获得 {} 护盾。", shield);
    QueueCombatFloatingText(game, PlayerTargetKey, "1 HP!", "dodge");
    QueueShieldGainFloatingText(game, PlayerTargetKey, shield);
    return true;
}

std::string_view DescribeAttacker(const Game& game, int attackerEnemyIndex) {
    return HasEnemySlot(game, attackerEnemyIndex) ? std::string_view(GetEnemy(game, attackerEnemyIndex).name)
                                                  : std::string_view("敌方");
}

// Runs after the hit has been reduced, so a new `adapt` stack first helps against the next one.
// The caps rise by one every 5 floors: floor 12 gives tier 2 and caps of 5 and 7, and a floor
// below 5 gives 3 and 5.
void GrowDefensiveStacks(Game& game) {
    BattleCounters& counters = game.battle.counters;
    const int tier = std::max(0, game.run.runFloor) / 5;
    if (HasSelectedTalentPassive(game, "adapt")) {
        counters.combatAdaptStacks = std::min(SaturatingAdd(counters.combatAdaptStacks, 1), tier + 3);
    }
    if (HasSelectedTalentPassive(game, "fury_stack")) {
        counters.combatFuryStacks = std::min(SaturatingAdd(counters.combatFuryStacks, 1), tier + 5);
    }
}

// Each reaction asks again whether an enemy lives, since the one before may have killed the last.
// The reflections take a share of the damage that reached HP, while the two counters scale with
// the player's attack.
void StrikeBack(Game& game, const CombatNumber& damage) {
    if (HasPassive(game, "荆棘铠甲") && IsAnyEnemyAlive(game)) {
        const CombatNumber reflected = Max(1, damage * 0.08f);
        ApplyDamageToEnemy(game, reflected, false);
        AddCombatLog(game, "🌿 荆棘铠甲反弹 {} 伤害。", reflected);
    }
    if (HasSelectedTalentPassive(game, "thorn_minor") && IsAnyEnemyAlive(game)) {
        const CombatNumber reflected = Max(1, damage * 0.05f * GetSelectedTalentBoostByPassive(game, "thorn_minor"));
        ApplyDamageToEnemy(game, reflected, false);
        AddCombatLog(game, "🌵 荆棘体质反弹 {} 伤害。", reflected);
    }
    // Asks for a living player, because this runs even after a blow that took HP to 0. The
    // reflections above make no such demand.
    if (HasSelectedTalentPassive(game, "counter_30pct") && game.character.playerHp > 0 && IsAnyEnemyAlive(game)) {
        const float boost = GetSelectedTalentBoostByPassive(game, "counter_30pct");
        // The boost raises both the chance and the strength: at 1 it is a 25% chance of half the
        // attack, at 2 a 50% chance of the full attack.
        if (game.random.Value() < 0.25f * boost) {
            const CombatNumber counter = Max(1, game.battle.playerAtk * 0.5f * boost);
            ApplyDamageToEnemy(game, counter, false);
            AddCombatLog(game, "⚔️ 以牙还牙触发，反击造成 {} 伤害。", counter);
        }
    }
    BuffState* stance = game.battle.playerBuffs.find(BuffId("counter_stance"));
    // `stance` points into the buff map, so the stack is spent before `ApplyDamageToEnemy` is
    // given the game, and the pointer is not used after that.
    if (stance && stance->Stacks > 0 && IsAnyEnemyAlive(game)) {
        const CombatNumber counter = Max(1, game.battle.playerAtk * 0.8f);
        --stance->Stacks;
        const CombatNumber dealt = ApplyDamageToEnemy(game, counter, false);
        AddCombatLog(game, "⚔️ 反击姿态触发，对敌人造成 {} 伤害。", counter);
        // The heal is 10% of what `ApplyDamageToEnemy` reports as dealt, so a counter that deals
        // nothing heals nothing.
        if (dealt > 0 && HasActivePrototypeSet(game, BerserkerSetName)) {
            HealPlayerFromTalent(game, Max(1, dealt * 0.1f), BerserkerSetName);
        }
    }
}

}  // namespace

// An invalid target takes no damage and returns 0. The attacker's index matters only to the
// player's path and is dropped for a mercenary.
CombatNumber ApplyDamageToAllyTarget(Game& game, CombatAllyTarget target, const CombatNumber& damage, bool isCrit,
                                     int attackerEnemyIndex) {
    if (!target.IsValid()) {
        return 0;
    }
    if (target.IsPlayer) {
        return ApplyDamageToPlayer(game, damage, isCrit, attackerEnemyIndex);
    }
    return ApplyDamageToMercenary(game, target.MercenaryRosterIndex, damage, isCrit);
}

CombatNumber ApplyDamageToPlayer(Game& game, const CombatNumber& damage, bool isCrit, int attackerEnemyIndex) {
    CharacterState& character = game.character;
    // `TryDodge` stands last, so an empty hit or one on a fallen player draws no random number and
    // provokes no counter.
    if (damage <= 0 || character.playerHp <= 0 || TryDodge(game, isCrit, attackerEnemyIndex)) {
        return 0;
    }
    CombatNumber remaining = ReducePlayerDamage(game, damage);
    TryReflectWithShield(game, remaining);
    const CombatNumber absorbed = AbsorbWithPlayerShield(game, remaining);
    // Records the hit after reductions, split by the shield: 80 against a shield of 30 is noted as
    // 80 in all, 30 absorbed. The two steps that follow do not change this record.
    NoteQuickBattleEnemyDamage(game, absorbed + Max(0, remaining), absorbed);
    if (remaining <= 0) {
        return 0;
    }
    // Applies only to what got past the shield, which is why it is not in `ReducePlayerDamage`.
    if (HasPassive(game, "钢铁意志") && character.playerHp <= character.playerMaxHp * 0.3f) {
        remaining = Max(1, remaining * 0.85f);
    }
    // A rescued player skips all that follows: no hit cue, no equipment shield, no stacks and no
    // striking back.
    if (TrySurviveWithLastStand(game, remaining)) {
        return remaining;
    }

    character.playerHp = Max(0, character.playerHp - remaining);
    PlayCombatHitCue(game);
    AddCombatLog(game, "{}{} 对你造成 {} 伤害。", isCrit ? "💥 暴击！" : "", DescribeAttacker(game, attackerEnemyIndex),
                 remaining);
    QueueDamageFloatingText(game, PlayerTargetKey, remaining, isCrit);

    // Drawn for every hit that gets this far, before anything checks whether the equipment can use
    // it.
    const float shieldRoll = game.random.Value();
    TryApplyEquipmentPassiveShield(game, shieldRoll);
    GrowDefensiveStacks(game);
    StrikeBack(game, remaining);
    return remaining;
}

CombatNumber ApplyDamageToMercenary(Game& game, int rosterIndex, const CombatNumber& damage, bool isCrit) {
    auto& roster = game.character.hiredMercenaries;
    // The index is checked before it is used to read the roster.
    if (damage <= 0 || !IsValidIndex(roster, rosterIndex) || !IsMercenaryAliveForCombat(roster[rosterIndex])) {
        return 0;
    }
    MercenaryUnit& merc = roster[rosterIndex];
    const CombatTargetKey key = GetMercenaryTargetKey(rosterIndex);
    const CombatNumber max = GetMercenaryMaxHp(game, merc);
    // Stored HP above the current maximum gives no extra protection: 120 stored with a maximum of
    // 100, hit for 30, leaves 70.
    const CombatNumber current = Clamp(merc.currentHp, 0, max);
    CombatNumber remaining = Max(1, damage);

    CombatNumber absorbed = 0;
    if (merc.currentShield > 0) {
        absorbed = Min(merc.currentShield, remaining);
        merc.currentShield -= absorbed;
        remaining -= absorbed;
        AddCombatLog(game, "{}的护盾吸收了 {} 伤害。", merc.name, absorbed);
        QueueFloatingText(game, key, "shield", "盾 {}", absorbed);
    }
    NoteQuickBattleEnemyDamage(game, absorbed + Max(0, remaining), absorbed);
    if (remaining <= 0) {
        return 0;
    }

    merc.currentHp = Max(0, current - remaining);
    PlayCombatHitCue(game);
    AddCombatLog(game, "{}{} 受到 {} 伤害 (HP:{}/{})", isCrit ? "💥 暴击！" : "", merc.name, remaining, merc.currentHp,
                 max);
    QueueDamageFloatingText(game, key, remaining, isCrit);

    if (merc.currentHp <= 0) {
        // Only a killing blow draws this number.
        const float saveRoll = game.random.Value();
        // On success the mercenary's HP has been set again and is shown as a heal; otherwise
        // `alive` is cleared along with the HP.
        if (TryApplyDivineIntervention(game, merc, saveRoll)) {
            QueueHealFloatingText(game, key, merc.currentHp);
        } else {
            merc.currentHp = 0;
            merc.alive = false;
            AddCombatLog(game, "☠️ {} 被击败！", merc.name);
        }
    }
    return remaining;
}

void TickMercenaryBuffs(Game& game, int rosterIndex) {
    auto& roster = game.character.hiredMercenaries;
    if (!IsValidIndex(roster, rosterIndex) || !IsMercenaryAliveForCombat(roster[rosterIndex]) ||
        roster[rosterIndex].buffs.empty()) {
        return;
    }
    MercenaryUnit& merc = roster[rosterIndex];
    // Walks the ids and looks each one up again, because buffs are erased inside the loop.
    for (const BuffId id : ListBuffIds(merc.buffs)) {
        BuffState* buff = merc.buffs.find(id);
        if (!buff) {
            continue;
        }
        if (IsDamageOverTime(id) && IsMercenaryAliveForCombat(merc)) {
            const CombatNumber tick = GetDamageOverTimeTick(*buff);
            // Takes the usual path, so the shield absorbs these ticks too, and a tick can kill.
            ApplyDamageToMercenary(game, rosterIndex, tick, false);
            AddCombatLog(game, "☠️ {} 受到 {} 持续伤害 {}", merc.name, id, tick);
            // The hit may have changed the buff map, so the earlier pointer is not reused.
            buff = merc.buffs.find(id);
            if (!buff) {
                continue;
            }
        }
        --buff->Turns;
        // A buff on its last turn still acts, drops to 0 and is removed. Once the mercenary has
        // fallen, the current buff and those after it in the list go as well, whatever turns they
        // had left.
        if (buff->Turns <= 0 || !IsMercenaryAliveForCombat(merc)) {
            merc.buffs.erase(id);
        }
    }
}

}  // namespace zuvazoved
