#pragma once

#include "state/game.h"

namespace zuvazoved {

/// A hire leaves the tavern and saves. Redraws, unless the index names no offer.
void RecruitMercenaryFromTavern(Game& game, int recruitIndex);

}  // namespace zuvazoved
