#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

// A new piece: worn or discarded by the quick-select preference, or left for the player to decide on.
namespace zuvazoved {

/// By rarity, then level, then enhancement. Anything beats an empty slot, which is null.
bool IsEquipUpgrade(const EquipItem& candidate, const EquipItem* current);
bool ShouldAutoDiscardEquipment(const Game& game, const EquipItem& item);
bool TryAutoEquipItem(Game& game, const EquipItem& item);

/// Returns what became of the piece, as a fragment for the caller's message. A piece that waits for a decision
/// opens the equipment panel.
std::string AddEquipmentDrop(Game& game, EquipItem item);

/// Null when no piece waits. Forgets an id that names no piece.
const EquipItem* GetPendingEquipmentDrop(Game& game);
bool HasPendingEquipmentDrop(const Game& game);

/// Opens the equipment panel in place of a result card. An empty message leaves the footer as it is.
void FocusPendingEquipmentChoice(Game& game, std::string_view message);
/// The same, but only while a piece waits.
bool TryFocusPendingEquipmentChoice(Game& game, std::string_view message);

/// Wears or discards the waiting piece and says so in the footer. False when none waits.
bool ResolvePendingEquipmentDrop(Game& game, bool equip);

}  // namespace zuvazoved
