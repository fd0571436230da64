#include "rules/character/equipment_bonuses.h"

#include <algorithm>
#include <array>

#include "base/saturating.h"
#include "rules/character/equipment_slots.h"

namespace zuvazoved {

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
        AddEquipStatValue(totals, key, SaturatingFloorToInt(enhancement * static_cast<float>(value)));
    };
    for (const EquipStatLine& line : item.baseStats) {
        add(line.statKey, line.value);
    }
    for (const EquipAffixLine& affix : item.affixes) {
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
    BoundedList<std::string_view, EquipSlot::Count> labels;
    std::array<int, EquipSlot::Count> counts{};
    for (const EquipSlot slot : EquipSlot::All()) {
        const EquipItem* item = TryGetEquippedItem(game, slot);
        if (!item || item->setId.empty()) {
            continue;
        }
        const auto* found = std::find(labels.begin(), labels.end(), std::string_view(item->setId));
        if (found == labels.end()) {
            labels.push_back(item->setId);
        }
        ++counts[found - labels.begin()];
    }
    ActiveSetLabels active;
    for (std::size_t index = 0; index < labels.size(); ++index) {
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
    for (const EquipSlot slot : EquipSlot::All()) {
        const EquipItem* item = TryGetEquippedItem(game, slot);
        if (!item) {
            continue;
        }
        for (const EquipAffixLine& affix : item->affixes) {
            if (affix.isMechanic && mechanicName == affix.displayName) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace zuvazoved
