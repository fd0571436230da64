#pragma once

#include <string_view>

#include "rules/character/equipment_tables.h"
#include "state/game.h"

// How worn sets and mechanic affixes count in a battle.
namespace zuvazoved {

/// Whether two worn pieces carry a label that is the name, or the name followed by ":" and a description.
bool HasActivePrototypeSet(const Game& game, std::string_view setName);

/// However many pieces carry it.
bool HasEquippedMechanicAffix(const Game& game, EquipMechanic mechanic);

/// Scales the effect of a mechanic affix: 1 without the talent "affix_amp".
float GetEquipmentMechanicEffectMultiplier(const Game& game);

/// The crit chance that the combo stacks add, as a fraction.
float GetEquipmentComboCritBonus(const Game& game);

}  // namespace zuvazoved
