/*
 * Applies the effects of floor events to worn pieces: enhancement, a higher rarity or an extra
 * affix. Slots serve as handles, and the piece is looked up again when it is to be changed.
 * Enhancement and affixes alter the piece in place, while a rarity upgrade swaps it for a new one
 * with another id. Random choices draw from the game's own generator, so the order of the draws
 * affects the results.
 */
#include "rules/character/equipment_upgrades.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "base/saturating.h"
#include "base/text.h"
#include "content/equipment.h"
#include "rules/character/equipment_creation.h"
#include "rules/character/equipment_slots.h"
#include "rules/character/equipment_tables.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

std::vector<EquipSlot> GetWornSlots(const Game& game) {
    std::vector<EquipSlot> slots;
    for (const EquipSlot slot : EquipSlot::All()) {
        if (TryGetEquippedItem(game, slot)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

std::string IconAndName(const EquipItem& item) {
    return item.icon + item.name;
}

}  // namespace

int GetEquipmentEnhanceMaxLevel(const Game& game) {
    // Growth level 3 gives 5 + 3 = 8.
    return SaturatingAdd(5, GetEffectiveGrowthLevel(game, "g_enhance"));
}

std::string TryEnhanceEquippedItem(Game& game, EquipSlot slot, int amount) {
    EquipItem* item = TryGetEquippedItem(game, slot);
    if (!item) {
        return fmt::format("你没有可强化的{}。", GetEquipSlotName(slot.Text()));
    }
    // An amount of zero or less still gives one level.
    const int levels = std::max(1, amount);
    Increase(item->enhanceLevel, levels);
    return fmt::format("{} 强化+{}！", IconAndName(*item), levels);
}

std::string EnhanceRandomEquippedItems(Game& game, int count) {
    std::vector<EquipSlot> remaining = GetWornSlots(game);
    if (remaining.empty()) {
        return "没有可强化的装备。";
    }
    std::vector<std::string> notes;
    for (int enhanced = 0; enhanced < count && !remaining.empty(); ++enhanced) {
        const int picked = game.random.Range(0, Count(remaining));
        // Never null: the list holds only worn slots, and the loop takes nothing off.
        EquipItem* item = TryGetEquippedItem(game, remaining[picked]);
        Increase(item->enhanceLevel);
        notes.push_back(IconAndName(*item));
        // Removing the slot keeps a piece from being picked twice. With two worn pieces and a
        // count of 3, the loop ends after two.
        remaining.erase(remaining.begin() + picked);
    }
    return fmt::format("🔨 锻造完毕！{} 强化+1。", Join(notes, "、"));
}

std::string TryUpgradeEquippedItem(Game& game, EquipSlot slot) {
    const EquipItem* worn = TryGetEquippedItem(std::as_const(game), slot);
    if (!worn) {
        return fmt::format("你没有装备{}。", GetEquipSlotName(slot.Text()));
    }
    const Quality next = GetNextEquipRarity(worn->rarity);
    // GetNextEquipRarity stops at the top, so an unchanged rarity means that there is nothing to
    // upgrade to.
    if (next == worn->rarity) {
        return fmt::format("{} 已经是最高品质。", IconAndName(*worn));
    }
    // These copies are needed because the removal and the push below invalidate the pointer to the
    // worn piece.
    const std::string oldId = worn->id;
    const std::string oldIconAndName = IconAndName(*worn);
    const int enhanceLevel = worn->enhanceLevel;
    // The level never drops: a level 7 piece stays at 7 on floor 4 and becomes 9 on floor 9.
    // Affixes added to the old piece are not carried over.
    EquipItem upgraded = CreatePrototypeEquip(game, slot, next, std::max(worn->level, game.run.runFloor));
    upgraded.enhanceLevel = enhanceLevel;
    RemoveEquipItem(game, oldId);
    game.character.equipmentInventory.push_back(std::move(upgraded));
    // Worn only after the push, so that the slot's id names a piece of the inventory.
    WearEquipItem(game, game.character.equipmentInventory.back());
    return fmt::format("⬆️ {} 品质提升为 {}。", oldIconAndName, GetEquipRarityName(next.Text()));
}

std::string TryAddRandomAffixToEquippedItem(Game& game) {
    const std::vector<EquipSlot> worn = GetWornSlots(game);
    if (worn.empty()) {
        return "你没有任何装备。";
    }
    const EquipSlot slot = worn[game.random.Range(0, Count(worn))];
    const std::span<const EquipStatTemplate> affixes = GetPrototypeStatAffixes();
    const EquipStatTemplate& affix = affixes[game.random.Range(0, Count(affixes))];
    const int value = std::max(1, RollEquipStatValue(game, affix, game.run.runFloor));
    EquipItem* item = TryGetEquippedItem(game, slot);
    // Existing affixes are not checked, so the same stat can appear on several lines.
    item->affixes.push_back(EquipAffixLine::Stat(affix.stat, affix.name, value));
    return fmt::format("💎 附魔师为 {} 追加了 {}+{}。", IconAndName(*item), affix.name, value);
}

}  // namespace zuvazoved
