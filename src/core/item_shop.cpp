/*
 * Stocks the merchant's shop, prices its goods and sells them. The stock is a list of items plus a
 * set of sold positions in the run state; a sold item stays in the list, so positions keep their
 * meaning until the shop closes. BuyItemFromShop and TryPurchaseShopItem make the same checks and
 * share Sell, but only the former reports, saves, redraws and leaves the shop by itself.
 * CloseItemShopAndAdvance empties both, which is what lets EnsureItemShopStock fill the next shop.
 */
#include "core/item_shop.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/floors.h"
#include "core/save/run_save.h"
#include "rules/character/bag.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

bool IsInStock(const Game& game, int index) {
    return IsValidIndex(game.run.currentItemShopItems, index);
}

// Checks nothing itself: the caller must have made sure that the index is in stock, not sold out,
// and that the gold covers the price.
void Sell(Game& game, int index, int price) {
    game.run.runGold -= price;
    AddBagItem(game, game.run.currentItemShopItems[index]);
    game.run.itemShopSoldOut.insert(index);
}

}  // namespace

void EnsureItemShopStock(Game& game) {
    RunState& run = game.run;
    // Sold items still count here, so a shop that is sold out does not fill up again.
    if (!run.currentItemShopItems.empty()) {
        return;
    }
    std::vector<ItemId> items;
    for (const CombatItem& item : BuildAllConsumableItems(game)) {
        items.push_back(item.Name);
    }
    game.random.Shuffle(items);
    // Taking the front of a shuffled list picks no entry twice. The minimum keeps the range valid
    // when there are fewer consumables than places.
    const int stocked = std::min(ItemShopStockCount, Count(items));
    run.currentItemShopItems.assign(items.begin(), items.begin() + stocked);
    run.itemShopSoldOut.clear();
}

int GetDiscountedItemShopPrice(const Game& game, ItemId item) {
    const int price = GetItemShopPrice(item);
    if (!HasSelectedTalentPassive(game, "item_magnet")) {
        return price;
    }
    const float discount = 0.3f * GetSelectedTalentBoostByPassive(game, "item_magnet");
    // A boost of 1 gives a discount of 0.3 and a factor of 0.7, so 20 gold becomes 14. A negative
    // discount leaves the price alone, and one above 1 counts as 1; the price then still stays at
    // 1 gold.
    const float factor = discount < 0 ? 1.0f : 1.0f - std::min(discount, 1.0f);
    // A decimal product: at the highest enhancement 25 gold costs 10, where the float product would give 9.
    return std::max(1, CombatNumber::Scale(price, factor).ToInt32Clamped());
}

bool HasAffordableItemShopPurchase(const Game& game) {
    const RunState& run = game.run;
    for (int index = 0; index < Count(run.currentItemShopItems); ++index) {
        if (!run.itemShopSoldOut.contains(index) &&
            GetDiscountedItemShopPrice(game, run.currentItemShopItems[index]) <= run.runGold) {
            return true;
        }
    }
    return false;
}

void BuyItemFromShop(Game& game, int index) {
    if (!IsInStock(game, index) || game.run.itemShopSoldOut.contains(index)) {
        return;
    }
    const ItemId item = game.run.currentItemShopItems[index];
    const int price = GetDiscountedItemShopPrice(game, item);
    if (game.run.runGold < price) {
        game.shell.footerMessage = fmt::format("金币不足，无法购买【{}】。", item);
        game.host.Render();
        return;
    }
    Sell(game, index, price);
    const std::string bought = fmt::format("已购买【{}】x1，花费 {}", item, price);
    // Asked after the sale, with the gold that is left. With 30 gold and two items at 20 each, the
    // first purchase leaves 10 and the shop closes. The closing call saves and redraws itself,
    // hence the early return.
    if (!HasAffordableItemShopPurchase(game)) {
        CloseItemShopAndAdvance(game, bought + " 金。没有可继续购买的商品，已自动离开行商。");
        return;
    }
    game.shell.footerMessage = bought + " 金。";
    SaveRunStateToDisk(game, false);
    game.host.Render();
}

ShopPurchase TryPurchaseShopItem(Game& game, int index) {
    if (!IsInStock(game, index)) {
        return {.error = "索引超出范围。"};
    }
    if (game.run.itemShopSoldOut.contains(index)) {
        return {.error = "商品已售罄。"};
    }
    ShopPurchase purchase{.item = game.run.currentItemShopItems[index]};
    // Item and price are filled in before the gold check, so a refusal for lack of gold still
    // tells the caller both.
    purchase.price = GetDiscountedItemShopPrice(game, purchase.item);
    if (game.run.runGold < purchase.price) {
        purchase.error = "金币不足。";
        return purchase;
    }
    Sell(game, index, purchase.price);
    return purchase;
}

void CloseItemShopAndAdvance(Game& game, const std::string& message) {
    RunState& run = game.run;
    run.itemShopOpen = false;
    run.currentItemShopItems.clear();
    run.itemShopSoldOut.clear();
    // Set before the advance, because AdvanceToNextEvent may store the footer as the text of a
    // result card. The save comes after it, so that the file records the position after the shop.
    game.shell.footerMessage = message;
    AdvanceToNextEvent(game);
    SaveRunStateToDisk(game, false);
    game.host.Render();
}

void LeaveItemShop(Game& game) {
    CloseItemShopAndAdvance(game, "离开行商，继续探索。");
}

bool IsItemShopBrowsingCurrentEvent(const Game& game) {
    return game.run.itemShopOpen && IsItemShopEvent(GetCurrentTowerEvent(game));
}

}  // namespace zuvazoved
