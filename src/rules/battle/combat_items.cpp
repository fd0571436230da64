/*
 * Resolves the use of one consumable in battle. ResolveCombatItem checks that the item can be
 * used, pays for it, works out the strength `k` and calls the effect found in ItemRules. Effects
 * change the battle state directly or through the buff, energy and damage modules, and report to
 * the log themselves. Afterwards the round goes on if an enemy still lives; otherwise the battle
 * is brought to its end.
 */
#include "rules/battle/combat_items.h"

#include <climits>

#include "base/saturating.h"
#include "rules/battle/ally_support.h"
#include "rules/battle/battle_end.h"
#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_damage.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/energy.h"
#include "rules/battle/presentation_queues.h"
#include "rules/battle/round.h"
#include "rules/character/bag.h"
#include "rules/character/mercenary_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

/// How strongly an item works: `k` is 1, or more with the talent "item_double".
using ItemEffect = void (*)(Game& game, float k);

// The talent adds to the base share and does not multiply it: 0.4 with a step of 0.08 and a boost
// of 1 gives 0.48. The caller applies `k` on top.
float PotionFactor(const Game& game, float base, float perBoost) {
    if (!HasSelectedTalentPassive(game, "potion_boost")) {
        return base;
    }
    return base + perBoost * GetSelectedTalentBoostByPassive(game, "potion_boost");
}

// Caps at the maximum and returns what was really gained: a heal of 400 at 950 of 1000 HP gains
// 50, and 50 is the floating number.
CombatNumber HealPlayerBy(Game& game, const CombatNumber& heal) {
    CharacterState& character = game.character;
    const CombatNumber before = character.playerHp;
    character.playerHp = Min(character.playerMaxHp, before + heal);
    const CombatNumber gained = character.playerHp - before;
    QueueHealFloatingText(game, PlayerTargetKey, gained);
    return gained;
}

void UseRecoveryPotion(Game& game, float k) {
    const CombatNumber heal = game.character.playerMaxHp * PotionFactor(game, 0.4f, 0.08f) * k;
    HealPlayerBy(game, heal);
    AddCombatLog(game, "🧪 使用【恢复药水】，回复 {} HP。", heal);
}

void UseBerserkPotion(Game& game, float k) {
    // Rounded down after scaling: 3 turns at a `k` of 1, and 4 at 1.5.
    const int turns = std::max(1, SaturatingFloorToInt(3 * k));
    ApplyBuff(game, game.battle.playerBuffs, "strengthen", turns, 1, 0, 0);
    // Replaces the general footer, which ResolveCombatItem sets just before it calls the effect.
    SetCombatFooter(game, "已使用【狂暴药剂】，获得强化效果。");
    AddCombatLog(game, "🔥 使用【狂暴药剂】，攻击大幅提升！（{}回合）", turns);
}

void UseShieldScroll(Game& game, float k) {
    const CombatNumber shield = game.character.playerMaxHp * 0.3f * k;
    // Adds to the shield already there, with no upper limit: at 1000 maximum HP each scroll is
    // worth 300 at a `k` of 1.
    game.character.playerShield += shield;
    QueueShieldGainFloatingText(game, PlayerTargetKey, shield);
    AddCombatLog(game, "📜 使用【护盾卷轴】，获得 {} 护盾。", shield);
}

/// The mercenaries' amount comes from the shared pool, one amount for all of them.
void UseGroupHealScroll(Game& game, float k) {
    const float factor = PotionFactor(game, 0.2f, 0.04f);
    BattleState& battle = game.battle;
    const CombatNumber playerHeal = game.character.playerMaxHp * factor * k;
    const CombatNumber mercenaryHeal = battle.mercMaxHp * factor * k;
    // The shared pool is healed here and each mercenary's own HP in the loop below, so both
    // records have to be raised.
    battle.mercHp = Min(battle.mercMaxHp, battle.mercHp + mercenaryHeal);
    AddCombatLog(game, "💚 使用【群疗卷轴】！");
    AddCombatLog(game, "你 回复 {} HP。", playerHeal);
    AddCombatLog(game, "佣兵 回复 {} HP。", mercenaryHeal);
    HealPlayerBy(game, playerHeal);
    for (const int index : GetActiveCombatMercenaryIndexes(game)) {
        MercenaryUnit& merc = game.character.hiredMercenaries[index];
        if (!merc.alive) {
            continue;
        }
        const CombatNumber max = GetMercenaryMaxHp(game, merc);
        // The stored HP is brought into range first, so a value above the present maximum can't
        // turn the heal into a negative gain.
        const CombatNumber before = Clamp(merc.currentHp, 0, max);
        merc.currentHp = Min(max, before + mercenaryHeal);
        // Only a mercenary that gained shows a number: one at full health shows none.
        QueueHealFloatingText(game, GetMercenaryTargetKey(index), merc.currentHp - before);
    }
}

