#pragma once

#include <string_view>

#include "state/game.h"

// The ability panel's buttons. Each saves the run when points moved; a failed save does not undo the change, but
// takes over the footer. The caller redraws.
namespace zuvazoved {

/// `label` is the stat's name on the panel.
void CommitAbilityPoint(Game& game, StatKey key, std::string_view label);
void CommitAllAbilityPoints(Game& game);
void ResetAllAbilityPoints(Game& game);

}  // namespace zuvazoved
