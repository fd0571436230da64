/*
 * Keeps track of which inventory pieces are worn. The inventory owns the pieces, while each slot
 * stores only the id of its piece, so every question about worn gear resolves an id through
 * FindEquipById. Wearing therefore never moves a piece, and removing one must also clear the slot
 * that names it.
 */
#include "rules/character/equipment_slots.h"

#include <algorithm>
#include <vector>

namespace zuvazoved {

const EquipItem* FindEquipById(const Game& game, std::string_view id) {
    // An empty id marks an empty slot, so it must not match a piece that has no id itself.
    return id.empty() ? nullptr : FindBy(game.character.equipmentInventory, &EquipItem::id, id);
}

bool HasEquipById(const Game& game, std::string_view id) {
    return FindEquipById(game, id) != nullptr;
}

// An id that no longer names a piece also reads as an empty slot.
const EquipItem* TryGetEquippedItem(const Game& game, EquipSlot slot) {
    return slot ? FindEquipById(game, game.character.equippedItemBySlot[slot]) : nullptr;
}

EquipItem* TryGetEquippedItem(Game& game, EquipSlot slot) {
    // The cast is valid because the game passed in is not const.
    return const_cast<EquipItem*>(TryGetEquippedItem(std::as_const(game), slot));
}

const EquipItem* TryGetFirstInventoryItemForSlot(const Game& game, EquipSlot slot) {
    return slot ? FindBy(game.character.equipmentInventory, &EquipItem::slot, slot.Text()) : nullptr;
}

int CountEquippedItems(const Game& game) {
    return static_cast<int>(std::ranges::count_if(
        EquipSlot::All(), [&](EquipSlot slot) { return TryGetEquippedItem(game, slot) != nullptr; }));
}

bool IsKnownEquipSlot(std::string_view slot) {
    return static_cast<bool>(EquipSlot::Find(slot));
}

bool IsEquipSlotLocked(const Game& game, EquipSlot slot) {
    return slot && game.character.lockedEquipSlots[slot];
}

void ToggleEquipSlotLock(Game& game, EquipSlot slot) {
    if (slot) {
        bool& locked = game.character.lockedEquipSlots[slot];
        locked = !locked;
    }
}

void WearEquipItem(Game& game, const EquipItem& item) {
    if (const EquipSlot slot = EquipSlot::Find(item.slot)) {
        game.character.equippedItemBySlot[slot] = item.id;
    }
}

// The id is taken by value because a caller may pass a string that this function clears or erases,
// such as the piece's own id.
void RemoveEquipItem(Game& game, std::string id) {
    CharacterState& character = game.character;
    if (const EquipItem* item = FindEquipById(game, id)) {
        const EquipSlot slot = EquipSlot::Find(item->slot);
        if (slot && character.equippedItemBySlot[slot] == id) {
            character.equippedItemBySlot[slot].clear();
        }
    }
    std::vector<EquipItem>& inventory = character.equipmentInventory;
    const auto found = std::ranges::find(inventory, id, &EquipItem::id);
    if (found != inventory.end()) {
        inventory.erase(found);
    }
}

void CycleEquipForSlot(Game& game, EquipSlot slot) {
    if (!slot) {
        return;
    }
    // The pointers stay valid here because wearing changes only the slot's id, not the inventory.
    std::vector<const EquipItem*> candidates;
    for (const EquipItem& item : game.character.equipmentInventory) {
        if (item.slot == slot.Text()) {
            candidates.push_back(&item);
        }
    }
    if (candidates.empty()) {
        return;
    }
    const EquipItem* worn = TryGetEquippedItem(std::as_const(game), slot);
    if (!worn) {
        WearEquipItem(game, *candidates.front());
        return;
    }
    if (candidates.size() == 1) {
        return;
    }
    const auto current = std::ranges::find(candidates, worn);
    // With three candidates and the last one worn, (2 + 1) % 3 gives 0, the first. A worn piece
    // that is not among the candidates also leads to the first.
    const std::size_t next = current == candidates.end() ? 0 : (current - candidates.begin() + 1) % candidates.size();
    WearEquipItem(game, *candidates[next]);
}

}  // namespace zuvazoved
