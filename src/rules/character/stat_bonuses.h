#pragma once

#include <string>

#include "state/game.h"

namespace zuvazoved {

/// What talents, or passives, add to the player's stats.
struct TalentStatBonus {
    CombatNumber hp;
    CombatNumber atk;
    CombatNumber matk;
    CombatNumber def;
    int spd = 0;
    int energy = 0;
    int energyRegen = 0;
    int crit = 0;
    int critDmg = 0;
    int openingShieldPct = 0;  ///< Of the maximum HP.
    int openingDamagePct = 0;  ///< Only shown: the damage roll applies the talent itself.
    int extraActionPerTurn = 0;

    bool operator==(const TalentStatBonus&) const = default;
};

TalentStatBonus GetTalentStatBonuses(const Game& game);
TalentStatBonus GetPassiveStatBonuses(const Game& game);

/// The `extraActionPerTurn` of `GetTalentStatBonuses` alone, cheap enough to ask for every round.
int GetExtraActionsPerTurn(const Game& game);

/// Grants the iron heart's defence, once for each floor.
void ApplyIronHeartFloorStackIfNeeded(Game& game);

/// The activated passives on one line, in the order in which they were unlocked.
std::string BuildPassiveSummary(const Game& game);

}  // namespace zuvazoved
