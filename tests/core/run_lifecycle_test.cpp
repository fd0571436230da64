/*
 * Drives a run from its start through settlement and checks what is paid, recorded, deleted and
 * shown. A normal settlement pays talent points by floor and opens the result page, where an ad
 * can double the pay; a hardcore one only records. The in-memory files and the host of the fixture
 * show what was written and which ad was asked for.
 */
#include "core/run_lifecycle.h"

#include <gtest/gtest.h>

#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct RunLifecycle : testing::Test, TestGame {};

TEST_F(RunLifecycle, TalentPointsGrowByGroupsOfFiveFloors) {
    // Floors 1 to 5 pay 1 point each, 6 to 10 pay 2, 11 to 15 pay 3, and so on: floor 11 gives 5 +
    // 10 + 3 = 18. Floors below 1 pay as floor 1.
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {5, 5}, {6, 7}, {10, 15}, {11, 18}, {20, 50}};
    for (const auto& [floor, gain] : cases) {
        EXPECT_EQ(CalculateReincarnationTalentPointGain(floor), gain) << floor;
    }
    // The sum for such a floor does not fit an int, so it stops at the largest one.
    EXPECT_EQ(CalculateReincarnationTalentPointGain(INT32_MAX), INT32_MAX);
}

TEST_F(RunLifecycle, ANormalSettlementPaysAndShowsTheResult) {
    // The same floor as this run reaches, so that the best class is decided by a tie.
    game.meta.metaBestFloor = 6;
    game.meta.metaBestClassIndex = 4;
    game.meta.metaHardcoreTotalRuns = 3;
    StartRunWithClass(game, 1);
    game.run.runFloor = 6;
    PerformReincarnation(game);

    EXPECT_EQ(game.meta.metaTalentPoints, 7);
    EXPECT_EQ(game.meta.metaTotalRuns, 1);
    EXPECT_EQ(game.meta.metaBestClassIndex, 4) << "an equal floor keeps the earlier best class";
    EXPECT_EQ(game.meta.metaHardcoreTotalRuns, 3);
    EXPECT_EQ(game.shell.reincarnateResultTalentPointGain, 7);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::ReincarnateResult);
    EXPECT_EQ(game.shell.footerMessage, "转生完成：本轮到达第 6 层，获得 +7 天赋点，当前累计 7 点。");
    EXPECT_FALSE(game.character.HasClass());
    EXPECT_FALSE(files.Exists("zuvazoved_run_save.json"));
    EXPECT_EQ(host.floorsRecorded, 1);
}

TEST_F(RunLifecycle, AHardcoreSettlementRecordsButPaysNothing) {
    StartNewAdventureFromMainMenu(game, true);
    StartRunWithClass(game, 3);
    // Floor 0 is settled as floor 1, both in the record and in the message.
    game.run.runFloor = 0;
    SettleDefeatedRunToMainCity(game);
    EXPECT_EQ(game.meta.metaTalentPoints, 0);
    EXPECT_EQ(game.meta.metaTotalRuns, 0);
    EXPECT_EQ(game.meta.metaHardcoreBestFloor, 1);
    EXPECT_EQ(game.meta.metaHardcoreBestClassIndex, 3);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainMenu);
    EXPECT_EQ(game.shell.footerMessage, "硬核冒险结束：本轮到达第 1 层，已记录硬核成绩，不获得天赋点。");
    EXPECT_TRUE(game.shell.currentRunHardcoreMode);
}

TEST_F(RunLifecycle, ASettlementThatCannotWriteItsRecordsKeepsTheRun) {
    StartRunWithClass(game);
    game.run.runFloor = 10;
    // Only the progress file, whose name contains "meta", fails to write; the run save still
    // works.
    files.FailWrites("meta");
    PerformReincarnation(game);
    EXPECT_TRUE(game.shell.footerMessage.starts_with("存档失败：")) << game.shell.footerMessage;
    // Points left in memory after the failed write would be paid again below, making 30 instead of
    // 15.
    EXPECT_EQ(game.meta.metaTalentPoints, 0);
    EXPECT_TRUE(game.character.HasClass());
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));

    files.StopFailing();
    PerformReincarnation(game);
    EXPECT_EQ(game.meta.metaTalentPoints, 15) << "paid once, on the settlement that succeeded";
}

TEST_F(RunLifecycle, TheDoubleRewardIsPaidOncePerSettlement) {
    StartRunWithClass(game);
    game.run.runFloor = 5;
    PerformReincarnation(game);
    ClaimReincarnationAdDoubleReward(game);
    ASSERT_EQ(host.adScene, "reincarnation_result_double");
    // Calling the stored callback plays the part of the finished ad. It returns whether the reward
    // was paid: 5 + 5 = 10 the first time, nothing the second.
    EXPECT_TRUE(host.adReward());
    EXPECT_EQ(game.meta.metaTalentPoints, 10);
    EXPECT_EQ(game.shell.footerMessage, "已领取广告双倍奖励，额外获得 +5 天赋点。");
    EXPECT_FALSE(host.adReward());
    EXPECT_EQ(game.meta.metaTalentPoints, 10);

    host.adScene.clear();
    // A claim after the reward was paid neither asks for an ad nor draws the screen again.
    const int renders = host.renders;
    ClaimReincarnationAdDoubleReward(game);
    EXPECT_TRUE(host.adScene.empty());
    EXPECT_EQ(host.renders, renders);
}

TEST_F(RunLifecycle, NewAdventuresTouchOnlyTheirOwnMode) {
    // The checks look only at whether these files exist, so their text does not matter.
    files.contents["zuvazoved_run_save.json"] = "0";
    files.contents["zuvazoved_hardcore_run_save.json"] = "0";
    StartNewAdventureFromMainMenu(game, true);
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));
    EXPECT_FALSE(files.Exists("zuvazoved_hardcore_run_save.json"));
    EXPECT_TRUE(game.meta.metaHasEnteredHardcoreMode);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainCity);
    EXPECT_EQ(game.character.availableSkillPoints, 2);

    DepartFromMainCity(game);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent);
    EXPECT_EQ(game.shell.footerMessage, "新的硬核冒险已经开始，请先完成三轮天赋选择。");
    EXPECT_EQ(host.floorsRecorded, 1);
}

}  // namespace
}  // namespace zuvazoved::test
