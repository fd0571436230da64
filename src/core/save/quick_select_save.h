#pragma once

#include "state/game.h"

// The quick-select settings, shared by every account on the device. Failures are only logged.
namespace zuvazoved {

void LoadQuickSelectSettings(Game& game);
void SaveQuickSelectSettings(Game& game);

}  // namespace zuvazoved
