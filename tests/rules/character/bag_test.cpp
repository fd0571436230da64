/*
 * Checks the item bag: healing outside battle, the messages for items that cannot be used,
 * counting, shop rows and prices. The counts per item are the source of truth, and runBagCount is
 * a stored total that has to be brought in line after each change.
 */
#include "rules/character/bag.h"

#include <gtest/gtest.h>

#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Bag : testing::Test, TestGame {
    // Recounts the total as well, so that a test starts with the two in agreement.
    void Have(ItemId item, int count) {
        game.character.combatItemCounts[item.Text()] = count;
        game.character.runBagCount = GetTotalItemCount(game);
    }
    void Health(int hp, int maxHp) {
        game.character.playerHp = hp;
        game.character.playerMaxHp = maxHp;
    }
};

TEST_F(Bag, HealingOutsideBattle) {
    // 恢复药水 heals 40 % of the maximum, rounded down: 40 % of 9 is 3.6, so 1 becomes 4. It is
    // refused at full health, while 群疗卷轴 is used up even then.
    const struct {
        ItemId item;
        int hp;
        int maxHp;
        bool used;
        int healedTo;
    } cases[] = {
        {"恢复药水", 100, 1000, true, 500}, {"恢复药水", 900, 1000, true, 1000}, {"恢复药水", 1000, 1000, false, 1000},
        {"恢复药水", 1, 9, true, 4},        {"群疗卷轴", 995, 1000, true, 1000}, {"群疗卷轴", 1000, 1000, true, 1000},
        {"爆裂弹", 10, 1000, false, 10},
    };
    for (const auto& [item, hp, maxHp, used, healedTo] : cases) {
        Have(item, 2);
        Health(hp, maxHp);
        EXPECT_EQ(UseItemOutOfCombat(game, item), used) << item << " at " << hp;
        EXPECT_EQ(game.character.playerHp, healedTo) << item << " at " << hp;
        EXPECT_EQ(GetCombatItemCount(game, item), used ? 1 : 2) << item;
        EXPECT_EQ(game.character.runBagCount, used ? 1 : 2) << item;
        // A leftover item would be counted in the bag total of the next case.
        game.character.combatItemCounts.clear();
    }
}

TEST_F(Bag, WithoutTheItemNothingIsUsed) {
    Health(1, 1000);
    EXPECT_FALSE(UseItemOutOfCombat(game, "恢复药水"));
    EXPECT_EQ(GetBagItemUnavailableMessage(game, "恢复药水"), "道具【恢复药水】当前无法使用。");
    Health(1000, 1000);
    // At full health the message gives that as the reason, even though the bag holds no such item.
    EXPECT_EQ(GetBagItemUnavailableMessage(game, "恢复药水"), "生命已满，暂时不需要使用【恢复药水】。");
    EXPECT_EQ(GetBagItemUnavailableMessage(game, "爆裂弹"), "道具【爆裂弹】当前无法使用。");
}

TEST_F(Bag, CountsNeverGoBelowZeroAndTheTotalIgnoresNegatives) {
    game.character.combatItemCounts["净化药水"] = -4;
    game.character.combatItemCounts["爆裂弹"] = 3;
    game.character.runBagCount = 0;  // behind: adding recounts it
    EXPECT_EQ(GetTotalItemCount(game), 3);
    AddBagItem(game, "净化药水", 2);
    // The stored -4 counts as 0 before the addition, so the result is 2 and not -2.
    EXPECT_EQ(GetCombatItemCount(game, "净化药水"), 2);
    EXPECT_EQ(game.character.runBagCount, 5);
    RemoveBagItem(game, "时停沙漏");
    EXPECT_EQ(GetCombatItemCount(game, "时停沙漏"), 0);
    AddBagItem(game, "爆裂弹", INT32_MAX);
    EXPECT_EQ(GetCombatItemCount(game, "爆裂弹"), INT32_MAX);
    // The total saturates on its own account: the other 2 items would push it past the limit.
    EXPECT_EQ(game.character.runBagCount, INT32_MAX);
}

TEST_F(Bag, RowsAndPrices) {
    Have("群疗卷轴", 3);
    const std::vector<CombatItem> rows = BuildAllConsumableItems(game);
    // Every consumable has its row in a fixed order, whether or not the bag holds it; those not
    // held show x0.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].Name, ItemId("恢复药水"));
    EXPECT_EQ(rows[0].CountText, "x0");
    EXPECT_EQ(rows[6].Name, ItemId("群疗卷轴"));
    EXPECT_EQ(rows[6].CountText, "x3");
    EXPECT_EQ(GetItemShopPrice("时停沙漏"), 75);
    // A default-constructed id still has a price.
    EXPECT_EQ(GetItemShopPrice({}), 25);
    EXPECT_TRUE(CanUseItemInCombat("爆裂弹"));
    EXPECT_FALSE(CanUseItemOutOfCombat("爆裂弹"));
    EXPECT_TRUE(CanUseItemOutOfCombat("群疗卷轴"));
}

}  // namespace
}  // namespace zuvazoved::test
