#pragma once

#include <string_view>

#include "content/enemy_skills.h"
#include "content/player_skills.h"
#include "state/presentation.h"

// Which burst a skill shows.
namespace zuvazoved {

/// No kind for an effect that only gives energy.
SkillEffectKind ResolvePlayerSkillEffectKind(const SkillDef& skill, const SkillEffect& effect);
SkillEffectKind ResolveEnemySkillEffectKind(const EnemySkillDef& skill);
SkillEffectKind ResolveDotSkillEffectKind(BuffId buffId);
SkillEffectKind ResolveNamedDamageSkillEffectKind(std::string_view skillName, StatKey statKey);

}  // namespace zuvazoved
