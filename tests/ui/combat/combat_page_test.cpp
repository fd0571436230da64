#include <gmock/gmock.h>

#include "combat_fixture.h"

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
