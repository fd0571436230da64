/*
 * Rebuilds a character's equipment from the save data and repairs what is missing or does not fit.
 * The inventory comes first, because the worn pieces and the waiting drop are accepted only if
 * their ids are found in it. The waiting drop comes last, since it must not be worn already. Empty
 * texts get defaults, low numbers are raised to their minimum, and entries that cannot be
 * identified are dropped.
 */
#include <algorithm>

#include "base/saturating.h"
#include "content/equipment.h"
#include "core/save/run_save_state.h"
#include "core/save/save_rows.h"
#include "rules/character/equipment_creation.h"
#include "rules/character/equipment_slots.h"
#include "rules/character/equipment_tables.h"

namespace zuvazoved {
namespace {

std::string OrDefault(const std::string& text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

// The saved icon wins, then the icon of the slot, then a general one for a slot that has none.
std::string RestoreIcon(const EquipItemSaveData& saved) {
    if (!saved.icon.empty()) {
        return saved.icon;
    }
    const std::string_view slotIcon = GetEquipSlotIcon(saved.slot);
    return std::string(slotIcon.empty() ? "🧩" : slotIcon);
}

std::string RestoreName(const EquipItemSaveData& saved, const std::string& rarity) {
    if (!saved.name.empty()) {
        return saved.name;
    }
    // An unknown slot is named as a ring, and an unknown rarity as white.
    const EquipSlot slot = EquipSlot::Find(saved.slot);
    const Quality quality = Quality::Find(rarity);
    return std::string(PickEquipName(slot ? slot : EquipSlot("ring"), quality ? quality : Quality("white")));
}

EquipItem RestoreItem(const EquipItemSaveData& saved) {
    EquipItem item{.id = saved.id,
                   .slot = saved.slot,
                   .rarity = OrDefault(saved.rarity, "white"),
                   .icon = RestoreIcon(saved),
                   .level = std::max(1, saved.level),
                   .enhanceLevel = std::max(0, saved.enhanceLevel),
                   .setId = saved.setId};
    // Set after the initializer, because a missing name is picked by the rarity, which has its
    // default by then.
    item.name = RestoreName(saved, item.rarity);
    for (const EquipStatLineSaveData& line : saved.baseStats) {
        // A stat without a key is dropped; one without a display name shows its key.
        if (!line.statKey.empty()) {
            item.baseStats.push_back({.statKey = line.statKey,
                                      .displayName = OrDefault(line.displayName, line.statKey),
                                      .value = std::max(0, line.value)});
        }
    }
    for (const EquipAffixLineSaveData& line : saved.affixes) {
        // Here the display name is what an affix cannot do without. A mechanic with no description
        // repeats its name, and a stat with no key counts as attack.
        if (line.displayName.empty()) {
            continue;
        }
        item.affixes.push_back(
            line.isMechanic
                ? EquipAffixLine::Mechanic(line.displayName, OrDefault(line.description, line.displayName))
                : EquipAffixLine::Stat(OrDefault(line.statKey, "atk"), line.displayName, std::max(0, line.value)));
    }
    return item;
}

void RestoreEquipmentInventory(Game& game, const RunSaveData& save) {
    CharacterState& character = game.character;
    character.equipmentInventory.clear();
    character.equipIdCounter = std::max(1, save.equipIdCounter);
    int largestNumber = 0;
    for (const EquipItemSaveData& saved : save.equipmentInventory) {
        // A piece needs an id to be found by and a slot to be worn in; without either it is left
        // out.
        if (saved.id.empty() || saved.slot.empty()) {
            continue;
        }
        character.equipmentInventory.push_back(RestoreItem(saved));
        largestNumber = std::max(largestNumber, ParseEquipNumericId(saved.id));
    }
    if (largestNumber > 0) {
        // New ids must not meet restored ones. With pieces numbered 7 and 12 and a saved counter
        // of 9, the counter becomes 13; a saved 20 stays. The addition saturates at the largest
        // int.
        character.equipIdCounter = std::max(character.equipIdCounter, SaturatingAdd(largestNumber, 1));
    }
}

void RestoreLockedEquipSlots(Game& game, const RunSaveData& save) {
    game.character.lockedEquipSlots = {};
    for (const std::string& slot : save.lockedEquipSlots) {
        // Names of unknown slots are ignored, and slots not listed stay unlocked.
        if (const EquipSlot known = EquipSlot::Find(slot)) {
            game.character.lockedEquipSlots[known] = true;
        }
    }
}

/// A piece is worn only in its own slot, and the piece that waits to be worn or discarded is not worn yet.
void EnsureEquipmentSlotsIntegrity(Game& game, const RunSaveData& save) {
    CharacterState& character = game.character;
    // Cleared first, so a save without worn pieces leaves every slot empty.
    character.equippedItemBySlot = {};
    if (save.equippedItems) {
        const OrderedMap<std::string, std::string> worn = DeserializeStringDictionary(*save.equippedItems);
        // Walks the known slots rather than the saved entries, so an entry for an unknown slot is
        // never read.
        for (const EquipSlot slot : EquipSlot::All()) {
            const std::string* id = worn.find(slot.Text());
            const EquipItem* item = id ? FindEquipById(game, *id) : nullptr;
            // The id must belong to a restored piece made for this slot; a ring saved under
            // another slot stays in the inventory, unworn.
            if (item && item->slot == slot.Text()) {
                character.equippedItemBySlot[slot] = *id;
            }
        }
    }
    const std::string& pending = save.pendingEquipmentDropId;
    // Looks at the slots just filled above, so it has to follow them. An empty pending id ends up
    // empty whichever way the test goes.
    const bool isWorn =
        std::ranges::find(character.equippedItemBySlot.values, pending) != character.equippedItemBySlot.values.end();
    character.pendingEquipmentDropId = HasEquipById(game, pending) && !isWorn ? pending : std::string();
}

}  // namespace

void RestoreEquipment(Game& game, const RunSaveData& save) {
    RestoreEquipmentInventory(game, save);
    RestoreLockedEquipSlots(game, save);
    EnsureEquipmentSlotsIntegrity(game, save);
}

}  // namespace zuvazoved
