/*
 * Checks quick select, which plays the current event from stored preferences with a single
 * command. A stored option index is first resolved against the options and the gold at hand, then
 * ExecuteQuickSelect carries it out, with separate handling for shop, tavern and fights. The
 * button label is built from the same preferences, so the tests compare it with what the command
 * does. Most tests place a known event on the floor and read the result from the event index and
 * the footer.
 */
#include "core/quick_select.h"

#include <gtest/gtest.h>

#include "core/floors.h"
#include "core/item_shop.h"
#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct QuickSelect : testing::Test, TestGame {
    void SetUp() override { StartRunWithClass(game); }
};

TEST_F(QuickSelect, AStoredChoiceIsClampedAndFallsBackToAFreeOption) {
    const TowerEventData event{.Id = "evt_x", .Options = {{.Result = "nothing"}, {.Result = "gamble_80", .Cost = 80}}};
    // Only indices 0 and 1 exist, so 9 is clamped to 1, the gamble. With 100 gold its cost of 80
    // can be paid; with 10 it cannot, and the free option is taken.
    game.quickSelect.quickEventChoiceIndices["evt_x"] = 9;
    game.run.runGold = 100;
    EXPECT_EQ(TryResolveQuickEventOption(game, &event)->Result, "gamble_80");
    game.run.runGold = 10;
    EXPECT_EQ(TryResolveQuickEventOption(game, &event)->Result, "nothing");

    // Without a free option there is nothing to fall back on, and the resolver answers null.
    // Callers have to expect that.
    const TowerEventData paidOnly{.Id = "evt_x", .Options = {{.Result = "gamble_80", .Cost = 80}}};
    EXPECT_EQ(TryResolveQuickEventOption(game, &paidOnly), nullptr);
    StandOnEvent(game, "gamble_80", 80, "evt_x");
    // Drops the last option, so that only the paid one remains on the current event.
    game.run.floorEvents[0].Options.pop_back();
    ExecuteQuickSelect(game);
    EXPECT_EQ(game.shell.footerMessage, "当前事件没有可执行的快速选择。");
}

TEST_F(QuickSelect, ShopIndexTwoLeavesAndAnUnaffordableItemIsReported) {
    game.run.floorEvents[0] = CreateItemShopEvent();
    // For the shop the index means a stock entry, 0 or 1, and the one after them means leaving.
    game.quickSelect.quickEventChoiceIndices["evt_item_shop"] = 2;
    EXPECT_EQ(BuildQuickSelectButtonLabel(game, &game.run.floorEvents[0]), "快速选择（离开商店）");
    ExecuteQuickSelect(game);
    EXPECT_EQ(game.shell.footerMessage, "已按快选设置离开行商。");
    EXPECT_EQ(game.run.currentEventIndex, 1);

    game.run.floorEvents[1] = CreateItemShopEvent();
    game.quickSelect.quickEventChoiceIndices["evt_item_shop"] = 0;
    // The purchase fails for lack of gold, yet the shop is left all the same. Quick select must
    // not get stuck on an event it cannot pay for.
    game.run.runGold = 0;
    ExecuteQuickSelect(game);
    EXPECT_EQ(game.shell.footerMessage, "行商快选未购买：金币不足。");
    EXPECT_EQ(game.run.currentEventIndex, 2);
}

TEST_F(QuickSelect, LeavingOnTheCardOfAnAbsentMerchantStoresTheStockSize) {
    const TowerEventData& card = CreateItemShopEvent();
    // The position of "nothing" on the card is not what gets stored. It is translated to the stock
    // size, so it means leaving in the same way once a merchant with goods is there.
    const int leave =
        static_cast<int>(std::ranges::find(card.Options, "nothing", &TowerEventOption::Result) - card.Options.begin());
    ChooseQuickEventOption(game, card, leave);
    EXPECT_EQ(game.quickSelect.quickEventChoiceIndices.value_or("evt_item_shop", -1), ItemShopStockCount);
    EXPECT_EQ(game.shell.footerMessage, fmt::format("已更新【{}】的快选默认项。", card.Name));
}

