#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Whatever exceeds the maximum is lost, unless the talent "overcharge" pools it.
void AddPlayerEnergyWithTalentOverflow(Game& game, int amount);

}  // namespace zuvazoved
