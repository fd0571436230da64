#pragma once

#include <string>

#include "state/game.h"

// What floor events do to worn pieces. Each returns its message, and none refreshes the player's stats.
namespace zuvazoved {

/// Only shown: events enhance beyond it.
int GetEquipmentEnhanceMaxLevel(const Game& game);

std::string TryEnhanceEquippedItem(Game& game, EquipSlot slot, int amount);

/// Up to `count` different pieces gain one level each.
std::string EnhanceRandomEquippedItems(Game& game, int count);

/// Replaces the piece with a newly rolled one of the next rarity and the same enhancement.
std::string TryUpgradeEquippedItem(Game& game, EquipSlot slot);

std::string TryAddRandomAffixToEquippedItem(Game& game);

}  // namespace zuvazoved
