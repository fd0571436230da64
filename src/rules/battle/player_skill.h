#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Carries out the skill's effects in order, and keeps going when the last enemy dies on the way. Paying for the
/// skill and looking for the end of the battle are left to the caller.
void ExecutePlayerSkill(Game& game, const SkillDef& skill);

/// With the talent "archmage", a critical magic hit stuns an enemy side that is not stunned yet.
void TryApplyArchmageCritStun(Game& game, bool isCrit, bool magicDamage);

}  // namespace zuvazoved
