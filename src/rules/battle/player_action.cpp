/*
 * Carries one choice of the player from request to result. ResolveCombatAction first makes sure
 * that the battle goes on and that the player can act, then finds the skill by name, and
 * IsSkillRefused has its say before anything is spent. CastSkill pays, runs the effects, tries the
 * recast and applies the after-effects; FinishSkillAction looks for the end of the battle before
 * it completes the action. Paying also raises pending flags in the battle counters, which must be
 * lowered again before the next cast.
 */
#include "rules/battle/player_action.h"

#include <algorithm>

#include "base/saturating.h"
#include "rules/battle/battle_end.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/energy.h"
#include "rules/battle/player_skill.h"
#include "rules/battle/round.h"
#include "rules/battle/skill_follow_ups.h"
#include "rules/character/skill_lists.h"
#include "rules/character/skill_loadout.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

inline constexpr int IdleEnergyGain = 12;

/// A quick battle plays no cues: it resolves a whole fight at once.
void PlayActionCue(Game& game, SfxCue cue) {
    if (!game.battle.quickBattleMode) {
        game.host.PlaySfx(cue);
    }
}

/// Whether the player can act at all. Writes the reason when not.
bool CanPlayerAct(Game& game) {
    if (GetAliveEnemyCount(game) <= 0) {
        SetCombatFooter(game, "敌人已经被击败，可以返回技能树继续调整或重新开战。");
        return false;
    }
    if (game.character.playerHp <= 0) {
        SetCombatFooter(game, "你 已倒下，无法继续释放技能。");
        return false;
    }
    return true;
}

void WaitForRound(Game& game) {
    PlayActionCue(game, SfxCue::UiConfirm);
    AddPlayerEnergyWithTalentOverflow(game, IdleEnergyGain);
    AddCombatLog(game, "你 选择【{}】，恢复 {} 能量。", IdleActionName, IdleEnergyGain);
    CompletePlayerAction(game);
}

/// Cooldown, silence and energy, in that order. A refusal spends nothing.
bool IsSkillRefused(Game& game, const SkillDef& skill) {
    const SkillName name = skill.Name;
    if (const int cooldown = GetCooldown(game, name); cooldown >= 1) {
        SetCombatFooter(game, "技能【{}】冷却中，剩余 {} 回合。", name, cooldown);
        AddCombatLog(game, "⏳ {} 冷却中。", name);
        return true;
    }
    // Silence stops only skills that cost energy, so free ones can still be cast.
    if (HasBuff(game.battle.playerBuffs, "silence") && skill.Cost > 0) {
        SetCombatFooter(game, "你 被沉默，无法释放法术技能。");
        AddCombatLog(game, "🤐 你 被沉默，技能释放失败。");
        return true;
    }
    if (game.character.playerMp < skill.Cost) {
        PlayActionCue(game, SfxCue::UiCancel);
        SetCombatFooter(game, "能量不足，无法施放【{}】。", name);
        AddCombatLog(game, "⚡ 你 尝试施放【{}】，但能量不足。", name);
        return true;
    }
    return false;
}

// Casting a different skill than last time adds a stack, and repeating the same one drops the
// stacks to 0. The cap grows with the floor: on floor 12 it is 3 + 12 / 5 = 5. With no earlier
// skill remembered, the cast only records its name.
void UpdateComboMasterState(Game& game, SkillName name) {
    BattleCounters& counters = game.battle.counters;
    if (HasSelectedTalentPassive(game, "combo_master") && name && counters.combatLastPlayerSkillName) {
        if (counters.combatLastPlayerSkillName != name) {
            const int cap = 3 + std::max(0, game.run.runFloor) / 5;
            counters.combatComboStack = std::min(cap, SaturatingAdd(counters.combatComboStack, 1));
        } else {
            counters.combatComboStack = 0;
        }
    }
    counters.combatLastPlayerSkillName = name;
}

