#pragma once

#include "core/save/save_outcome.h"
#include "state/game.h"

// Settling a run changes two files, and its reward must be neither lost nor paid twice wherever a kill or a failure
// falls between them. So the run's file is first set aside under a name that holds the number of runs settled so
// far. Writing the meta progress, which raises that number, is the one step that decides; the next start compares
// the two numbers and either drops the file or puts it back.
namespace zuvazoved {

/// Makes `settled`, which counts one more run of the current mode, the game's meta progress and ends that mode's
/// run save. After a failure the meta progress and the run are as they were.
SaveOutcome SaveSettlement(Game& game, const MetaProgress& settled);

/// Finishes or undoes the settlements that were cut short. Call it once the meta progress is loaded.
void RecoverInterruptedSettlements(Game& game);

}  // namespace zuvazoved
