/*
 * Decides what happens to a newly gained piece of equipment. AddEquipmentDrop puts it in the
 * inventory first, then lets the quick-equip preference discard it, wear it or leave it to the
 * player. A piece left to the player is remembered only by its id in the character state. The
 * pending functions look that id up again each time, and ResolvePendingEquipmentDrop ends the wait
 * by wearing or removing the piece.
 */
#include "rules/character/equipment_drops.h"

#include <fmt/core.h>

#include "rules/character/equipment_creation.h"
#include "rules/character/equipment_slots.h"

namespace zuvazoved {
namespace {

// An unknown slot name gives the null slot, which reads as nothing worn.
const EquipItem* GetWornInSlotOf(const Game& game, const EquipItem& item) {
    return TryGetEquippedItem(game, EquipSlot::Find(item.slot));
}

// There is one pending id, so a later piece takes the place of an earlier one, which stays in the
// inventory.
void AwaitDecision(Game& game, const EquipItem& item) {
    game.character.pendingEquipmentDropId = item.id;
    game.shell.currentPage = ScreenPage::FloorEvent;
    game.shell.activeFooterPanel = FooterFeaturePanel::Equipment;
}

}  // namespace

bool IsEquipUpgrade(const EquipItem& candidate, const EquipItem* current) {
    if (!current) {
        return true;
    }
    const int candidateRank = GetEquipRarityRank(candidate.rarity);
    const int currentRank = GetEquipRarityRank(current->rarity);
    if (candidateRank != currentRank) {
        return candidateRank > currentRank;
    }
    if (candidate.level != current->level) {
        return candidate.level > current->level;
    }
    // A full tie is no upgrade, so the worn piece stays on.
    return candidate.enhanceLevel > current->enhanceLevel;
}

bool ShouldAutoDiscardEquipment(const Game& game, const EquipItem& item) {
    const EquipItem* worn = GetWornInSlotOf(game, item);
    if (!worn) {
        return false;
    }
    const int itemRank = GetEquipRarityRank(item.rarity);
    const int wornRank = GetEquipRarityRank(worn->rarity);
    // Rank 0 is an unrecognised rarity, and such a piece is kept because it can't be compared.
    // Equal rarity is kept too: only a strictly lower rank is discarded.
    return itemRank > 0 && wornRank > 0 && itemRank < wornRank;
}

bool TryAutoEquipItem(Game& game, const EquipItem& item) {
    const EquipSlot slot = EquipSlot::Find(item.slot);
    if (!slot || IsEquipSlotLocked(game, slot) ||
        !IsEquipUpgrade(item, TryGetEquippedItem(std::as_const(game), slot))) {
        return false;
    }
    WearEquipItem(game, item);
    return true;
}

std::string AddEquipmentDrop(Game& game, EquipItem item) {
    if (item.id.empty()) {
        return {};
    }
    std::vector<EquipItem>& inventory = game.character.equipmentInventory;
    // The name is copied before the move because the messages need it even after the discard
    // branch has popped the piece.
    const std::string name = item.name;
    inventory.push_back(std::move(item));
    const EquipItem& added = inventory.back();
    const QuickEquipPreference preference = game.quickSelect.quickEquipPreference;

    if (preference == "discard" && ShouldAutoDiscardEquipment(game, added)) {
        // The new piece is still the last one, so pop_back removes exactly it. The reference to it
        // dangles from here on.
        inventory.pop_back();
        return fmt::format("已自动丢弃低品质装备【{}】", name);
    }
    if (preference == "equip" && TryAutoEquipItem(game, added)) {
        return fmt::format("已自动装备【{}】", name);
    }
    const bool lockedSlot = IsEquipSlotLocked(game, EquipSlot::Find(added.slot));
    // With the "equip" preference, a piece that is no upgrade for an unlocked slot just stays in
    // the inventory. A locked slot still asks the player, since the lock prevented the automatic
    // choice.
    if (preference != "equip" || lockedSlot) {
        AwaitDecision(game, added);
    }
    return fmt::format("获得装备【{}】", name);
}

const EquipItem* GetPendingEquipmentDrop(Game& game) {
    std::string& pendingId = game.character.pendingEquipmentDropId;
    if (pendingId.empty()) {
        return nullptr;
    }
    const EquipItem* item = FindEquipById(game, pendingId);
    if (!item) {
        pendingId.clear();
    }
    return item;
}

bool HasPendingEquipmentDrop(const Game& game) {
    return FindEquipById(game, game.character.pendingEquipmentDropId) != nullptr;
}

void FocusPendingEquipmentChoice(Game& game, std::string_view message) {
    game.shell.currentPage = ScreenPage::FloorEvent;
    game.shell.activeFooterPanel = FooterFeaturePanel::Equipment;
    game.run.pendingEventResultMessage.clear();
    if (!message.empty()) {
        game.shell.footerMessage = message;
    }
}

bool TryFocusPendingEquipmentChoice(Game& game, std::string_view message) {
    if (!GetPendingEquipmentDrop(game)) {
        return false;
    }
    FocusPendingEquipmentChoice(game, message);
    return true;
}

bool ResolvePendingEquipmentDrop(Game& game, bool equip) {
    const EquipItem* item = GetPendingEquipmentDrop(game);
    // Cleared after the lookup, which needs the id, and on both outcomes, so a decision can't be
    // taken twice.
    game.character.pendingEquipmentDropId.clear();
    if (!item) {
        return false;
    }
    // Copied because RemoveEquipItem erases the piece that the pointer refers to.
    const std::string name = item->name;
    if (equip) {
        WearEquipItem(game, *item);
        game.shell.footerMessage = fmt::format("已装备【{}】。", name);
    } else {
        RemoveEquipItem(game, item->id);
        game.shell.footerMessage = fmt::format("已丢弃【{}】。", name);
    }
    return true;
}

}  // namespace zuvazoved
