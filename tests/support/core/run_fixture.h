#pragma once

#include "state/game.h"

namespace zuvazoved::test {

/// Selects the first `count` talents of the normal pool that no class restricts. Nothing is drawn or saved.
void SelectStartupTalents(Game& game, int count = 3);

/// A run on its first floor with three talents and the class of that index, as class selection leaves it.
void StartRunWithClass(Game& game, int classIndex = 0);

/// Replaces the current event by one with a single option of that key and cost.
void StandOnEvent(Game& game, std::string_view result, int cost = 0, std::string_view id = "evt_test");

}  // namespace zuvazoved::test
