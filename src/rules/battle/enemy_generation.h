#pragma once

#include <vector>

#include "content/enemies.h"
#include "state/game.h"

namespace zuvazoved {

/// Fills the enemy slots with a fresh group for the current event.
void ApplyGeneratedEnemyStats(Game& game);

std::vector<EnemyRuntimeDef> GenerateNormalEnemies(Game& game, int floor);
EnemyRuntimeDef GenerateEliteEnemy(Game& game, int floor);

/// The last boss guards every floor above its own.
const BossTemplateDef& GetBossTemplateForFloor(int floor);
/// Scaled to the floor, and one cycle stronger for every ten floors.
EnemyRuntimeDef GetBossForFloor(int floor);

/// The first template when none has the id.
const EnemyTemplateDef& GetEnemyTemplate(std::string_view id);

EnemyRuntimeDef ScaleEnemyTemplate(const EnemyTemplateDef& enemy, int floor);
/// The weaker scaling of a boss's reinforcements.
EnemyRuntimeDef ScaleSummonedEnemyTemplate(const EnemyTemplateDef& enemy, int floor);

}  // namespace zuvazoved
