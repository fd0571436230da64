/*
 * Adds up what the worn equipment gives: flat stats, active sets and mechanic affixes. Flat stats
 * go slot by slot through the equipped item, enhance and round each line, and are then summed over
 * the pieces. Sets and mechanics walk the inventory instead and keep the pieces whose id is the
 * one recorded for their slot. No result is cached, so a change of equipment shows at the next
 * call.
 */
#include "rules/character/equipment_bonuses.h"

#include <algorithm>
#include <array>

#include "base/saturating.h"
#include "rules/character/equipment_slots.h"

namespace zuvazoved {
namespace {

/// The slot that wears the piece, or none. Ids are unique within a run, so one pass over the inventory finds every
/// worn piece; the battle asks on every hit.
EquipSlot GetWornSlot(const Game& game, const EquipItem& item) {
    const EquipSlot slot = EquipSlot::Find(item.slot);
    // The id test keeps a piece without an id from matching a slot entry that is empty too.
    return slot && !item.id.empty() && game.character.equippedItemBySlot[slot] == item.id ? slot : EquipSlot();
}

}  // namespace

void AddEquipStatValue(EquipStatTotals& totals, std::string_view statKey, int value) {
    if (value == 0) {
        return;
    }
    if (statKey == "hp") {
        totals.hp += value;
    } else if (statKey == "atk") {
        totals.atk += value;
    } else if (statKey == "matk") {
        totals.matk += value;
    } else if (statKey == "def") {
        totals.def += value;
    } else if (statKey == "spd") {
        // These four totals are plain integers and need the saturating add, unlike the
        // `CombatNumber` totals above.
        Increase(totals.spd, value);
    } else if (statKey == "crit") {
        Increase(totals.crit, value);
    } else if (statKey == "critDmg") {
        Increase(totals.critDmg, value);
    } else if (statKey == "energyRegen") {
        Increase(totals.energyRegen, value);
    }
}

EquipStatTotals GetEquipItemFlatBonuses(const EquipItem& item) {
    EquipStatTotals totals;
    // Each enhancement level adds a tenth, in single precision like every equipment product.
    const float enhancement = static_cast<float>(item.enhanceLevel) * 0.1f + 1;
    const auto add = [&](std::string_view key, int value) {
        // Each line is rounded down by itself. At enhancement level 1, two lines of 5 give 5 + 5 =
        // 10, although 1.1 times their sum would be 11.
        AddEquipStatValue(totals, key, SaturatingFloorToInt(enhancement * static_cast<float>(value)));
    };
    for (const EquipStatLine& line : item.baseStats) {
        add(line.statKey, line.value);
    }
    for (const EquipAffixLine& affix : item.affixes) {
        // Mechanic affixes carry no flat stat; `GetEquippedMechanicAffixCount` counts them.
        if (!affix.isMechanic) {
            add(affix.statKey, affix.value);
        }
    }
    return totals;
}

EquipStatTotals GetEquipmentFlatBonuses(const Game& game) {
    EquipStatTotals totals;
    for (const EquipSlot slot : EquipSlot::All()) {
        const EquipItem* item = TryGetEquippedItem(game, slot);
        if (!item) {
            continue;
        }
        const EquipStatTotals piece = GetEquipItemFlatBonuses(*item);
        totals.hp += piece.hp;
        totals.atk += piece.atk;
        totals.matk += piece.matk;
        totals.def += piece.def;
        Increase(totals.spd, piece.spd);
        Increase(totals.crit, piece.crit);
        Increase(totals.critDmg, piece.critDmg);
        Increase(totals.energyRegen, piece.energyRegen);
    }
    return totals;
}

ActiveSetLabels GetActivePrototypeSets(const Game& game) {
    // Labels are sorted into slots first, so the result follows slot order and not the order of
    // the inventory. The views point into the items' own strings.
    std::array<std::string_view, EquipSlot::Count> labelBySlot{};
    for (const EquipItem& item : game.character.equipmentInventory) {
        if (const EquipSlot slot = GetWornSlot(game, item); slot && !item.setId.empty()) {
            labelBySlot[slot.Index()] = item.setId;
        }
    }
    BoundedList<std::string_view, EquipSlot::Count> labels;
    std::array<int, EquipSlot::Count> counts{};
    for (const std::string_view label : labelBySlot) {
        if (label.empty()) {
            continue;
        }
        const auto* found = std::find(labels.begin(), labels.end(), label);
        if (found == labels.end()) {
            labels.push_back(label);
        }
        // For a new label, `found` is the old end, which is where `push_back` has just put it. One
        // index therefore serves new and known labels.
        ++counts[found - labels.begin()];
    }
    ActiveSetLabels active;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        // Labels A, B, A count as 2 and 1, so only A is active. Each active label uses up at least
        // two slots, so the result cannot outgrow its capacity of half the slots.
        if (counts[index] >= PiecesPerSet) {
            active.push_back(labels[index]);
        }
    }
    return active;
}

int GetEquippedMechanicAffixCount(const Game& game, EquipMechanic mechanicName) {
    if (!mechanicName) {
        return 0;
    }
    int count = 0;
    for (const EquipItem& item : game.character.equipmentInventory) {
        const int carried = static_cast<int>(std::ranges::count_if(item.affixes, [&](const EquipAffixLine& affix) {
            return affix.isMechanic && mechanicName == affix.displayName;
        }));
        // The slot is looked up only for pieces that carry the mechanic, which spares most of the
        // work.
        if (carried > 0 && GetWornSlot(game, item)) {
            // Counts affixes, not pieces: one piece that carries the mechanic twice adds 2.
            count += carried;
        }
    }
    return count;
}

}  // namespace zuvazoved
