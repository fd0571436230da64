// The footer panels and the tavern as the game object shows them on the floor-event page, driven by taps alone.
#include <gmock/gmock.h>

#include "support/app/game_on_stage.h"
#include "support/app/panel_screen_states.h"

namespace zuvazoved::test {
namespace {

TEST(FooterPanelsOnStage, HireAMercenaryThenMoveAndDismissItFromItsPanel) {
    GameOnStage world;
    world.Start();
    PrepareTavernPopup(world);
    Game& game = world.GetGame();
    game.host.Render();

    ASSERT_TRUE(world.driver.Tap("TavernPopup/MercCard2/MercHire"));
    ASSERT_TRUE(world.driver.Tap("FooterMercenary"));
    EXPECT_EQ(world.driver.TextOf("FeatureCard/FeatureTitle"), "🗡️ 佣兵管理");
    EXPECT_EQ(world.driver.TextOf("MercUnit0/MercUnitName"), "⚔️ #1 🏹 风行者  [精良]");
    EXPECT_THAT(world.driver.TextOf("EventFeedback"), testing::HasSubstr("已招募佣兵【风行者】。"));

    ASSERT_TRUE(world.driver.Tap("MercUnit0/MercDismissBtn"));
    EXPECT_TRUE(game.character.hiredMercenaries.empty());
    EXPECT_FALSE(world.driver.IsShown("MercUnit0"));
    EXPECT_THAT(world.log.errors, testing::IsEmpty());
}

TEST(FooterPanelsOnStage, ADropIsComparedAndWornBeforeTheEventGoesOn) {
    GameOnStage world;
    world.Start();
    PrepareEquipmentComparison(world);
    Game& game = world.GetGame();
    game.host.Render();

    EXPECT_THAT(world.driver.TextOf("PendingEquipDiff"), testing::StartsWith("属性变化: "));
    ASSERT_TRUE(world.driver.Tap("FooterBag"));
    EXPECT_EQ(game.shell.footerMessage, "请先选择新装备或丢弃。");
    EXPECT_TRUE(world.driver.IsShown("PendingEquipmentComparePanel"));
    ASSERT_TRUE(world.driver.Tap("PendingEquipButton"));
    EXPECT_EQ(game.character.equippedItemBySlot[EquipSlot("weapon")], "eq_60");
    EXPECT_FALSE(world.driver.IsShown("FeatureCard"));
    EXPECT_THAT(world.log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace zuvazoved::test
