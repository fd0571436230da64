/*
 * Checks the travelling merchant: how the stock is drawn, what discounts do to prices, and when
 * buying or leaving moves the run on. The fixture makes the first event of the floor a shop, and
 * each test then works on the stock kept in the run state. BuyItemFromShop is the player's command
 * with its footer message, while TryPurchaseShopItem returns the reason for a refusal.
 */
#include "core/item_shop.h"

#include <gtest/gtest.h>

#include "rules/character/bag.h"
#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct ItemShop : testing::Test, TestGame {
    void SetUp() override {
        StartRunWithClass(game);
        game.run.floorEvents[0] = CreateItemShopEvent();
        game.run.currentEventIndex = 0;
    }

    int PriceOf(int index) { return GetDiscountedItemShopPrice(game, game.run.currentItemShopItems[index]); }
};

TEST_F(ItemShop, StocksTwoDifferentItemsOncePerEvent) {
    EnsureItemShopStock(game);
    const std::vector<ItemId> stock = game.run.currentItemShopItems;
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_NE(stock[0], stock[1]);
    // Feeds the random source with fresh draws. If the second call rolled again it would use them,
    // so an unchanged list shows that the stock is kept.
    random.integers = {0, 0, 0, 0, 0, 0, 0};
    EnsureItemShopStock(game);
    EXPECT_EQ(game.run.currentItemShopItems, stock);
}

TEST_F(ItemShop, TheMagnetDiscountIsExact) {
    const ItemId item = ItemId::All()[1];
    const int price = GetItemShopPrice(item);
    GiveTalent(game, "item_magnet");
    // Multiplying before dividing keeps this in whole numbers: a price of 45 gives 315 / 10 = 31.
    EXPECT_EQ(GetDiscountedItemShopPrice(game, item), price * 7 / 10);
    game.meta.metaTalentEnhanceLevels.clear();
    // Two enhancement levels double the talent's effect, so 30 percent off becomes 60 and four
    // tenths of the price remain.
    game.meta.metaTalentEnhanceLevels[game.character.selectedTalents.back().Id] = 2;
    EXPECT_EQ(GetDiscountedItemShopPrice(game, item), price * 4 / 10);
}

TEST_F(ItemShop, TheShopClosesWhenNothingAffordableIsLeft) {
    EnsureItemShopStock(game);
    // Exactly the price of the first item. Nothing is left for the second, so the purchase also
    // closes the shop, clears the stock and moves to the next event.
    game.run.runGold = PriceOf(0);
    BuyItemFromShop(game, 0);
    EXPECT_EQ(game.run.runGold, 0);
    EXPECT_FALSE(game.run.itemShopOpen);
    EXPECT_TRUE(game.run.currentItemShopItems.empty());
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_TRUE(game.shell.footerMessage.ends_with(" 金。没有可继续购买的商品，已自动离开行商。"));
}

TEST_F(ItemShop, ASoldEntryStaysListedAndCannotBeBoughtAgain) {
    EnsureItemShopStock(game);
    // Plenty of gold, so the shop stays open after the first purchase and the sold entry can be
    // tried again. Entries keep their indices, which is why index 1 still means the second item
    // below.
    game.run.runGold = 1000;
    BuyItemFromShop(game, 0);
    EXPECT_EQ(game.run.currentEventIndex, 0);
    const int gold = game.run.runGold;
    BuyItemFromShop(game, 0);
    EXPECT_EQ(game.run.runGold, gold);

    const ShopPurchase sold = TryPurchaseShopItem(game, 0);
    EXPECT_EQ(sold.error, "商品已售罄。");
    EXPECT_EQ(TryPurchaseShopItem(game, 5).error, "索引超出范围。");
    game.run.runGold = 0;
    EXPECT_EQ(TryPurchaseShopItem(game, 1).error, "金币不足。");
}

TEST_F(ItemShop, NotEnoughGoldIsRefused) {
    EnsureItemShopStock(game);
    game.run.runGold = 0;
    BuyItemFromShop(game, 1);
    EXPECT_EQ(game.shell.footerMessage, fmt::format("金币不足，无法购买【{}】。", game.run.currentItemShopItems[1]));
}

TEST_F(ItemShop, LeavingTheLastEventMovesToTheNextFloor) {
    // With the shop as the last event there is no next one on this floor, so leaving has to lead
    // from floor 1 to floor 2.
    game.run.currentEventIndex = Count(game.run.floorEvents) - 1;
    game.run.floorEvents.back() = CreateItemShopEvent();
    game.run.itemShopOpen = true;
    EXPECT_TRUE(IsItemShopBrowsingCurrentEvent(game));
    LeaveItemShop(game);
    EXPECT_EQ(game.run.runFloor, 2);
    EXPECT_FALSE(IsItemShopBrowsingCurrentEvent(game));
}

}  // namespace
}  // namespace zuvazoved::test
