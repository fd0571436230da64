#pragma once

#include <string_view>

#include "rules/character/class_stats.h"
#include "state/game.h"

// Battles ask these on every hit, so none of them allocates.
namespace zuvazoved {

/// The roster indexes of the mercenaries that fight, in roster order.
using CombatMercenaryIndexes = BoundedList<int, MaxBattleMercenaries>;

/// Of the first two in the roster, those that live; with the last-breath talent, the dead too.
CombatMercenaryIndexes GetActiveCombatMercenaryIndexes(const Game& game);

/// A mercenary's stats at level 1, and its growth. An unknown class counts as a ranger.
BaseStats GetClassBaseStatsByClassId(std::string_view classId);
LevelGrowth GetMercenaryLevelGrowth(std::string_view classId);

BaseStats GetMercenaryFinalStats(const Game& game, const MercenaryUnit& mercenary);

/// The `Hp` of `GetMercenaryFinalStats` alone. It is at least 1.
CombatNumber GetMercenaryMaxHp(const Game& game, const MercenaryUnit& mercenary);

/// The experience that it takes to leave the level.
int GetMercExpForLevel(int level);

}  // namespace zuvazoved
