#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Uses an item between battles and reports it in the footer. The caller redraws.
bool TryUseBagItemFromPanel(Game& game, ItemId item, bool saveRunState);

}  // namespace zuvazoved
