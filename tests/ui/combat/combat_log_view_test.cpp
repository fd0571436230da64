/*
 * Checks how raw battle log lines turn into coloured rich text, first one line at a time through
 * the builders, then on a fight's page, where the log is emptied, refilled in the game state and
 * shown by a rebind and a layout.
 */
#include "ui/combat/combat_log_view.h"

#include <gmock/gmock.h>

#include "combat_fixture.h"

namespace zuvazoved::test {
namespace {

TEST(CombatLogLine, IsColouredByItsKeywordsAndDamagePhrases) {
    struct Case {
        std::string line;
        std::string rich;
    };
    // A fullwidth colon ends the round heading, so what follows is coloured by its own damage
    // phrases; with an ASCII colon the whole line takes the heading's colour.
    const Case cases[] = {
        {"第 3 回合：你造成 120 伤害，敌方造成 45 伤害",
         "<color=#D8A540>第 3 回合：</color><color=#FFB347>你造成 120 伤害</color>，<color=#FF6B6B>敌方造成 45 "
         "伤害</color>"},
        {"第 2 回合: 敌人蓄力", "<color=#D8A540>第 2 回合: 敌人蓄力</color>"},
        {"你获得 30 点护盾", "<color=#599CF0>你获得 30 点护盾</color>"},
        {"你回复了 20 点", "<color=#54D35E>你回复了 20 点</color>"},
        {"史莱姆 对你造成 15 伤害", "史莱姆 <color=#FF6B6B>对你造成 15 伤害</color>"},
        {"你造成 50（暴击） 伤害", "<color=#FFB347>你造成 50（暴击） 伤害</color>"},
        {"史莱姆 受到 12 点燃烧伤害", "史莱姆 <color=#FF8A5B>受到 12 点燃烧伤害</color>"},
        {"荆棘反弹 8 伤害", "荆棘<color=#FF8A5B>反弹 8 伤害</color>"},
        {"你造成 1.234e12 伤害", "<color=#FF8A5B>你造成 1.234e12 伤害</color>"},
        {"你打开了宝箱", "你打开了宝箱"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::BuildCombatLogRichTextLine(c.line), c.rich) << c.line;
    }
    EXPECT_EQ(ui::HighlightCombatDamageSegments(""), "");
}

struct CombatLogView : CombatPageFixture {};

TEST_F(CombatLogView, AnEmptyLogOpensTheFightAndTheViewShowsTheNewestLine) {
    EnterFight();
    game.battle.combatLog.clear();
    const std::vector<std::string> lines = ui::BuildCombatLogLines(game);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "你 的当前职业为【战士】");
    EXPECT_EQ(lines[4], "➜ 第 1 回合");
    // The text after the last line break is the newest line. A text without a break would be
    // compared whole, as npos + 1 wraps to 0.
    EXPECT_EQ(ui::BuildCombatLogRichText(lines).substr(ui::BuildCombatLogRichText(lines).rfind('\n') + 1),
              "<color=#D8A540>➜ 第 1 回合</color>");

    // Forty lines overflow the viewport. If they all fitted, position 0 would not tell the bottom
    // from the top.
    for (int line = 0; line < 40; ++line) {
        game.battle.combatLog.push_back(fmt::format("第 {} 行", line));
    }
    Rebind();
    stage.Layout();
    const engine::Element* viewport = driver.Find("CombatLogViewport");
    ASSERT_TRUE(viewport && viewport->scroll);
    EXPECT_GT(viewport->ScrollRange(), 0);
    EXPECT_EQ(viewport->scroll->position, 0) << "the bottom, where the newest line is";
    EXPECT_FALSE(driver.Find("CombatLogText")->takesTaps);
}

}  // namespace
}  // namespace zuvazoved::test
