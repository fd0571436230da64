#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Where one stat comes from. Talents and passives have no column: they show only in the final value.
struct StatSourceLine {
    CombatNumber baseValue;
    CombatNumber floorBonus;
    CombatNumber growthBonus;  ///< From levels and events.
    CombatNumber equipBonus;
    CombatNumber abilityBonus;
    CombatNumber finalValue;

    /// What percentage talents are taken of.
    CombatNumber InnateValue() const { return baseValue + floorBonus + growthBonus; }

    bool operator==(const StatSourceLine&) const = default;
};

struct StatSourceSnapshot {
    StatSourceLine hpLine;
    StatSourceLine atkLine;
    StatSourceLine matkLine;
    StatSourceLine defLine;
    StatSourceLine spdLine;
};

CombatNumber GetEventStatBonusValue(const Game& game, StatKey key);

/// Only the columns that class, floor, level and events decide; the others are 0.
StatSourceSnapshot BuildInnateStatSources(const Game& game);

}  // namespace zuvazoved