void UseEnergyPotion(Game& game, float k) {
    const float potion = PotionFactor(game, 1, 0.2f);
    // The talent factor and `k` multiply each other, and the result is rounded down once at the
    // end: a `k` of 1.5 without the talent gives 75.
    const int energy = SaturatingFloorToInt(50 * k * potion);
    AddPlayerEnergyWithTalentOverflow(game, energy);
    AddCombatLog(game, "⚡ 使用【能量药剂】，恢复 {} 能量。", energy);
}

void UseBomb(Game& game, float k) {
    AddCombatLog(game, "💣 使用【爆裂弹】！");
    // The share is of maximum HP, not of what is left: an enemy with 2000 takes 600, or 300 in a
    // boss battle, before `k` and the talent.
    const float share = IsCurrentCombatBoss(game) ? 0.15f : 0.3f;
    const float expert = HasSelectedTalentPassive(game, "bomb_expert")
                             ? 1 + 0.5f * GetSelectedTalentBoostByPassive(game, "bomb_expert")
                             : 1;
    for (int slot = 0; slot < MaxEnemySlots; ++slot) {
        // Asked anew for each slot, so an enemy that falls while earlier slots are being hit is
        // passed over.
        if (IsEnemyAlive(game, slot)) {
            const CombatNumber damage = game.battle.enemies[slot].maxHp * share * k * expert;
            ApplyDamageToEnemyIndex(game, slot, damage, "爆破伤害");
        }
    }
}

void UsePurifyingPotion(Game& game, float) {
    // INT_MAX puts no limit on the number removed. The strength parameter has no name because
    // there is nothing for it to scale.
    const int removed = CleanseDebuffs(game.battle.playerBuffs, INT_MAX);
    AddCombatLog(game, "✨ 使用【净化药水】，清除了 {} 个减益效果。", removed);
}

void UseHourglass(Game& game, float k) {
    // Only whole steps of `k` lengthen the stun: 1.5 still gives one turn and 2 gives two.
    // ApplyBuff may add turns for a talent.
    const int turns = std::max(1, SaturatingFloorToInt(k));
    ApplyBuff(game, game.battle.enemyBuffs, "stun", turns, 1, 0, 0);
    AddCombatLog(game, "⏳ 使用【时停沙漏】！时间凝固！（{}回合）", turns);
}

struct ItemRule {
    ItemId item;
    ItemEffect effect;
};

// An item without a row here is refused in battle, even if CanUseItemInCombat allows it.
constexpr ItemRule ItemRules[] = {
    {"恢复药水", UseRecoveryPotion},  {"狂暴药剂", UseBerserkPotion}, {"护盾卷轴", UseShieldScroll},
    {"群疗卷轴", UseGroupHealScroll}, {"能量药剂", UseEnergyPotion},  {"爆裂弹", UseBomb},
    {"净化药水", UsePurifyingPotion}, {"时停沙漏", UseHourglass},
};

/// With the talent "item_saver" the item may be kept, and it still works in full.
void PayForItem(Game& game, ItemId item) {
    // The chance is 25 % at a boost of 1. The talent is tested first, so without it no random
    // number is drawn.
    if (HasSelectedTalentPassive(game, "item_saver") &&
        game.random.Value() < 0.25f * GetSelectedTalentBoostByPassive(game, "item_saver")) {
        AddCombatLog(game, "💰 节俭触发！道具未消耗！");
        return;
    }
    RemoveBagItem(game, item);
}

}  // namespace

void ResolveCombatItem(Game& game, const CombatItem& item) {
    // The battle may already be decided. Returning here keeps the item from being spent on it.
    if (TryResolveCombatEnd(game)) {
        return;
    }
    const ItemId name = item.Name;
    const ItemRule* rule = FindBy(ItemRules, &ItemRule::item, name);
    // Comes before the test for usability, so an item that isn't in the bag is always reported as
    // used up.
    if (GetCombatItemCount(game, name) < 1) {
        SetCombatFooter(game, "道具【{}】已经用完。", name);
        return;
    }
    if (!CanUseItemInCombat(name) || !rule) {
        SetCombatFooter(game, "道具【{}】不能在战斗中使用。", name);
        return;
    }
    // Past this point nothing refuses the item, so paying before the effect can't lose it for
    // nothing.
    PayForItem(game, name);
    const float k =
        HasSelectedTalentPassive(game, "item_double") ? 1 + GetSelectedTalentBoostByPassive(game, "item_double") : 1;
    SetCombatFooter(game, "已使用道具【{}】。", name);
    rule->effect(game, k);

    // A bomb may have felled the last enemy. Only while one still stands does the action go on to
    // the rest of the round.
    if (IsAnyEnemyAlive(game)) {
        CompletePlayerAction(game);
        return;
    }
    SetCombatFooter(game, "你 用【{}】终结了敌方阵列。", name);
    AddCombatLog(game, "☠ 敌方阵列已被击败");
    TryResolveCombatEnd(game);
}

}  // namespace zuvazoved
