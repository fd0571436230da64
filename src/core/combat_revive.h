#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Offers the rewarded ad after a defeat, while the run has its revive left.
void ReviveCombatFromAd(Game& game);

/// The reward of that ad. False when the battle is no longer one that can be revived.
bool ReviveCombatAfterReward(Game& game);

}  // namespace zuvazoved
