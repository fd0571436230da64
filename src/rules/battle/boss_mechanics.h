#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Fires, in order, those mechanics of the boss in slot 0 that are due in this round.
void CheckBossMechanics(Game& game);

}  // namespace zuvazoved