TEST_F(QuickSelect, TheTavernRevivesFirstAndHiresWhatTheGoldAllows) {
    game.run.floorEvents[0] = CreateTavernEvent();
    game.quickSelect.quickMercenaryPreference = "best";
    game.character.hiredMercenaries = {{.name = "阿绿", .quality = "green", .alive = false}};
    // Reviving costs 50 and comes first. The 10 gold left pays for none of the offers, so the
    // message names only the revival.
    game.run.runGold = 60;
    EXPECT_EQ(BuildQuickSelectButtonLabel(game, &game.run.floorEvents[0]), "快速选择（自动招募）");
    ExecuteQuickSelect(game);
    EXPECT_EQ(game.run.runGold, 10);
    EXPECT_EQ(game.shell.footerMessage, "佣兵酒馆快选完成：复活 阿绿。");
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_EQ(game.run.currentTavernRecruits.size(), 3u) << "unhired offers stay";
}

TEST_F(QuickSelect, TheBestOfferIsTheRarestThenTheHighestAffordableOne) {
    game.run.currentTavernRecruits = {{.quality = "blue", .cost = 10, .level = 2},
                                      {.quality = "purple", .cost = 999, .level = 9},
                                      {.quality = "blue", .cost = 10, .level = 5},
                                      {.quality = "blue", .cost = 10, .level = 5}};
    game.run.runGold = 50;
    // The purple offer is rarer but costs 999 against 50 gold. Among the blue ones level 5 beats
    // level 2, and of the two equal offers the earlier index wins.
    EXPECT_EQ(FindBestQuickRecruitIndex(game), 2);
    // Every offer costs something, so -1 reports that none can be hired.
    game.run.runGold = 0;
    EXPECT_EQ(FindBestQuickRecruitIndex(game), -1);
}

TEST_F(QuickSelect, FightsAreFoughtToTheEndAndLabelsNameTheChoice) {
    StandOnEvent(game, "fight_normal");
    EXPECT_EQ(BuildQuickSelectButtonLabel(game, &game.run.floorEvents[0]), "快速选择（快速战斗）");
    ExecuteQuickSelect(game);
    // The fight is over but not settled: the page stays on the battle until the victory or defeat
    // is dealt with by a further command.
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Combat);
    EXPECT_TRUE(game.battle.combatEnded);

    const TowerEventData dice{.Id = "evt_y", .Options = {{.Text = "🎲 全押！", .Result = "casino_allin"}}};
    // The label drops the leading symbol of the option's text.
    EXPECT_EQ(BuildQuickSelectButtonLabel(game, &dice), "快速选择（全押！）");
    // No event means that the floor is finished, so the button offers the next one.
    EXPECT_EQ(BuildQuickSelectButtonLabel(game, nullptr), "快速选择（进入下一层）");
}

TEST_F(QuickSelect, ABountyIsPaidButNotFoughtAutomatically) {
    // Covers the cost of 30, so the battle starts. It must then be left undecided for the player.
    game.run.runGold = 100;
    StandOnEvent(game, "bounty_elite", 30);
    ExecuteQuickSelect(game);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Combat);
    EXPECT_FALSE(game.battle.combatEnded);
}

TEST_F(QuickSelect, PreferencesNormaliseExactly) {
    // The comparison is case-sensitive. "SKIP" is not a known value and becomes the default "buy",
    // while "skip" is kept.
    EXPECT_EQ(NormalizeQuickShopPreference("SKIP").Text(), "buy");
    EXPECT_EQ(NormalizeQuickShopPreference("skip").Text(), "skip");
    EXPECT_EQ(NormalizeQuickEquipPreference("").Text(), "ask");
    EXPECT_EQ(NormalizeQuickMercenaryPreference("best").Text(), "best");
    EXPECT_EQ(QuickEquipSettingOptions()[2].Label, "自动丢弃");
}

}  // namespace
}  // namespace zuvazoved::test