void PayForSkill(Game& game, const SkillDef& skill) {
    CharacterState& character = game.character;
    BattleCounters& counters = game.battle.counters;
    const bool magic = SkillUsesMagic(skill);
    // Kept from before the payment, because the overload below asks whether the bar was full when
    // the cast began. With 100 of 100 energy, a magic skill costing 30 qualifies, and the
    // remaining 70 are then lost as well.
    const int energyBefore = character.playerMp;
    PlayActionCue(game, magic ? SfxCue::MagicCast : SfxCue::WeaponAttack);
    character.playerMp = std::max(0, SaturatingSubtract(energyBefore, skill.Cost));
    counters.pendingTalentManaBurstBoost = HasSelectedTalentPassive(game, "mana_burst") && skill.Cost >= 40;
    counters.pendingManaOverloadBoost = HasPassive(game, "魔力过载") && energyBefore >= character.playerMaxMp && magic;
    if (counters.pendingManaOverloadBoost) {
        character.playerMp = 0;
        AddCombatLog(game, "⚡ 魔力过载触发，本次法术伤害提高 25%，能量归零。");
    }
    UpdateComboMasterState(game, skill.Name);
    const bool meteorWithoutCooldown = skill.Name == "陨星" && HasSelectedTalentPassive(game, "meteor_spam");
    // A cooldown of 2 is stored as 3, falls to 2 when this round ends and so keeps the skill back
    // for the two rounds after it.
    if (skill.Cooldown >= 1 && !meteorWithoutCooldown) {
        // The tick at the end of this round takes the extra one.
        game.battle.playerCooldowns[skill.Name] = SaturatingAdd(skill.Cooldown, 1);
    }
    AddCombatLog(game, "你 使用了【{}】", skill.Name);
}

// The factor applies before rounding down: a boost of 1.5 with factor 3 gives 4, not 3.
int FloorBoost(const Game& game, TalentPassiveId passive, float factor = 1) {
    return SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, passive) * factor);
}

// The gain goes both into the accumulator and into the battle's current value, so it already
// counts for the next hit of this battle.
void GainArcaneMatk(Game& game, int amount) {
    CombatNumber& gained = game.character.accumulators.runArcaneEchoMatk;
    gained += amount;
    game.battle.playerMatk += amount;
}

/// The talents and passives that act after the skill and its recast, in their order.
void ApplySkillAfterEffects(Game& game, const SkillDef& skill) {
    CharacterState& character = game.character;
    if (HasSelectedTalentPassive(game, "divine_hand") && skill.Cost == 0) {
        if (const int gain = FloorBoost(game, "divine_hand"); gain >= 1) {
            character.accumulators.runDivineHandHp += gain;
            // The maximum rises before the healing, or a player at full health would gain nothing:
            // 100 of 100 with a gain of 2 becomes 102 of 102.
            character.playerMaxHp += gain;
            character.playerHp = Min(character.playerMaxHp, character.playerHp + gain);
            AddCombatLog(game, "🖐️ 天罚之手触发，生命上限永久 +{}。", gain);
        }
    }
    ConsumeSingleUseBuff(game, "elemental_resonance", skill);
    // The random number is drawn only when all the other conditions hold, so reordering them would
    // shift later draws. This has to come after PayForSkill, which would otherwise write the
    // cooldown over the 0.
    if (HasPassive(game, "咒语回响") && SkillUsesMagic(skill) && skill.Cost >= 1 && game.random.Value() < 0.2f) {
        game.battle.playerCooldowns[skill.Name] = 0;
        AddCombatLog(game, "🔁 咒语回响触发，【{}】本次不进入冷却。", skill.Name);
    }
    if (HasSelectedTalentPassive(game, "arcane_echo") && SkillHasDamage(skill) && skill.Cost >= 1) {
        if (const int gain = FloorBoost(game, "arcane_echo"); gain >= 1) {
            GainArcaneMatk(game, gain);
            AddCombatLog(game, "🔮 奥术回响触发，法强永久 +{}。", gain);
        }
    }
    if (HasSelectedTalentPassive(game, "meteor_spam") && skill.Name == "陨星") {
        if (const int gain = FloorBoost(game, "meteor_spam", 3); gain >= 1) {
            GainArcaneMatk(game, gain);
            AddCombatLog(game, "☄️ 陨星连发触发，法强永久 +{}。", gain);
        }
    }
    ApplyTalentFollowUpAttacks(game, skill);
    TryResolveMirrorTalent(game, skill);
    // Lowered last, so that the flag still stands during the recast, the follow-up attacks and the
    // mirror talent. The overload flag, by contrast, is gone before the recast.
    game.battle.counters.pendingTalentManaBurstBoost = false;
}

