#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"

namespace zuvazoved {

/// The row of one consumable in the bag and in a battle's item list.
struct CombatItem {
    std::string_view Icon{};
    ItemId Name{};
    std::string CountText{};
};

int GetCombatItemCount(const Game& game, ItemId item);
int GetTotalItemCount(const Game& game);

/// Both keep `runBagCount` up to date. No count falls below 0.
void AddBagItem(Game& game, ItemId item, int amount = 1);
void RemoveBagItem(Game& game, ItemId item);

/// Every consumable, also those that the bag lacks.
std::vector<CombatItem> BuildAllConsumableItems(const Game& game);

/// Before any discount.
int GetItemShopPrice(ItemId item);

bool CanUseItemInCombat(ItemId item);
bool CanUseItemOutOfCombat(ItemId item);

/// Heals the player only, and no talent changes the amount. A refused use changes nothing.
bool UseItemOutOfCombat(Game& game, ItemId item);
std::string GetBagItemUnavailableMessage(const Game& game, ItemId item);

}  // namespace zuvazoved
