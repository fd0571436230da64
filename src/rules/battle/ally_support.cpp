/*
 * Helps the player's side: works out and applies heals, adds shields and strips debuffs.
 * `ResolveAllyHealAmount` only computes a boosted amount and changes nothing, while
 * `HealAllyTarget` applies the amount it is given without bonuses, so the two are separate steps.
 * Heals stop at maximum HP and report the real gain; shields simply add up.
 */
#include "rules/battle/ally_support.h"

#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// Exactly 35% still counts as critical.
bool IsBelowCriticalHealth(const Game& game, CombatAllyTarget target) {
    return GetAllyTargetCurrentHp(game, target) <= GetAllyTargetMaxHp(game, target) * 0.35f;
}

}  // namespace

CombatNumber ResolveAllyHealAmount(const Game& game, CombatAllyTarget target, const CombatNumber& baseHeal) {
    // Even a base heal of zero or less starts from 1, so the result is at least 1.
    CombatNumber heal = Max(1, baseHeal);
    if (HasPassive(game, "内心平静")) {
        heal = Max(1, heal * 1.1f);
    }
    if (HasPassive(game, "圣光恩泽")) {
        heal = Max(1, heal * 1.2f);
    }
    // Judged once, on the HP before the heal, and shared by both bonuses below. With both, and a
    // boost of 1, a heal of 100 becomes 100 * 1.25 * 1.25 = 156.25.
    const bool critical = IsBelowCriticalHealth(game, target);
    if (HasPassive(game, "贵族血统") && critical) {
        heal = Max(1, heal * 1.25f);
    }
    if (HasSelectedTalentPassive(game, "crisis") && critical) {
        heal = Max(1, heal * (1 + 0.25f * GetSelectedTalentBoostByPassive(game, "crisis")));
    }
    // The only bonus here that a mercenary never receives.
    if (target.IsPlayer && HasSelectedTalentPassive(game, "heal_boost")) {
        heal = Max(1, heal * (1 + 0.2f * GetSelectedTalentBoostByPassive(game, "heal_boost")));
    }
    return heal;
}

CombatNumber HealAllyTarget(Game& game, CombatAllyTarget target, const CombatNumber& amount) {
    const CombatNumber heal = Max(0, amount);
    if (!target.IsValid() || heal <= 0) {
        return 0;
    }
    CombatNumber gained;
    if (target.IsPlayer) {
        CharacterState& character = game.character;
        const CombatNumber before = character.playerHp;
        character.playerHp = Min(character.playerMaxHp, before + heal);
        // Returns the gain, not the amount asked for: 30 at 90 of 100 HP gives 10.
        gained = character.playerHp - before;
    } else {
        MercenaryUnit& merc = game.character.hiredMercenaries[target.MercenaryRosterIndex];
        const CombatNumber max = GetMercenaryMaxHp(game, merc);
        // Without the clamp, stored HP above the maximum would show up as a negative gain.
        const CombatNumber current = Clamp(merc.currentHp, 0, max);
        merc.currentHp = Min(max, current + heal);
        gained = merc.currentHp - current;
    }
    QueueHealFloatingText(game, GetAllyTargetKey(target), gained);
    return gained;
}

void HealPlayerFromTalent(Game& game, const CombatNumber& amount, std::string_view sourceName) {
    CharacterState& character = game.character;
    const CombatNumber heal = Max(0, amount);
    // A player at 0 HP is not healed, so a reaction to a killing blow, such as the set heal in
    // `StrikeBack`, cannot revive.
    if (heal <= 0 || character.playerHp <= 0) {
        return;
    }
    const CombatNumber before = character.playerHp;
    character.playerHp = Min(character.playerMaxHp, before + heal);
    const CombatNumber gained = character.playerHp - before;
    // At full HP nothing is logged or shown.
    if (gained > 0) {
        AddCombatLog(game, "💚 {}生效，回复 {} 生命。", sourceName, gained);
        QueueHealFloatingText(game, PlayerTargetKey, gained);
    }
}

void AddShieldToAllyTarget(Game& game, CombatAllyTarget target, const CombatNumber& amount) {
    const CombatNumber shield = Max(0, amount);
    if (!target.IsValid() || shield <= 0) {
        return;
    }
    // Bound by reference, so the addition below changes the stored shield itself.
    CombatNumber& current = target.IsPlayer
                                ? game.character.playerShield
                                : game.character.hiredMercenaries[target.MercenaryRosterIndex].currentShield;
    current += shield;
    QueueShieldGainFloatingText(game, GetAllyTargetKey(target), shield);
}

// Removes debuffs in the order of `ListBuffIds` until `removeCount` are gone; a count of zero or
// less removes none. Returns how many were really erased, which is fewer when there were not
// enough.
int CleanseDebuffs(BuffMap& buffs, int removeCount) {
    int removed = 0;
    for (const BuffId id : ListBuffIds(buffs)) {
        if (removed >= removeCount) {
            break;
        }
        if (IsDebuff(id) && buffs.erase(id)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace zuvazoved
