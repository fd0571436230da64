/*
 * Resolves what equipment and talents add to a player's skill: combo stacks, a second cast, bonus
 * hits and a copy of an earlier skill. The counters of the battle hold the state between casts.
 * The second cast and the copy run the full skill again, so each raises a flag for that time, and
 * a nested call that finds its flag up does not start another. Bonus hits roll their own chances
 * and look for a living enemy before each hit.
 */
#include "rules/battle/skill_follow_ups.h"

#include <algorithm>

#include "base/saturating.h"
#include "base/scoped_value.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/damage_formula.h"
#include "rules/battle/enemy_damage.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/equipment_effects.h"
#include "rules/battle/player_action.h"
#include "rules/battle/player_skill.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

inline constexpr int EquipmentComboStackCap = 10;
inline constexpr float EquipmentDoubleCastChance = 0.15f;
inline constexpr int MirrorSkillEvery = 5;

bool RollTalent(Game& game, float chance) {
    return game.random.Value() < chance;
}

}  // namespace

// Only free skills that deal damage build stacks.
void UpdateEquipmentComboStack(Game& game, const SkillDef& skill) {
    if (skill.Cost != 0 || !SkillHasDamage(skill) || !HasEquippedMechanicAffix(game, EquipmentComboStackMechanicName)) {
        return;
    }
    int& stacks = game.battle.counters.combatEquipmentComboStacks;
    const int before = stacks;
    stacks = std::min(EquipmentComboStackCap, SaturatingAdd(stacks, 1));
    // Logs at 1, 3, 6 and 9 stacks and on every cast that reaches or stays at 10, so the casts in
    // between stay silent.
    if (stacks == 1 || stacks % 3 == 0 || before >= EquipmentComboStackCap - 1) {
        const int percent = SaturatingRoundToEven(GetEquipmentComboCritBonus(game) * 100.0f);
        AddCombatLog(game, "🔗 连击叠层触发，暴击 +{}%（{}/{}层）。", percent, stacks, EquipmentComboStackCap);
    }
}

bool TryTriggerEquipmentDoubleCast(Game& game, const SkillDef& skill, float triggerRoll) {
    bool& resolving = game.battle.counters.resolvingEquipmentDoubleCast;
    if (skill.Cost <= 0 || resolving || !HasEquippedMechanicAffix(game, EquipmentDoubleCastMechanicName)) {
        return false;
    }
    // With a multiplier of 2 the chance is 0.3: a roll of 0.29 casts again and one of 0.35 does
    // not. The roll comes from the caller.
    const float chance = std::clamp(EquipmentDoubleCastChance * GetEquipmentMechanicEffectMultiplier(game), 0.0f, 1.0f);
    if (triggerRoll >= chance) {
        return false;
    }
    // Raised before the cast, since the skill may lead back to this function while it resolves.
    const ScopedValue recasting(resolving, true);
    AddCombatLog(game, "✨ 双重施法触发，【{}】免费再次施放！", skill.Name);
    ExecutePlayerSkill(game, skill);
    return true;
}

void ConsumeSingleUseBuff(Game& game, BuffId buffId, const SkillDef& castSkill) {
    // A buff that the cast skill itself has just granted is kept for a later skill; otherwise it
    // would be used up by its own source.
    const bool grantedNow = std::ranges::any_of(
        castSkill.Effects, [&](const SkillEffect& effect) { return effect.Type == "buff" && effect.BuffId == buffId; });
    if (!grantedNow) {
        game.battle.playerBuffs.erase(buffId);
    }
}

void ApplyTalentBonusHit(Game& game, std::string_view sourceName, const CombatNumber& stat, float coeff) {
    // Needed before each hit, since the bonus hit before it may have felled the last enemy.
    if (!IsAnyEnemyAlive(game)) {
        return;
    }
    const DamageResult roll = CalcDamage(game, stat, coeff, true, false);
    AddCombatLog(game, "✨ {}追加攻击！", sourceName);
    ApplyDamageToEnemy(game, roll.Damage, roll.IsCrit);
}

void ApplyTalentFollowUpAttacks(Game& game, const SkillDef& skill) {
    if (!SkillHasDamage(skill) || !IsAnyEnemyAlive(game)) {
        return;
    }
    const CombatNumber stat = SkillUsesMagic(skill) ? game.battle.playerMatk : game.battle.playerAtk;
    // The roll stands last in the condition, so no random number is drawn without the talent or
    // for a skill with a cost. With a boost of 2 the chance is 0.36.
    if (HasSelectedTalentPassive(game, "double_strike") && skill.Cost == 0 &&
        RollTalent(game, 0.18f * GetSelectedTalentBoostByPassive(game, "double_strike"))) {
        ApplyTalentBonusHit(game, "双刃斩", stat, 0.7f);
    }
    int& multiHits = game.battle.counters.combatMultiHitCount;
    // The limit grows with the floor: floor 12 allows 12 / 5 + 2 = 4 hits on the counter, and a
    // negative floor counts as 0 and allows 2. Only a successful roll uses one up.
    if (HasSelectedTalentPassive(game, "multi_hit") && multiHits < std::max(0, game.run.runFloor) / 5 + 2 &&
        RollTalent(game, 0.12f * GetSelectedTalentBoostByPassive(game, "multi_hit"))) {
        ++multiHits;
        ApplyTalentBonusHit(game, "多段狂热", stat, 0.5f);
    }
    if (HasSelectedTalentPassive(game, "shadow_clone") &&
        RollTalent(game, 0.3f * GetSelectedTalentBoostByPassive(game, "shadow_clone"))) {
        // Strikes with physical attack even after a magic skill, unlike the two hits above.
        const CombatNumber attack = game.battle.playerAtk;
        ApplyTalentBonusHit(game, "影分身", attack, 0.5f);
    }
}

void TryResolveMirrorTalent(Game& game, const SkillDef& currentSkill) {
    BattleCounters& counters = game.battle.counters;
    if (HasSelectedTalentPassive(game, "mirror") && !counters.resolvingMirrorSkill) {
        counters.combatMirrorSkillCounter = SaturatingAdd(counters.combatMirrorSkillCounter, 1);
        const SkillDef* copied = counters.combatMirrorLastSkillName
                                     ? game.battle.playerSkillBook.find(counters.combatMirrorLastSkillName)
                                     : nullptr;
        // The copy is of the skill before the current one: after A, B, C, D and E the fifth call
        // repeats D. If that skill is not in the book, the counter stays up and a later call can
        // still trigger.
        if (counters.combatMirrorSkillCounter >= MirrorSkillEvery && copied) {
            // The book is not changed by a skill, but the copy must not depend on that.
            const SkillDef skill = *copied;
            const ScopedValue copying(counters.resolvingMirrorSkill, true);
            counters.combatMirrorSkillCounter = 0;
            AddCombatLog(game, "🪞 镜像之力触发，复制【{}】。", skill.Name);
            ExecutePlayerSkill(game, skill);
            // The copied skill earns its own bonus hits, just as a skill cast by hand can.
            ApplyTalentFollowUpAttacks(game, skill);
        }
    }
    // Stored last, with or without the talent. Any earlier and the lookup above would find the
    // current skill, and a name stored during the copy would remain.
    counters.combatMirrorLastSkillName = currentSkill.Name;
}

}  // namespace zuvazoved
