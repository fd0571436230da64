#pragma once

#include "core/save/save_outcome.h"
#include "state/game.h"

// The account's permanent progress. A file that cannot be read is moved aside, never written over.
namespace zuvazoved {

/// Starts from no progress when the file is absent or cannot be read.
void LoadMetaProgress(Game& game);

/// A failure is also logged.
SaveOutcome SaveMetaProgress(Game& game);

}  // namespace zuvazoved
