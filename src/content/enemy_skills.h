#pragma once

#include <string_view>
#include <vector>

#include "content/ids.h"

namespace zuvazoved {

/// The `Pct` fields are fractions.
struct EnemySkillDef {
    EnemySkillId Id{};
    std::string_view Name{};
    float Coeff = 0;          ///< Multiplies the enemy's attack, per hit.
    bool SelfTarget = false;  ///< Heals, shields or buffs the enemy itself and deals no damage.
    float HealPct = 0;
    float ShieldPct = 0;
    BuffId Buff{};
    int BuffTurns = 0;  ///< Also the duration of an attack's stun and `Debuff`.
    BuffId Debuff{};
    BuffId DotId{};
    int DotTurns = 0;
    float DotCoeff = 0;
    float StunChance = 0;
    int Hits = 1;
    float LifestealPct = 0;
};

/// In the order of `EnemySkillId`.
const std::vector<EnemySkillDef>& EnemySkillBook();

/// The plain attack when `id` is none.
const EnemySkillDef& GetEnemySkill(EnemySkillId id);

}  // namespace zuvazoved
