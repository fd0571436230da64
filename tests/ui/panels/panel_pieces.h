#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace zuvazoved::test {

/// A piece of equipment with one base line; add affixes with `affixes.push_back`.
inline EquipItem MakePiece(std::string id, std::string slot, std::string name, std::string baseKey, int baseValue,
                           std::string rarity = "blue") {
    EquipItem piece{.id = std::move(id),
                    .slot = std::move(slot),
                    .rarity = std::move(rarity),
                    .icon = "⚔️",
                    .name = std::move(name),
                    .level = 3};
    piece.baseStats.push_back(
        {.statKey = baseKey, .displayName = baseKey == "atk" ? "攻击" : "生命", .value = baseValue});
    return piece;
}

inline void AddToInventory(Game& game, const EquipItem& piece, bool wear) {
    game.character.equipmentInventory.push_back(piece);
    if (wear) {
        game.character.equippedItemBySlot[EquipSlot::Find(piece.slot)] = piece.id;
    }
}

/// Puts the piece in the inventory as the drop that waits for a decision.
inline void DropPiece(Game& game, const EquipItem& piece) {
    AddToInventory(game, piece, false);
    game.character.pendingEquipmentDropId = piece.id;
}

}  // namespace zuvazoved::test
