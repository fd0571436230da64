#pragma once

#include "state/game.h"

// The skills that the player takes into battle. Slot 0 always holds the basic skill.
namespace zuvazoved {

/// The first empty slot takes the skill and becomes the selected one. -1 when the skill was not placed.
int TryAutoEquipLearnedSkill(Game& game, SkillName name);

/// Each writes its outcome to the footer. A success also refreshes the stats and keeps the player's HP.
bool TryEquipSkill(Game& game, SkillName name);
bool TryUnequipSkill(Game& game, SkillName name);

/// Restores the basic skill, and empties each slot whose skill is unlearned, outside the tree or a repeat.
void SanitizeEquippedSkills(Game& game);

/// The start of a chosen class: the basic skill, the initial skill points, full HP and no equipment.
void ResetLoadoutForSelectedClass(Game& game);

}  // namespace zuvazoved
