#pragma once

#include <string_view>

#include "rules/character/equipment_tables.h"
#include "state/game.h"

namespace zuvazoved {

/// 1 for white up to 5 for orange; 0 for any other text.
int GetEquipRarityRank(std::string_view rarity);

/// Stops at orange. No rarity counts as white.
Quality UpgradeEquipRarity(Quality rarity, int steps);
Quality GetNextEquipRarity(std::string_view rarity);

Quality RollEquipRarity(Game& game, int floor);
Quality AdjustEquipRarityByTalents(Game& game, Quality rarity);

/// Draws a value of the template. HP, attack, magic attack and defence grow with the floor.
int RollEquipStatValue(Game& game, const EquipStatTemplate& line, int floor);

/// A piece with the run's next id. It is not in the inventory yet.
EquipItem CreatePrototypeEquip(Game& game, EquipSlot slot, Quality rarity, int floor);

/// A piece for a random slot. Without a preferred rarity, the floor and the talents decide it.
EquipItem CreateRandomEventEquipment(Game& game, Quality preferredRarity = {});

/// The number of an id such as "eq_12"; 0 for any other text.
int ParseEquipNumericId(std::string_view equipId);

}  // namespace zuvazoved
