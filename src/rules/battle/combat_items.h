#pragma once

#include "state/game.h"

namespace zuvazoved {

struct CombatItem;

/// Uses a consumable as one of the player's actions, stunned or not. A refusal is told in the footer and spends none.
void ResolveCombatItem(Game& game, const CombatItem& item);

}  // namespace zuvazoved
