#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace zuvazoved {

/// Pays gold, experience and perhaps an item, and returns the text that lists them.
std::string ApplyCombatVictoryRewards(Game& game);

/// Goes to every living mercenary of the roster, fighting or not. Returns a line for each that rose in level.
std::vector<std::string> AddMercExp(Game& game, int amount);

/// A consumable, drawn by the weights of the drop table.
ItemId PickCombatRewardItem(Game& game);

}  // namespace zuvazoved
