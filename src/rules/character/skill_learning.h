#pragma once

#include "state/game.h"

// Spending skill points on the tree.
namespace zuvazoved {

bool IsSkillUnlocked(const Game& game, SkillName name);
int GetLearnedActiveSkillCount(const Game& game);
bool CanLearnSkill(const Game& game, SkillName name);

int GetSkillUpgradeCost(const Game& game, SkillName name);
int GetPassiveSkillCost(const Game& game, PassiveName name);

/// Each writes its outcome to the footer. A success also refreshes the stats and refills the player's HP.
bool TryLearnSkill(Game& game, SkillName name);
bool TryUpgradeSkill(Game& game, SkillName name);
bool TryActivatePassive(Game& game, PassiveName name);

}  // namespace zuvazoved
