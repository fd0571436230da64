#pragma once

#include "state/game.h"

namespace zuvazoved {

inline bool IsMercenaryAliveForCombat(const MercenaryUnit& merc) {
    return merc.alive && merc.currentHp > 0;
}

/// Each fighting mercenary attacks the first living enemy once. None of the player's on-hit or kill effects follows.
void RunActiveMercenaryTurns(Game& game);

}  // namespace zuvazoved
