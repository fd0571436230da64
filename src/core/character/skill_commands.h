#pragma once

#include "state/game.h"

// The skill tree's buttons. Each reports in the footer and redraws; none saves.
namespace zuvazoved {

void LearnSkill(Game& game, SkillName name);
void UpgradeSkill(Game& game, SkillName name);
void EquipSkill(Game& game, SkillName name);
void UnequipSkill(Game& game, SkillName name);
void ActivatePassive(Game& game, PassiveName name);

}  // namespace zuvazoved
