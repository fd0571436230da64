/*
 * Checks the permanent upgrades bought with talent points between runs: growth levels and talent
 * enhancements. The tests set points and levels directly in the meta state, call the commands, and
 * read the outcome from the remaining points and the footer message. Both kinds of upgrade follow
 * the same round trip, in which a purchase takes points and a reset gives them back.
 */
#include "core/growth.h"

#include <gtest/gtest.h>

#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Growth : testing::Test, TestGame {};

TEST_F(Growth, LevelsCostTheBaseTimesATriangleNumber) {
    // The second argument is the level already held. The base of 25 is multiplied by 1, 3, 6, 10
    // and 15, so going from level 2 to 3 costs 25 * 6 = 150.
    const int pityCosts[] = {25, 75, 150, 250, 375};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(GetGrowthCost(25, level), pityCosts[level]);
    }
    int all = 0;
    for (int level = 0; level < 20; ++level) {
        all += GetGrowthCost(2, level);
    }
    // The first twenty triangle numbers add up to 1540, and the base of 2 doubles that.
    EXPECT_EQ(all, 3080);
    EXPECT_EQ(GetGrowthCost(INT32_MAX, INT32_MAX), INT32_MAX / 2 + 1) << "saturates instead of overflowing";
}

TEST_F(Growth, AnExactPurchaseLeavesNothingAndAResetReturnsItAll) {
    game.meta.metaTalentPoints = 25;
    UpgradeGrowth(game, "g_pity");
    EXPECT_EQ(game.meta.metaTalentPoints, 0);
    EXPECT_EQ(game.meta.metaGrowthLevels["g_pity"], 1);
    EXPECT_TRUE(game.shell.footerMessage.ends_with("】到 Lv.1。")) << game.shell.footerMessage;

    // The second level would cost 75 and no points are left, so this one is refused.
    UpgradeGrowth(game, "g_pity");
    EXPECT_TRUE(game.shell.footerMessage.starts_with("天赋点不足，无法升级【"));

    // The render count shows that the command returned without even redrawing, which a look at the
    // points alone would not reveal.
    const int renders = host.renders;
    UpgradeGrowth(game, "g_unknown");
    EXPECT_EQ(host.renders, renders) << "an unknown row does nothing at all";

    ResetAllGrowthLevels(game);
    EXPECT_EQ(game.meta.metaTalentPoints, 25);
    EXPECT_EQ(game.shell.footerMessage, "已重置全部强化，返还 25 天赋点。");
    ResetAllGrowthLevels(game);
    EXPECT_EQ(game.shell.footerMessage, "当前没有可重置的强化等级。");
}

TEST_F(Growth, LevelsBeyondTheCapAreClearedButNotRefunded) {
    // Five levels above the cap, as a stored state might hold. The refund adds up the prices of
    // levels 1 to 20 only.
    game.meta.metaGrowthLevels["g_hp"] = 25;
    const GrowthEntry* hp = FindGrowthEntry("g_hp");
    ASSERT_EQ(hp->MaxLevel, 20);
    int paid = 0;
    for (int level = 0; level < 20; ++level) {
        paid += GetGrowthCost(hp->BaseCost, level);
    }
    EXPECT_EQ(GetTotalGrowthRefund(game), paid);
    UpgradeGrowth(game, "g_hp");
    EXPECT_EQ(game.shell.footerMessage, fmt::format("【{}】已达强化上限。", hp->Name));
}

TEST_F(Growth, EnhancingAHiddenTalentTwiceCosts420AndDoublesIt) {
    const TalentOption& hidden = HiddenTalents().front();
    game.meta.metaTalentPoints = 420;
    EnhanceTalent(game, hidden);
    // The first level costs 105 and the second 315, three times as much, which uses up the 420
    // exactly.
    EXPECT_EQ(game.meta.metaTalentPoints, 315);
    EnhanceTalent(game, hidden);
    EXPECT_EQ(game.meta.metaTalentPoints, 0);
    EXPECT_TRUE(game.shell.footerMessage.ends_with("效果倍率提升到 x2.0。")) << game.shell.footerMessage;
    // A cost of 0 stands for "nothing left to buy" here, not for a free level.
    EXPECT_EQ(GetTalentEnhanceCost(game, hidden), 0);
    EnhanceTalent(game, hidden);
    EXPECT_EQ(game.shell.footerMessage, fmt::format("【{}】已满级。", hidden.Name));

    ResetAllTalentEnhances(game);
    EXPECT_EQ(game.meta.metaTalentPoints, 420);
}

TEST_F(Growth, RanksAndEntriesFollowTheRarities) {
    // Indexed by the rarity's own index, so the order has to match TalentRarity. No talent is
    // enhanced yet, so these are first-level prices.
    const int costs[] = {5, 15, 30, 50, 75, 105};
    for (const TalentRarity rarity : TalentRarity::All()) {
        const std::vector<TalentOption> entries = GetTalentEnhanceEntries(rarity.Text());
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(GetTalentEnhanceCost(game, entries.front()), costs[rarity.Index()]);
    }
    EXPECT_EQ(GetTalentRarityRank("其他"), 1);
    EXPECT_EQ(GetTalentEnhanceEntries("").size(), HiddenTalents().size() + NormalTalentPool().size());
}

TEST_F(Growth, HardcoreRefusesEveryPurchaseAndReset) {
    game.shell.currentRunHardcoreMode = true;
    // Enough points for either purchase, so the refusals can only come from the mode.
    game.meta.metaTalentPoints = 1000;
    UpgradeGrowth(game, "g_hp");
    EXPECT_EQ(game.shell.footerMessage, "硬核模式不使用局外永久强化。");
    ResetAllGrowthLevels(game);
    EXPECT_EQ(game.shell.footerMessage, "硬核模式不使用局外永久强化。");
    EnhanceTalent(game, HiddenTalents().front());
    EXPECT_EQ(game.shell.footerMessage, "硬核模式不使用天赋强化。");
    ResetAllTalentEnhances(game);
    EXPECT_EQ(game.shell.footerMessage, "硬核模式不使用天赋强化。");
    EXPECT_EQ(game.meta.metaTalentPoints, 1000);
}

TEST_F(Growth, AFailedMetaWriteIsReported) {
    game.meta.metaTalentPoints = 100;
    // The purchase writes the meta file at once, and the error has to win over the usual success
    // message in the footer.
    files.FailWrites("meta");
    UpgradeGrowth(game, "g_hp");
    EXPECT_TRUE(game.shell.footerMessage.starts_with("存档失败：")) << game.shell.footerMessage;
}

}  // namespace
}  // namespace zuvazoved::test
