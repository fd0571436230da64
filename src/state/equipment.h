#pragma once

#include <string>
#include <vector>

namespace zuvazoved {

struct EquipStatLine {
    std::string statKey;
    std::string displayName;
    int value = 0;

    bool operator==(const EquipStatLine&) const = default;
};

/// A stat affix, or a mechanic affix, which rules know by its display name.
struct EquipAffixLine {
    bool isMechanic = false;
    std::string statKey;
    std::string displayName;
    int value = 0;
    std::string description;

    static EquipAffixLine Stat(std::string_view key, std::string_view name, int amount) {
        return {.statKey = std::string(key), .displayName = std::string(name), .value = amount};
    }
    static EquipAffixLine Mechanic(std::string_view name, std::string_view effect) {
        return {.isMechanic = true, .displayName = std::string(name), .description = std::string(effect)};
    }

    bool operator==(const EquipAffixLine&) const = default;
};

/// A piece of equipment. Its slot and rarity are texts, because a save may hold ones that no table knows.
struct EquipItem {
    std::string id;
    std::string slot;
    std::string rarity;
    std::string icon;
    std::string name;
    int level = 1;
    int enhanceLevel = 0;
    std::string setId;  ///< The set's full label; empty when the piece belongs to none.
    std::vector<EquipStatLine> baseStats;
    std::vector<EquipAffixLine> affixes;

    bool operator==(const EquipItem&) const = default;
};

}  // namespace zuvazoved
