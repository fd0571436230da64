#pragma once

#include <string_view>

#include "state/game.h"

// How worn sets and mechanic affixes count in a battle.
namespace zuvazoved {

/// Whether two worn pieces carry a label that is the name, or the name followed by ":" and a description.
bool HasActivePrototypeSet(const Game& game, std::string_view setName);

/// Scales the effect of a mechanic affix: 1 without the talent "affix_amp".
float GetEquipmentMechanicEffectMultiplier(const Game& game);

/// The crit chance that the combo stacks add, as a fraction.
float GetEquipmentComboCritBonus(const Game& game);

}  // namespace zuvazoved
