#pragma once

#include <string>

#include "state/game.h"

// The texts of the ability panel that depend on the points alone.
namespace zuvazoved::ui {

/// The points not paid for yet, and those staged.
std::string FormatAbilityPointBudgetText(const Game& game);
bool CanUseAbilityResetAll(const Game& game);
std::string BuildAbilityResetAllLabel(const Game& game);

}  // namespace zuvazoved::ui
