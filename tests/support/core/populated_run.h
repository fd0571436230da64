#pragma once

#include "state/game.h"

namespace zuvazoved::test {

/// A warrior on floor 12 with something in every part of the run: talents, skills, bonuses, a bag, equipment worn,
/// locked and waiting, mercenaries and quick-select choices. Stats are not refreshed.
void PopulateRun(Game& game);

}  // namespace zuvazoved::test
