#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "content/palette.h"
#include "rules/character/bag.h"
#include "ui/combat/combat_actions.h"

namespace zuvazoved::test {
namespace {

using testing::IsEmpty;

struct CombatPage : CombatPageFixture {
    void SetUp() override { EnterFight(); }
};

TEST_F(CombatPage, ShowsAFreshFightWithoutMissingChildren) {
    EXPECT_EQ(driver.TextOf("ComboText"), "── 第 1 回合 ──");
    EXPECT_EQ(driver.TextOf("FlowTrail"), "流程: 天赋 -> 确认 -> 职业 -> 事件 -> [战斗]");
    EXPECT_EQ(driver.TextOf("CombatPlayerCard/PlayerName"), "你");
    EXPECT_TRUE(driver.IsShown("cb_enemy_1"));
    EXPECT_EQ(driver.TextOf("CombatQuickBattle"), "⚡ 快速战斗");
    EXPECT_EQ(driver.TextOf("CombatLogTitle"), "战斗日志");
    EXPECT_THAT(log.errors, IsEmpty());
    driver.SavePng("screens/combat/fresh.png");
}

}  // namespace
}  // namespace zuvazoved::test

namespace zuvazoved::test {
namespace {

struct CombatFlow : CombatPageFixture {
    void SetUp() override { EnterFight(); }

    /// Taps the first skill until the fight ends; false when it does not within `taps`.
    bool FightWithFirstSkill(int taps = 40) {
        for (int tap = 0; tap < taps && !game.battle.combatEnded; ++tap) {
            if (!driver.Tap("Action0")) {
                return false;
            }
        }
        return game.battle.combatEnded;
    }
};

TEST_F(CombatFlow, ABattleWonByTapsContinuesOnceEvenWhenTheButtonIsTappedTwice) {
    ClearEnemies();
    SetEnemy(0, "史莱姆", 1);
    Rebind();
    ASSERT_TRUE(FightWithFirstSkill());
    EXPECT_EQ(driver.TextOf("ComboText"), "🎉 战斗胜利！");
    EXPECT_EQ(driver.TextOf("Action0/Name"), "战斗胜利");
    EXPECT_EQ(driver.TextOf("Action0/Cost"), "奖励已发放，点击继续探索");
    EXPECT_FALSE(driver.IsShown("Action1"));
    EXPECT_FALSE(driver.IsShown("Item0"));
    EXPECT_TRUE(driver.IsShown("cb_enemy_1")) << "a won fight shows the fallen";
    EXPECT_EQ(driver.TextOf("cb_enemy_1_Icon"), "💀");

    const int eventBefore = game.run.currentEventIndex;
    // The second tap reaches the handler of the page that the first one replaced.
    const std::function<void()> staleHandler = driver.Find("CombatQuickBattle")->button->onClick;
    ASSERT_TRUE(driver.Tap("CombatQuickBattle"));
    staleHandler();
    EXPECT_EQ(game.run.currentEventIndex, eventBefore + 1);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
}

TEST_F(CombatFlow, ABattleLostByTapsOffersTheReviveOnceAndThenGoesHome) {
    ClearEnemies();
    SetEnemy(0, "巨龙", CombatNumber(1'000'000'000), CombatNumber(1'000'000'000));
    game.character.playerHp = 1;
    Rebind();
    ASSERT_TRUE(FightWithFirstSkill());
    EXPECT_EQ(driver.TextOf("ComboText"), "💀 你倒下了...");
    EXPECT_EQ(driver.Find("ComboText")->FindWith(&engine::ElementProperties::text)->text->color, palette::red);
    EXPECT_FALSE(driver.IsShown("Action0"));
    EXPECT_EQ(driver.TextOf("CombatQuickBattle"), "返回主城");
    EXPECT_EQ(driver.TextOf("CombatAd"), "看广告复活");

    game.run.combatAdReviveCount = 1;
    Rebind();
    EXPECT_FALSE(driver.IsShown("CombatAd"));
    ASSERT_TRUE(driver.Tap("CombatQuickBattle"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::ReincarnateResult) << "the settled run shows what it earned";
}

TEST_F(CombatFlow, AQuickBattleFightsToTheEndInOneTap) {
    ClearEnemies();
    SetEnemy(0, "史莱姆", 30, 1);
    Rebind();
    ASSERT_TRUE(driver.Tap("CombatQuickBattle"));
    EXPECT_TRUE(game.battle.IsWon());
    EXPECT_EQ(driver.TextOf("CombatQuickBattle"), "继续探索");
}

TEST_F(CombatFlow, AnItemIsUsedByItsButtonAndLeavesTheBarWhenSpent) {
    game.character.playerHp = 10;
    AddBagItem(game, ItemId("恢复药水"), 1);
    Rebind();
    const int count = GetCombatItemCount(game, ItemId("恢复药水"));
    ASSERT_TRUE(driver.ShowsText("恢复药水"));
    EXPECT_EQ(driver.TextOf("Item0/Count"), fmt::format("x{}", count));
    ASSERT_TRUE(driver.Tap("Item0"));
    EXPECT_EQ(GetCombatItemCount(game, ItemId("恢复药水")), count - 1);
    EXPECT_GT(game.character.playerHp, 10);
}

TEST_F(CombatFlow, TheBarOffersOneSlotPerEquippedSkillAndShowsCooldowns) {
    const std::vector<engine::Element*> slots = ui::GetCombatActionSlots(Page());
    EXPECT_EQ(slots.size(), 6u);
    EXPECT_EQ(game.shell.combatActionSlotLimit, 6);
    const std::vector<CombatAction> actions = BuildCombatActionsFromLoadout(game, 6);
    ASSERT_FALSE(actions.empty());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(slots[k]->active, k < actions.size()) << k;
    }
    game.battle.playerCooldowns[SkillName::Find(actions[0].Name)] = 2;
    Rebind();
    EXPECT_EQ(driver.TextOf("Action0/Cost"), "CD:2");
    EXPECT_TRUE(driver.Tap("Action0")) << "a skill that cools down can still be tapped";
}

}  // namespace
}  // namespace zuvazoved::test
