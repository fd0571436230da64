#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/combat_number.h"
#include "content/bosses.h"
#include "content/ids.h"

namespace zuvazoved {

/// A normal or elite enemy before it is scaled to a floor.
struct EnemyTemplateDef {
    std::string_view Id{};
    std::string_view Name{};
    std::string_view Icon{};
    CreatureTag Tag{};
    int BaseLv = 0;  ///< The lowest floor on which an elite fight may choose it.
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Spd = 0;
    std::vector<EnemySkillId> Skills{EnemySkillId::Find("e_attack")};
    bool IsElite = false;
};

/// An enemy or a boss scaled to a floor, ready for an enemy slot.
struct EnemyRuntimeDef {
    std::string_view Id{};
    std::string Name{};
    std::string_view Icon{};
    CreatureTag Tag{};
    CombatNumber Hp{};
    CombatNumber Atk{};
    CombatNumber Def{};
    int Spd = 0;
    std::vector<EnemySkillId> Skills{EnemySkillId::Find("e_attack")};
    std::vector<BossMechanicDef> Mechanics{};
};

/// The template ids of the one to three enemies of a normal fight.
using EnemyComposition = std::vector<std::string_view>;

/// The normal enemies, "slime" first, then the elites.
const std::vector<EnemyTemplateDef>& GetEnemyTemplates();

/// Null when no template has the id.
const EnemyTemplateDef* FindEnemyTemplate(std::string_view id);

/// The groups of the tier "mid" or "late"; the early groups for any other text.
const std::vector<EnemyComposition>& GetEnemyCompositions(std::string_view tier);

}  // namespace zuvazoved
