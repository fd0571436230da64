#pragma once

#include <string_view>
#include <vector>

#include "base/color.h"
#include "content/ids.h"

namespace zuvazoved {

struct ItemDrop {
    ItemId Name{};
    int Weight = 0;
};

/// Every consumable with its relative chance to drop after a battle, in the order of `ItemId`.
const std::vector<ItemDrop>& ItemDropTable();

/// A name that is no consumable's gets a plain bag icon, a general description and grey.
std::string_view GetItemIcon(std::string_view itemName);
std::string_view GetBagItemDescription(std::string_view itemName);
Color GetItemRarityColor(std::string_view itemName);

}  // namespace zuvazoved
