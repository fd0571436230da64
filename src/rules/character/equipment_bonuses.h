#pragma once

#include <string_view>

#include "rules/character/equipment_tables.h"
#include "state/game.h"

// What the worn pieces give. Battles ask for sets and mechanics on every hit, so neither query allocates.
namespace zuvazoved {

struct EquipStatTotals {
    CombatNumber hp;
    CombatNumber atk;
    CombatNumber matk;
    CombatNumber def;
    int spd = 0;
    int crit = 0;
    int critDmg = 0;
    int energyRegen = 0;

    bool operator==(const EquipStatTotals&) const = default;
};

/// An unknown key adds nothing.
void AddEquipStatValue(EquipStatTotals& totals, std::string_view statKey, int value);

/// What one piece gives when it is worn: its base lines and stat affixes, enhanced.
EquipStatTotals GetEquipItemFlatBonuses(const EquipItem& item);
EquipStatTotals GetEquipmentFlatBonuses(const Game& game);

inline constexpr int PiecesPerSet = 2;
using ActiveSetLabels = BoundedList<std::string_view, EquipSlot::Count / PiecesPerSet>;

/// The labels that at least two worn pieces carry, in slot order. They last until the inventory changes.
ActiveSetLabels GetActivePrototypeSets(const Game& game);

int GetEquippedMechanicAffixCount(const Game& game, EquipMechanic mechanicName);

}  // namespace zuvazoved
