#pragma once

#include "state/game.h"

namespace zuvazoved {

struct LevelUps {
    int levels = 0;
    int skillPoints = 0;

    bool operator==(const LevelUps&) const = default;
};

/// The experience that it takes to leave the level.
int GetRunExpForLevel(int level);

int GetTalentAdjustedExpGain(const Game& game, int amount);

/// Adds the experience and pays the skill points of every level that it reaches. Stats are not refreshed.
LevelUps AddRunExp(Game& game, int amount);

}  // namespace zuvazoved
