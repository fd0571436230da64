/*
 * Walks the menus outside a run by taps alone: from the title into the city, through its growth
 * and talent pages, and on to the talent choice of a new run. Each step starts from the page the
 * last one left, so the steps are asserted and the test stops at the first that fails.
 */
#include <gmock/gmock.h>

#include "support/app/game_on_stage.h"

namespace zuvazoved::test {
namespace {

// Gives each test a game, stage and driver of its own; the game runs once the test calls Start.
struct PlayThrough : GameOnStage, testing::Test {};

TEST_F(PlayThrough, FromTheTitleThroughTheCityIntoANewRun) {
    Start();
    ASSERT_TRUE(driver.Tap("RestartGame"));
    ASSERT_TRUE(driver.IsShown("MainCityPage"));
    EXPECT_FALSE(driver.IsShown("TitleMenu"));

    ASSERT_TRUE(driver.Tap("MainCityGrowth"));
    ASSERT_TRUE(driver.IsShown("GrowthPage"));
    ASSERT_TRUE(driver.Tap("GrowthBack"));
    ASSERT_TRUE(driver.Tap("MainCityTalent"));
    ASSERT_TRUE(driver.IsShown("TalentEnhancePage"));
    ASSERT_TRUE(driver.Tap("TalentEnhanceTab3"));
    EXPECT_EQ(GetGame().shell.currentTalentEnhanceRarity.Text(), "传说");
    ASSERT_TRUE(driver.Tap("TalentEnhanceBack"));
    ASSERT_TRUE(driver.IsShown("MainCityPage"));

    ASSERT_TRUE(driver.Tap("MainCityDepart"));
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::Talent);
    EXPECT_FALSE(driver.IsShown("MainCityPage")) << "the city was thrown away";
    EXPECT_THAT(audio.cues, testing::Contains("ui_click"));
}

TEST_F(PlayThrough, BackFromTheCityShowsTheTitleAgainWithTheRunToContinue) {
    Start();
    ASSERT_TRUE(driver.Tap("RestartGame"));
    ASSERT_TRUE(driver.Tap("MainCityBack"));
    EXPECT_TRUE(driver.IsShown("TitleMenu"));
    EXPECT_FALSE(driver.IsShown("MainCityPage"));
    EXPECT_EQ(driver.TextOf("TitleFooterMessage"), "已返回主菜单：可以继续游戏、重新开始或查看模式入口。");
}

}  // namespace
}  // namespace zuvazoved::test
