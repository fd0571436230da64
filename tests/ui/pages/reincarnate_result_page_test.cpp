/*
 * Checks the page shown when a run has been settled: its figures, the offer to double the points
 * gained, and the way back. The constructor fills in a finished settlement, and a test may
 * override a value before Show. The ad reward runs through a callback kept by the host, so the
 * test decides when the ad counts as watched.
 */
#include "ui/pages/reincarnate_result_page.h"

#include <gmock/gmock.h>

#include "support/ui/page_harness.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;

struct ResultPage : PageHarness, testing::Test {
    ResultPage() {
        ShellState& shell = game.shell;
        shell.currentPage = ScreenPage::ReincarnateResult;
        shell.reincarnateResultFloor = 12;
        shell.reincarnateResultTalentPointGain = 17;
        shell.reincarnateResultBestFloor = 15;
        shell.reincarnateResultTotalRuns = 6;
        shell.reincarnateResultTalentPoints = 59;
        // The total is held in the shell for this page and in meta as the balance the reward is
        // added to. Both start at 59 so the figures agree.
        game.meta.metaTalentPoints = 59;
    }
};

TEST_F(ResultPage, ReportsTheSettlementAndOffersToDoubleIt) {
    ASSERT_TRUE(Show(ui::TryBuildReincarnateResultPageFromPrefab));
    EXPECT_EQ(driver.TextOf("ReincarnateResultTitle"), "轮回终结");
    EXPECT_EQ(driver.TextOf("ReincarnateResultFloor"), "本轮最高层数: 12");
    EXPECT_EQ(driver.TextOf("ReincarnateResultGain"), "获得天赋点: +17");
    EXPECT_FALSE(driver.IsShown("AdBonusClaimed"));
    EXPECT_EQ(driver.TextOf("ReincarnateResultBest"), "历史最高: 15 层");
    EXPECT_EQ(driver.TextOf("ReincarnateResultRuns"), "总轮回次数: 6");
    EXPECT_EQ(driver.TextOf("ReincarnateResultTalentPoints"), "当前天赋点: 59");
    EXPECT_EQ(driver.TextOf("ReincarnateResultAdDouble"), "看广告双倍天赋点 (再+17)");
    EXPECT_EQ(driver.TextOf("ReincarnateResultBack"), "返回主城");
}

TEST_F(ResultPage, AWatchedAdDoublesTheGainOnceAndTheButtonGoes) {
    ASSERT_TRUE(Show(ui::TryBuildReincarnateResultPageFromPrefab));
    ASSERT_TRUE(driver.Tap("ReincarnateResultAdDouble"));
    // The tap itself pays nothing; it leaves a callback with the host. That has to be there before
    // the next line calls it, which stands for an ad watched to its end.
    ASSERT_TRUE(host.adReward);
    EXPECT_TRUE(host.adReward());
    EXPECT_EQ(game.meta.metaTalentPoints, 59 + 17);
    // The test does not rebind, so the reward callback must bring the page up to date itself. With
    // the button gone the bonus cannot be claimed a second time from here.
    EXPECT_FALSE(driver.IsShown("ReincarnateResultAdDouble"));
    EXPECT_EQ(driver.TextOf("AdBonusClaimed"), "已领取双倍奖励: +17");
    EXPECT_EQ(driver.TextOf("ReincarnateResultTalentPoints"), "当前天赋点: 76");
}

TEST_F(ResultPage, NothingGainedMeansNothingToDouble) {
    // Overrides the 17 of the constructor before the page is bound. A gain of zero hides both the
    // offer and the note that a bonus was claimed.
    game.shell.reincarnateResultTalentPointGain = 0;
    ASSERT_TRUE(Show(ui::TryBuildReincarnateResultPageFromPrefab));
    EXPECT_EQ(driver.TextOf("ReincarnateResultGain"), "获得天赋点: +0");
    EXPECT_FALSE(driver.IsShown("ReincarnateResultAdDouble"));
    EXPECT_FALSE(driver.IsShown("AdBonusClaimed"));
}

TEST_F(ResultPage, BackLeadsToTheMainCityWithTheConfirmCue) {
    ASSERT_TRUE(Show(ui::TryBuildReincarnateResultPageFromPrefab));
    ASSERT_TRUE(driver.Tap("ReincarnateResultBack"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainCity);
    // The list must match exactly: one cue, and the confirm one instead of the ordinary click.
    EXPECT_THAT(host.cues, ElementsAre(SfxCue::UiConfirm));
}

}  // namespace
}  // namespace zuvazoved::test
