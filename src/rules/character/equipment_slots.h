#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

// The inventory and what is worn. A pointer to a piece lasts until the inventory changes. None of these refreshes
// the player's stats.
namespace zuvazoved {

/// Null when no piece has the id.
const EquipItem* FindEquipById(const Game& game, std::string_view id);
bool HasEquipById(const Game& game, std::string_view id);

/// Null for an empty slot.
const EquipItem* TryGetEquippedItem(const Game& game, EquipSlot slot);
EquipItem* TryGetEquippedItem(Game& game, EquipSlot slot);

const EquipItem* TryGetFirstInventoryItemForSlot(const Game& game, EquipSlot slot);
int CountEquippedItems(const Game& game);

bool IsKnownEquipSlot(std::string_view slot);

/// A lock stops only automatic equipping.
bool IsEquipSlotLocked(const Game& game, EquipSlot slot);
void ToggleEquipSlotLock(Game& game, EquipSlot slot);

/// Puts a piece of the inventory into its slot, locked or not.
void WearEquipItem(Game& game, const EquipItem& item);

/// Takes the piece off if it is worn, and out of the inventory.
void RemoveEquipItem(Game& game, std::string id);

/// Wears the slot's next piece in inventory order, wrapping around.
void CycleEquipForSlot(Game& game, EquipSlot slot);

}  // namespace zuvazoved
