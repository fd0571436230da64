#pragma once

#include "core/save/save_outcome.h"
#include "state/game.h"

// The run in progress, one file for each mode.
//
// - A save replaces the file whole or not at all, and never changes the run.
// - A load decodes and checks the whole file before it touches the game, so a bad file changes only the footer.
// - The floor's events, the battle, the tavern's offers and the shop's stock are not saved: a load draws the floor
//   anew and keeps the position in it.
namespace zuvazoved {

/// With `updateFooterMessage` the footer reports the outcome; without, a failure is only logged.
SaveOutcome SaveRunStateToDisk(Game& game, bool updateFooterMessage);

/// Chooses the page and sets the footer, but does not render.
bool LoadRunStateFromDisk(Game& game, bool showBootMessage, bool hardcoreMode);

/// Loads the normal run when there is one, and leaves the game on the main menu.
void TryLoadRunStateOnBoot(Game& game);

bool HasRunSaveFile(const Game& game, bool hardcoreMode);

/// A failure is only logged.
void ClearRunSaveFile(Game& game, bool hardcoreMode);

}  // namespace zuvazoved
