/*
 * Keeps the consumables as counts under the item's text, next to a cached total in `runBagCount`
 * that must follow each change. Adding and removing recount the whole bag, while use outside
 * battle lowers the item and the total by one each. Shop prices and the rules for use outside
 * battle are fixed here by item name.
 */
#include "rules/character/bag.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/saturating.h"
#include "content/items.h"

namespace zuvazoved {
namespace {

struct ShopPrice {
    ItemId item;
    int price = 0;
};

constexpr ShopPrice ShopPrices[] = {
    {"恢复药水", 25}, {"护盾卷轴", 40}, {"能量药剂", 30}, {"群疗卷轴", 65},
    {"净化药水", 30}, {"时停沙漏", 75}, {"爆裂弹", 45},   {"狂暴药剂", 55},
};
// Charged for an item that has no row in the table above.
constexpr int DefaultShopPrice = 25;

void RecountBag(Game& game) {
    game.character.runBagCount = GetTotalItemCount(game);
}

bool IsHealthFull(const Game& game) {
    return game.character.playerHp >= game.character.playerMaxHp;
}

void HealPlayerByShare(Game& game, float share) {
    CharacterState& character = game.character;
    // Capped at the maximum: with 150 of 200 health, a share of 0.4 adds 80 and ends at 200.
    character.playerHp =
        Min(character.playerMaxHp, character.playerHp + CombatNumber::Scale(character.playerMaxHp, share));
}

}  // namespace

int GetCombatItemCount(const Game& game, ItemId item) {
    return item ? game.character.combatItemCounts.value_or(item.Text(), 0) : 0;
}

int GetTotalItemCount(const Game& game) {
    int total = 0;
    for (const auto& [name, count] : game.character.combatItemCounts) {
        Increase(total, std::max(0, count));
    }
    return total;
}

void AddBagItem(Game& game, ItemId item, int amount) {
    if (!item || amount <= 0) {
        return;
    }
    int& count = game.character.combatItemCounts[item.Text()];
    // A negative count is lifted to 0 first, so the full amount arrives.
    count = SaturatingAdd(std::max(0, count), amount);
    RecountBag(game);
}

void RemoveBagItem(Game& game, ItemId item) {
    // An entry that reaches 0 stays in the map, and an item without an entry does not get one.
    if (int* count = item ? game.character.combatItemCounts.find(item.Text()) : nullptr) {
        *count = std::max(0, *count - 1);
    }
    RecountBag(game);
}

std::vector<CombatItem> BuildAllConsumableItems(const Game& game) {
    std::vector<CombatItem> items;
    for (const ItemId item : ItemId::All()) {
        items.push_back({GetItemIcon(item.Text()), item, fmt::format("x{}", GetCombatItemCount(game, item))});
    }
    return items;
}

int GetItemShopPrice(ItemId item) {
    const ShopPrice* found = FindBy(ShopPrices, &ShopPrice::item, item);
    return found ? found->price : DefaultShopPrice;
}

bool CanUseItemInCombat(ItemId item) {
    return static_cast<bool>(item);
}

bool CanUseItemOutOfCombat(ItemId item) {
    return item == "恢复药水" || item == "群疗卷轴";
}

bool UseItemOutOfCombat(Game& game, ItemId item) {
    // Also guarantees that the entry looked up further down exists, since a missing one counts as
    // 0.
    if (GetCombatItemCount(game, item) <= 0) {
        return false;
    }
    if (item == "恢复药水") {
        // Refused before anything is spent, so the potion is kept.
        if (IsHealthFull(game)) {
            return false;
        }
        HealPlayerByShare(game, 0.4f);
    } else if (item == "群疗卷轴") {
        // Spent even at full health.
        HealPlayerByShare(game, 0.2f);
    } else {
        return false;
    }
    CharacterState& character = game.character;
    // Dereferenced without a null check, which relies on the count test at the top. Every refusal
    // has returned by now.
    int& count = *character.combatItemCounts.find(item.Text());
    count = std::max(0, count - 1);
    character.runBagCount = std::max(0, character.runBagCount - 1);
    return true;
}

std::string GetBagItemUnavailableMessage(const Game& game, ItemId item) {
    // Needs the same condition as the refusal in `UseItemOutOfCombat`, or the message would name
    // the wrong reason.
    if (item == "恢复药水" && IsHealthFull(game)) {
        return fmt::format("生命已满，暂时不需要使用【{}】。", item);
    }
    return fmt::format("道具【{}】当前无法使用。", item);
}

}  // namespace zuvazoved
