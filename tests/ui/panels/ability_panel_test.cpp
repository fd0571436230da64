/*
 * Follows skill points through the ability panel: staged on a row, committed to the character, and
 * refunded by a reset. The fixture starts each test with three points; tests then tap buttons or
 * fill the committed and pending maps directly before opening the panel. Checks cover the row and
 * button texts, which buttons respond, the footer message and the points left.
 */
#include <limits>

#include <gmock/gmock.h>

#include "panel_stage.h"
#include "rules/character/ability_points.h"

namespace zuvazoved::test {
namespace {

struct AbilityPanel : PanelStage {
    AbilityPanel() { game.character.SetSkillPoints(3); }
};

TEST_F(AbilityPanel, NothingStagedLeavesOnlyTheStagingButtons) {
    Open(FooterFeaturePanel::Ability);
    EXPECT_EQ(Text("AbilitySP"), "可用技能点: 3");
    EXPECT_EQ(Text("AbilityResetAll"), "全部重置");
    EXPECT_FALSE(Interactable("AbilityResetAll"));
    EXPECT_FALSE(Interactable("AbilityCommitAll"));
    // A row's commit button needs a staged point on that row.
    EXPECT_FALSE(Interactable("ApRowatk/EnterOne"));
    EXPECT_TRUE(Interactable("ApRowatk/AddFive"));
    EXPECT_EQ(Text("ApRowmatk/ApText"), "法强  +0%");
}

TEST_F(AbilityPanel, StagingCommittingAndResettingByTaps) {
    Open(FooterFeaturePanel::Ability);
    // Adding five with three points left stages just those three.
    ASSERT_TRUE(driver.Tap("ApRowatk/AddFive"));
    EXPECT_EQ(Text("AbilitySP"), "可用技能点: 3（待提交 3）");
    EXPECT_EQ(Text("ApRowatk/ApText"), "攻击  +3%");
    EXPECT_FALSE(Interactable("ApRowhp/AddOne")) << "every point is staged";
    // Staged points are merely cleared by a reset; once committed, the label below promises a
    // refund instead.
    EXPECT_EQ(Text("AbilityResetAll"), "全部重置（清空 3 点）");

    ASSERT_TRUE(driver.Tap("ApRowatk/EnterOne"));
    EXPECT_EQ(game.shell.footerMessage, "已提交【攻击】能力加点 +3%，属性已更新并写入存档。");
    // Staging left the points available; the commit is what spends them.
    EXPECT_EQ(game.character.runSkillPoints, 0);
    EXPECT_EQ(Text("AbilityResetAll"), "全部重置（返还 3 技能点）");

    ASSERT_TRUE(driver.Tap("AbilityResetAll"));
    EXPECT_EQ(game.shell.footerMessage, "已重置全部能力加点，返还 3 技能点。");
    EXPECT_EQ(game.character.runSkillPoints, 3);
    EXPECT_EQ(GetTotalAllocatedAbilityPoints(game), 0);
}

TEST_F(AbilityPanel, CommittedAndStagedPointsAddUpOnTheRow) {
    game.character.abilityPoints[StatKey("def")] = 2;
    game.character.pendingAbilityPoints[StatKey("def")] = 1;
    Open(FooterFeaturePanel::Ability);
    EXPECT_EQ(Text("ApRowdef/ApText"), "防御  +3%");
    EXPECT_TRUE(Interactable("ApRowdef/EnterOne"));
    // The row sums 2 committed and 1 staged to 3, but the refund names just the 2 that were paid
    // for.
    EXPECT_EQ(Text("AbilityResetAll"), "全部重置（返还 2 技能点）");
    ASSERT_TRUE(driver.Tap("AbilityCommitAll"));
    EXPECT_EQ(game.shell.footerMessage, "已提交全部能力加点 1 点，属性已更新并写入存档。");
}

TEST_F(AbilityPanel, ARowWhoseSumPassesTheIntegerRangeStopsAtItsTop) {
    // The sum of max - 1 and 3 would overflow an int, so the row shows the largest int,
    // 2147483647.
    game.character.abilityPoints[StatKey("spd")] = std::numeric_limits<int>::max() - 1;
    game.character.pendingAbilityPoints[StatKey("spd")] = 3;
    Open(FooterFeaturePanel::Ability);
    EXPECT_EQ(Text("ApRowspd/ApText"), "速度  +2147483647%");
}

TEST_F(AbilityPanel, ACommitWhoseSaveFailedSaysSo) {
    files.FailWrites();
    Open(FooterFeaturePanel::Ability);
    ASSERT_TRUE(driver.Tap("ApRowhp/AddOne"));
    ASSERT_TRUE(driver.Tap("ApRowhp/EnterOne"));
    EXPECT_THAT(game.shell.footerMessage, testing::StartsWith("存档失败："));
    EXPECT_EQ(game.character.runSkillPoints, 2) << "the points stay paid for";
}

}  // namespace
}  // namespace zuvazoved::test
