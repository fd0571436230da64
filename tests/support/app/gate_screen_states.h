#pragma once

#include "support/app/game_on_stage.h"

// The screens over the game: the three views of the start-up gate, the leaderboard panel and the rewarded-ad
// prompt. Each runs after the redraw of the title menu that it covers.
namespace zuvazoved::test {

void ShowGateLoading(GameOnStage& world);
void ShowGateRetry(GameOnStage& world);
void ShowGateBlocked(GameOnStage& world);

/// A hundred players, the first with a long foreign name and the second with markup in theirs, and the player's
/// own rank below.
void ShowFullLeaderboard(GameOnStage& world);
void ShowLeaderboardError(GameOnStage& world);

void ShowAdRequestPrompt(GameOnStage& world);
void ShowAdOutcomePrompt(GameOnStage& world);

}  // namespace zuvazoved::test
