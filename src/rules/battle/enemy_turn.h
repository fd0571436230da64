#pragma once

#include <string_view>

#include "content/enemy_skills.h"
#include "state/game.h"

namespace zuvazoved {

/// The boss's mechanics, each living enemy's action, and then the end of the round.
void RunEnemyTurn(Game& game);

EnemySkillId PickEnemySkillId(Game& game, int enemyIndex);

/// The name of the skill that the first living enemy would use. It draws for itself, so it may turn out wrong.
std::string_view PredictEnemyIntent(Game& game);

void ExecuteEnemySkill(Game& game, int enemyIndex, const EnemySkillDef& skill);

}  // namespace zuvazoved
