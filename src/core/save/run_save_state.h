#pragma once

#include "core/save/run_save_record.h"
#include "state/game.h"

// Between the game's run and the record of the run save. Only the run save uses this.
namespace zuvazoved {

/// The run as the file holds it. It changes nothing.
RunSaveData CaptureRun(const Game& game);

/// A floor or a level beyond this would hang every start, which builds and walks that many of them.
inline constexpr int MaxRestorableFloorOrLevel = 1'000'000;

/// Throws `std::runtime_error`, with a message fit for the footer, for a file that must not be applied.
void CheckRunSave(const RunSaveData& save);

/// Everything but the page and the footer, and the battle afresh. True when the run lacked its startup talents
/// and was given them. A checked save cannot make it fail.
bool RestoreRun(Game& game, const RunSaveData& save, bool hardcoreMode);

/// The worn pieces, the locks and the piece that waits for a decision, all of them consistent with the inventory.
void RestoreEquipment(Game& game, const RunSaveData& save);

}  // namespace zuvazoved
