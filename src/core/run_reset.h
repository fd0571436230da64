#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Clears the run so that a new adventure can start from the talent page. Meta progress and settings stay. The
/// caller sets the mode before the call, and the page and the feedback line after it.
void ResetRunDraftForNewAdventure(Game& game);

}  // namespace zuvazoved
