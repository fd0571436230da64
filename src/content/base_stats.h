#pragma once

#include "base/combat_number.h"

namespace zuvazoved {

struct BaseStats {
    CombatNumber Hp{};
    CombatNumber Atk{};
    CombatNumber Matk{};
    CombatNumber Def{};
    int Crit = 0;     ///< Chance, in percent.
    int CritDmg = 0;  ///< Bonus, in percent.
    int Energy = 0;
    int EnergyRegen = 0;
    int Spd = 0;

    bool operator==(const BaseStats&) const = default;
};

}  // namespace zuvazoved
