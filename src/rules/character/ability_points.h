#pragma once

#include <string_view>

#include "state/game.h"

// Skill points turned into one percent of a stat each. They are staged for free, and paid for when committed.
namespace zuvazoved {

int GetAbilityPointValue(const Game& game, StatKey key);
int GetPendingAbilityPointValue(const Game& game, StatKey key);
int GetTotalAllocatedAbilityPoints(const Game& game);
int GetTotalPendingAbilityPoints(const Game& game);
int GetRemainingAbilityPointsForPending(const Game& game);

void ClearPendingAbilityPoints(Game& game);
void ClearAllocatedAbilityPoints(Game& game);

/// Stages as many of the points as the skill points cover, without a message.
void TryAllocateAbilityPoints(Game& game, StatKey key, int requested);

/// These three refresh the stats and return the points that they moved. With 0, the footer says why.
int PayStagedAbilityPoints(Game& game, StatKey key, std::string_view label);
int PayAllStagedAbilityPoints(Game& game);
/// Also clears the staged points.
int RefundAbilityPoints(Game& game);

}  // namespace zuvazoved
