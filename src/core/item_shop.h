#pragma once

#include <string>

#include "state/game.h"

// The wandering merchant: two different consumables, each sold once, at the bag's prices less the magnet
// talent's discount. The stock lasts as long as the event.
namespace zuvazoved {

inline constexpr int ItemShopStockCount = 2;

/// Stocks the shop unless it holds a stock already.
void EnsureItemShopStock(Game& game);

int GetDiscountedItemShopPrice(const Game& game, ItemId item);
bool HasAffordableItemShopPurchase(const Game& game);

/// The buy button. An index outside the stock or sold out already does nothing.
void BuyItemFromShop(Game& game, int index);

/// The purchase alone, without footer, save or redraw. The error tells why it was refused.
struct ShopPurchase {
    ItemId item;
    int price = 0;
    std::string error;

    explicit operator bool() const { return error.empty(); }
};
ShopPurchase TryPurchaseShopItem(Game& game, int index);

/// Closes the shop and leaves the event; saves and redraws.
void CloseItemShopAndAdvance(Game& game, const std::string& message);
void LeaveItemShop(Game& game);

bool IsItemShopBrowsingCurrentEvent(const Game& game);

}  // namespace zuvazoved
