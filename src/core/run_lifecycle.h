#pragma once

#include <string_view>

#include "state/game.h"

// A run from the main menu to its settlement, in either mode. Each command ends with a redraw unless it says
// otherwise.
namespace zuvazoved {

void ContinueFromMainMenu(Game& game);
void StartNewAdventureFromMainMenu(Game& game, bool hardcoreMode = false);
void EnterHardcoreModeFromMainMenu(Game& game);
void RestartHardcoreModeFromMainMenu(Game& game);
void ContinueHardcoreModeFromMainMenu(Game& game);

/// The mode has a save, or is the run in memory and has a class or a talent.
bool HasContinuableProgress(const Game& game, bool hardcoreMode);

void DepartFromMainCity(Game& game);

void PerformReincarnation(Game& game);
void SettleDefeatedRunToMainCity(Game& game);

/// Ends the run: records, talent points in the normal mode, and the run's save deleted. Nothing of it happens
/// when the meta progress cannot be written; the footer then says so, and the run stays to be settled again.
void CompleteRunSettlement(Game& game, std::string_view normalFooterPrefix, std::string_view hardcoreFooterPrefix);

/// One point for each of floors 1 to 5, two for each of floors 6 to 10, and so on. Saturates.
int CalculateReincarnationTalentPointGain(int floor);

/// Asks for a rewarded ad that doubles the last settlement's points. Nothing, not even a redraw, once claimed.
void ClaimReincarnationAdDoubleReward(Game& game);
/// The ad's reward. False when it was claimed already or there is nothing to double.
bool ClaimReincarnationAdDoubleRewardAfterReward(Game& game);

void ReturnFromReincarnationResultToMainCity(Game& game);

}  // namespace zuvazoved
