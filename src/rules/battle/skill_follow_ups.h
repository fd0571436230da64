#pragma once

#include <string_view>

#include "state/game.h"

// What equipment and talents add after the player's skill, in the order in which an action calls them.
namespace zuvazoved {

void UpdateEquipmentComboStack(Game& game, const SkillDef& skill);

/// Runs the effects of a skill with a cost once more, for free.
bool TryTriggerEquipmentDoubleCast(Game& game, const SkillDef& skill, float triggerRoll);

/// Takes the buff off the player, unless `castSkill` is what grants it: it is then meant for the next skill.
void ConsumeSingleUseBuff(Game& game, BuffId buffId, const SkillDef& castSkill);

void ApplyTalentFollowUpAttacks(Game& game, const SkillDef& skill);

/// One extra hit on the first living enemy, without the bonuses that belong to a skill.
void ApplyTalentBonusHit(Game& game, std::string_view sourceName, const CombatNumber& stat, float coeff);

/// Every fifth skill of a battle casts the one before it again.
void TryResolveMirrorTalent(Game& game, const SkillDef& currentSkill);

}  // namespace zuvazoved
