#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/equipment.h"

// The texts that describe a piece of equipment and compare a new piece with the worn one.
namespace zuvazoved::ui {

inline constexpr std::string_view EquipAffixMarker = "── 词条 ──";

/// "生命", "攻击" and so on; an unknown key is shown as itself.
std::string_view GetEquipStatDisplayName(std::string_view statKey);

/// Level and set, base lines, affixes and enhancement, one a line.
std::string BuildEquipDescNoName(const EquipItem& equip);

struct EquipDescription {
    std::string baseDesc;
    std::string affixDesc;  ///< From the affix marker on; empty when the piece has no affixes.
};

/// Splits at the first affix marker.
EquipDescription SplitEquipAffixDescription(std::string_view fullDesc);

/// A piece that is not worn is introduced as one that can be.
EquipDescription BuildEquipCardDescription(const EquipItem& displayItem, bool hasEquip);

/// "属性变化: " and the stats and mechanics that wearing `drop` instead of `current` gains or loses. The stats are
/// what each piece gives when worn, base lines and enhancement included. `current` is null for an empty slot.
std::string BuildPendingEquipmentDiffText(const EquipItem& drop, const EquipItem* current);

/// The names of the mechanic affixes, in affix order, each once.
std::vector<std::string> BuildEquipMechanicNameSet(const EquipItem* item);

}  // namespace zuvazoved::ui
