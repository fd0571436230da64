/*
 * Tests the nine footer buttons on the floor event page: their labels, the panels they open, and
 * how they behave while a dropped piece waits for a decision or a shop is browsed. Each tap works
 * on the shared shell and run state, where the open panel, current page and footer message are
 * checked. A waiting drop takes precedence over other panels and over leaving the page, so its
 * tests create the drop before the page is shown.
 */
#include <gmock/gmock.h>

#include "panel_pieces.h"
#include "panel_stage.h"

namespace zuvazoved::test {
namespace {

using testing::HasSubstr;

struct FooterBar : PanelStage {
    void PendDrop() { DropPiece(game, MakePiece("eq_90", "weapon", "破晓之刃", "atk", 12)); }
};

TEST_F(FooterBar, LabelsTheNineButtonsFromTheRun) {
    game.character.runBagCount = 0;
    ShowPage();
    const std::vector<std::string> expected = {"背包 (0)", "装备", "技能 (1)", "天赋", "能力",
                                               "属性",     "佣兵", "设置",     "返回"};
    // The position in the list is the button's number, from 0 for the bag to 8 for going back.
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(Text(fmt::format("FooterButton{}", index)), expected[index]) << index;
    }
}

TEST_F(FooterBar, PanelButtonsOpenTheirPanelAndOnlyTheCloseButtonClosesIt) {
    ShowPage();
    EXPECT_FALSE(driver.IsShown("FeatureCard"));
    ASSERT_TRUE(driver.Tap("FooterButton0"));
    // A second tap on the same button must not toggle the panel shut.
    ASSERT_TRUE(driver.Tap("FooterButton0"));
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Bag);
    EXPECT_EQ(Text("FeatureCard/FeatureTitle"), "🎒 背包");

    // Buttons 2, 7 and 8 are left out because they lead to the skill tree, the settings and back,
    // not to a panel in the card.
    const std::pair<int, std::string_view> panels[] = {
        {1, "⚔️ 装备"}, {3, "📜 天赋"}, {4, "💎 能力点"}, {5, "📊 属性面板"}, {6, "🗡️ 佣兵管理"}};
    for (const auto& [button, title] : panels) {
        ASSERT_TRUE(driver.Tap(fmt::format("FooterButton{}", button)));
        EXPECT_EQ(Text("FeatureCard/FeatureTitle"), title);
    }
    ASSERT_TRUE(driver.Tap("FeatureCard/FeatureClose"));
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::None);
    EXPECT_FALSE(driver.IsShown("FeatureCard"));
    EXPECT_TRUE(host.cues.empty()) << "the footer and the close button play no cue";
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(FooterBar, AWaitingPieceHoldsThePlayerOnTheEquipmentPanel) {
    PendDrop();
    ShowPage();
    // The mercenary button is redirected to the equipment panel while the drop waits.
    ASSERT_TRUE(driver.Tap("FooterButton6"));
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Equipment);
    EXPECT_EQ(game.shell.footerMessage, "请先选择新装备或丢弃。");

    // A marker text that would be overwritten if the equipment button also gave the warning.
    game.shell.footerMessage = "unchanged";
    ASSERT_TRUE(driver.Tap("FooterButton1"));
    EXPECT_EQ(game.shell.footerMessage, "unchanged") << "the equipment button simply opens its panel";

    // Opening the skill tree would leave the event page, so it is refused with a message of its
    // own.
    ASSERT_TRUE(driver.Tap("FooterButton2"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
    EXPECT_EQ(game.shell.footerMessage, "请先选择新装备或丢弃，再离开当前事件。");
    EXPECT_TRUE(driver.IsShown("FeatureCard/PendingEquipmentComparePanel"));

    ASSERT_TRUE(driver.Tap("FooterButton8"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent) << "going back discards the drop and stays";
    EXPECT_EQ(game.shell.footerMessage, "已丢弃【破晓之刃】。");
    EXPECT_TRUE(game.character.pendingEquipmentDropId.empty());
}

TEST_F(FooterBar, AWaitingIdThatNamesNoPieceIsForgotten) {
    // No piece has this id, so the tap clears it and opens the bag as usual instead of holding the
    // player.
    game.character.pendingEquipmentDropId = "eq_gone";
    ShowPage();
    ASSERT_TRUE(driver.Tap("FooterButton0"));
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Bag);
    EXPECT_TRUE(game.character.pendingEquipmentDropId.empty());
}

TEST_F(FooterBar, SkillSettingsAndBackButtons) {
    game.shell.activeFooterPanel = FooterFeaturePanel::Stats;
    // Both this and the stats panel start open, to show that the settings button closes each of
    // them.
    game.shell.quickSelectSettingsOpen = true;
    ShowPage();
    ASSERT_TRUE(driver.Tap("FooterButton7"));
    EXPECT_TRUE(game.shell.settingsPanelOpen);
    EXPECT_FALSE(game.shell.quickSelectSettingsOpen);
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::None);

    ASSERT_TRUE(driver.Tap("FooterButton2"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::SkillTree);
}

TEST_F(FooterBar, TheLastButtonLeavesTheShopWhileItIsBrowsed) {
    // Put in front and made current, so that leaving the shop moves the index from 0 to 1.
    game.run.floorEvents.insert(game.run.floorEvents.begin(), CreateItemShopEvent());
    game.run.currentEventIndex = 0;
    game.run.itemShopOpen = true;
    ShowPage();
    EXPECT_EQ(Text("FooterButton8"), "离开商店");
    ASSERT_TRUE(driver.Tap("FooterButton8"));
    EXPECT_FALSE(game.run.itemShopOpen);
    EXPECT_EQ(game.run.currentEventIndex, 1);
}

TEST_F(FooterBar, AnOpenPanelShowsOnlyOnTheFloorEventPage) {
    // The panel is marked open in the shell, but the skill tree page does not show it and logs no
    // error.
    game.shell.currentPage = ScreenPage::SkillTree;
    Open(FooterFeaturePanel::Bag);
    EXPECT_FALSE(driver.IsShown("FeatureCard"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(FooterBar, APanelWithoutItsTemplateIsReported) {
    TestPanelTemplates().bagPanelPrefab = "panels/nowhere";
    Open(FooterFeaturePanel::Bag);
    EXPECT_FALSE(driver.IsShown("FeatureCard"));
    // Restores the template paths, so that the second failure comes from the switch alone and not
    // from the bad bag path.
    TestPanelTemplates() = {};
    TestPanelTemplates().useFeaturePanelPrefabs = false;
    Open(FooterFeaturePanel::Stats);
    EXPECT_FALSE(driver.IsShown("FeatureCard"));
    // Matches the whole log in order: one error for each failed opening and nothing else.
    EXPECT_THAT(log.errors,
                testing::ElementsAre(
                    "Feature panel prefab binding failed for Bag. Runtime dynamic panel construction is disabled.",
                    "Feature panel prefab binding failed for Stats. Runtime dynamic panel construction is disabled."));
}

}  // namespace
}  // namespace zuvazoved::test