void CastSkill(Game& game, const SkillDef& skill) {
    PayForSkill(game, skill);
    ExecutePlayerSkill(game, skill);
    // RunDamageEffect lowers this flag itself, but a magic skill without a damage effect never
    // gets there. Lowering it here keeps the boost from reaching the recast or a later skill.
    game.battle.counters.pendingManaOverloadBoost = false;
    UpdateEquipmentComboStack(game, skill);
    // Drawn on each cast and handed over, so the random sequence moves on by one here whether or
    // not a recast follows.
    const float recastRoll = game.random.Value();
    TryTriggerEquipmentDoubleCast(game, skill, recastRoll);
    ApplySkillAfterEffects(game, skill);
}

void FinishSkillAction(Game& game, SkillName name) {
    if (TryResolveCombatEnd(game)) {
        return;
    }
    const CharacterState& character = game.character;
    SetCombatFooter(game, "已施放【{}】。敌方剩余 {}，你的能量 {}/{}。", name, GetAliveEnemyCount(game),
                    character.playerMp, character.playerMaxMp);
    // The footer above already stands when the round moves on, so messages set during the rest of
    // the round replace it. If no enemy lives although the battle has not been resolved, the
    // victory is announced and CompletePlayerAction is not called.
    if (IsAnyEnemyAlive(game)) {
        CompletePlayerAction(game);
        return;
    }
    SetCombatFooter(game, "【{}】命中后清空了敌方阵列。", name);
    AnnounceEnemiesDefeated(game);
}

}  // namespace

std::vector<CombatAction> BuildCombatActionsFromLoadout(Game& game, int maxActionCount) {
    // Runs before the slots are read, and is the reason why the game is not const here.
    SanitizeEquippedSkills(game);
    const auto& skills = GetCurrentActiveSkills(game);
    const auto& slots = game.character.equippedSkills;
    const int limit = maxActionCount < 0 ? 0 : std::min(maxActionCount, Count(slots));
    std::vector<CombatAction> actions;
    for (const SkillName name : slots) {
        // Only filled slots count towards the limit: with a limit of 2 and slots A, empty, B, C,
        // the result is A and B. A negative maximum gives an empty list.
        if (Count(actions) >= limit) {
            break;
        }
        if (name) {
            actions.push_back({std::string(name.Text()), FindSkillCost(game, skills, name)});
        }
    }
    return actions;
}

void ResolveCombatAction(Game& game, const CombatAction& action) {
    if (TryResolveCombatEnd(game) || !CanPlayerAct(game)) {
        return;
    }
    BattleState& battle = game.battle;
    // Tested before the name is looked at, so a stunned player cannot wait for energy either. The
    // stun costs all remaining actions of the round, and the allies and enemies follow at once.
    if (HasBuff(battle.playerBuffs, "stun")) {
        SetCombatFooter(game, "你 被眩晕，本回合无法行动。");
        AddCombatLog(game, "💫 你 被眩晕，跳过行动。");
        battle.remainingPlayerActions = 0;
        RunAlliedMercenaryTurnsThenEnemyTurn(game);
        return;
    }
    const SkillName name = SkillName::Find(action.Name);
    // A name that is unknown and one that is absent from the skill book end the same way: unless
    // it is the idle action, the footer says so and no action is spent.
    const SkillDef* found = name ? battle.playerSkillBook.find(name) : nullptr;
    if (!found) {
        if (action.Name == IdleActionName) {
            WaitForRound(game);
        } else {
            SetCombatFooter(game, "技能【{}】尚未实现。", action.Name);
        }
        return;
    }
    // The skill may be replaced while it resolves; work on a copy.
    const SkillDef skill = *found;
    if (IsSkillRefused(game, skill)) {
        return;
    }
    CastSkill(game, skill);
    FinishSkillAction(game, skill.Name);
}

int GetCooldown(const Game& game, SkillName skillName) {
    return skillName ? std::max(0, game.battle.playerCooldowns[skillName]) : 0;
}

// A single effect that reads "matk" makes the whole skill magic, even if its other effects use
// another stat.
bool SkillUsesMagic(const SkillDef& skill) {
    return std::ranges::any_of(skill.Effects, [](const SkillEffect& effect) { return effect.StatKey == "matk"; });
}

bool SkillHasEffect(const SkillDef& skill, SkillEffectType type) {
    return std::ranges::any_of(skill.Effects, [&](const SkillEffect& effect) { return effect.Type == type; });
}

}  // namespace zuvazoved
