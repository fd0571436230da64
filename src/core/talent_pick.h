#pragma once

#include "state/game.h"

// Picking talents in the startup rounds, in the extra round an ad pays for and on every fifth floor, and choosing
// the class. Each command reports in the footer and redraws, unless it says otherwise.
namespace zuvazoved {

/// The next request for candidates draws a new set.
void ClearTalentCandidates(Game& game);

/// Disarms a floor pick, with its floor and candidates, without marking the floor as picked. A load calls it
/// before it restores a run, so that no pick of the run in memory carries over.
void CancelFloorTalentPick(Game& game);

void OnTalentSelected(Game& game, TalentOption talent);
void UndoTalentSelection(Game& game);
void ReturnToTalentSelectionForLastTalent(Game& game);
void RestartStartupTalentSelection(Game& game);

/// Asks for a rewarded ad; the pick starts when it has been watched.
void BeginStartupExtraTalentPick(Game& game);
/// The ad's reward. False when the pick no longer applies, or ended at once for want of talents.
bool BeginStartupExtraTalentPickAfterReward(Game& game);
void CancelStartupExtraTalentPick(Game& game);

void ContinueToClassSelection(Game& game);

/// Chooses the class and starts floor play. An index outside the classes does nothing.
void SelectClass(Game& game, int classIndex);

/// Ends a floor or extra pick that has no candidate left, and says so in the footer. The caller redraws.
bool TryResolveEmptyTalentPickState(Game& game, bool persist);

/// Tops a run with a class up to three talents, from the hidden talents and then the normal pool. True when it
/// added any; it neither grants their rewards nor moves the pity counter.
bool EnsureEnteredRunHasStartupTalents(Game& game);

}  // namespace zuvazoved
