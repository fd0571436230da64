/*
 * Tests the bag panel's list and its use button: row order and labels, healing with a potion, a
 * refused potion, an empty bag and a missing row template. Items go in through AddBagItem, the
 * panel is opened, and results are read from the rows, the character and the harness's file store.
 */
#include <gmock/gmock.h>

#include "content/items.h"
#include "panel_stage.h"
#include "rules/character/bag.h"

namespace zuvazoved::test {
namespace {

struct BagPanel : PanelStage {
    BagPanel() {
        // Both the counts per item and the bag total are reset, so that they agree on an empty
        // bag.
        game.character.combatItemCounts = {};
        game.character.runBagCount = 0;
    }
};

TEST_F(BagPanel, ListsCarriedItemsInCatalogueOrder) {
    // Added in the reverse of the expected order, so the rows cannot pass by following insertion
    // order.
    AddBagItem(game, ItemId("群疗卷轴"), 1);
    AddBagItem(game, ItemId("爆裂弹"), 2);
    AddBagItem(game, ItemId("恢复药水"), 3);
    // An entry with a count of zero gets no row.
    game.character.combatItemCounts["能量药剂"] = 0;
    Open(FooterFeaturePanel::Bag);

    EXPECT_EQ(Text("BagItem0/BagLabel"), "🧪 恢复药水 x3");
    EXPECT_EQ(Text("BagItem1/BagLabel"), "💣 爆裂弹 x2");
    EXPECT_EQ(Text("BagItem2/BagLabel"), "💚 群疗卷轴 x1");
    EXPECT_FALSE(driver.IsShown("BagItem3"));
    EXPECT_EQ(Text("BagItem1/BagCombatOnly"), "战斗中");
    // A combat item shows a note in place of the use button, and a usable one has the button and
    // an empty note.
    EXPECT_FALSE(driver.IsShown("BagItem1/UseBagItem"));
    EXPECT_EQ(Text("BagItem0/UseBagItem"), "使用");
    EXPECT_EQ(Text("BagItem0/BagCombatOnly"), "");
    EXPECT_EQ(ColorOf("BagItem1/BagLabel"), GetItemRarityColor("爆裂弹"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(BagPanel, UsingTheLastPotionHealsSavesAndRemovesItsRow) {
    AddBagItem(game, ItemId("恢复药水"), 1);
    game.character.playerHp = 10;
    // Emptied after the setup, so that any file found later was written from here on.
    files.contents.clear();
    Open(FooterFeaturePanel::Bag);
    ASSERT_TRUE(driver.Tap("BagItem0/UseBagItem"));
    EXPECT_GT(game.character.playerHp, CombatNumber(10));
    EXPECT_EQ(game.shell.footerMessage, "已在事件页使用道具【恢复药水】。");
    EXPECT_EQ(game.character.runBagCount, 0);
    EXPECT_FALSE(files.contents.empty()) << "the run is saved";
    EXPECT_FALSE(driver.IsShown("BagItem0"));
    EXPECT_EQ(host.cues, std::vector<SfxCue>{SfxCue::UiClick});
}

TEST_F(BagPanel, APotionAtFullHealthIsRefusedAndNothingIsSaved) {
    AddBagItem(game, ItemId("恢复药水"), 2);
    // At full health the potion is refused: the count stays at 2 and no save is written.
    game.character.playerHp = game.character.playerMaxHp;
    files.contents.clear();
    Open(FooterFeaturePanel::Bag);
    ASSERT_TRUE(driver.Tap("BagItem0/UseBagItem"));
    EXPECT_EQ(game.shell.footerMessage, "生命已满，暂时不需要使用【恢复药水】。");
    EXPECT_EQ(Text("BagItem0/BagLabel"), "🧪 恢复药水 x2");
    EXPECT_TRUE(files.contents.empty());
}

TEST_F(BagPanel, AnEmptyBagShowsAnEmptyList) {
    Open(FooterFeaturePanel::Bag);
    EXPECT_TRUE(driver.IsShown("FeatureCard/FeatureBody"));
    EXPECT_FALSE(driver.IsShown("BagItem0"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(BagPanel, AMissingRowTemplateIsReported) {
    AddBagItem(game, ItemId("恢复药水"), 1);
    // Without the row template the card and its close button still appear, and one error names the
    // missing template.
    TestPanelTemplates().bagItemPrefab.clear();
    Open(FooterFeaturePanel::Bag);
    EXPECT_TRUE(driver.IsShown("FeatureCard/FeatureClose"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("bagItemPrefab")));
}

}  // namespace
}  // namespace zuvazoved::test
