#pragma once

#include <string_view>

#include "base/color.h"

namespace zuvazoved {

/// An unknown slot is named by its id: the result then views the argument.
std::string_view GetEquipSlotName(std::string_view slot);

/// Empty for an unknown slot.
std::string_view GetEquipSlotIcon(std::string_view slot);

/// "白色" for an unknown rarity.
std::string_view GetEquipRarityName(std::string_view rarity);

/// The main text colour for an unknown rarity.
Color GetEquipRarityColor(std::string_view rarity);

}  // namespace zuvazoved
