/*
 * Provides the shared setup for tests of the combat page: a fixture that starts a run, enters a
 * fight and shows the page, helpers that put enemies and mercenaries into it, and a contrast
 * measure for colours. The helpers change the game state and do not redraw, so a test that alters
 * a page already shown must rebind before it reads the page. EnterFight comes first, because it
 * creates the run and the page that the rest relies on.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/navigation.h"
#include "rules/character/bag.h"
#include "support/core/run_fixture.h"
#include "support/ui/page_harness.h"
#include "ui/combat/combat_page.h"
#include "ui/pages/title_menu.h"

namespace zuvazoved::test {

/// How well one colour reads on another, from 1 to 21, by the relative luminance of the web's accessibility rules.
inline double ContrastRatio(Color text, Color fill) {
    const auto luminance = [](Color color) {
        const auto linear = [](std::uint8_t channel) {
            const double value = channel / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    // Sorting by luminance makes the result the same whichever colour is the text, and never below
    // 1. Black on white gives (1 + 0.05) / (0 + 0.05) = 21. Alpha plays no part, so translucent
    // colours are judged as if they were opaque.
    const double lighter = std::max(luminance(text), luminance(fill));
    const double darker = std::min(luminance(text), luminance(fill));
    return (lighter + 0.05) / (darker + 0.05);
}

/// A run that has just entered a fight, shown on the real combat page.
struct CombatPageFixture : testing::Test, PageHarness {
    // The order matters: the run must exist before the navigation, and the page is built from the
    // fight that navigation entered. A failed ASSERT returns from this function alone. Called from
    // SetUp, it still keeps the test body from running; called elsewhere, the caller carries on.
    void EnterFight() {
        ui::SetMainMenuTemplateVisible(pageRootTemplateRoot, false);
        StartRunWithClass(game, 0);
        ASSERT_TRUE(TryNavigate(game, ScreenPage::Combat)) << game.shell.footerMessage;
        ASSERT_TRUE(Show(ui::TryBuildCombatPageFromPrefab));
    }

    EnemySlot& SetEnemy(int slot, std::string name, const CombatNumber& hp, const CombatNumber& atk = 10) {
        // There is no range check here, so the slot must exist. Fields not assigned below, such as
        // def and spd, keep their earlier values; call ClearEnemies first for a blank slot.
        EnemySlot& enemy = game.battle.enemies[static_cast<std::size_t>(slot)];
        enemy.name = std::move(name);
        enemy.maxHp = enemy.hp = hp;
        enemy.atk = atk;
        enemy.shield = 0;
        return enemy;
    }

    void ClearEnemies() {
        for (EnemySlot& enemy : game.battle.enemies) {
            enemy = {};
        }
    }

    MercenaryUnit& Hire(std::string name, std::string_view classId = "warrior", std::string quality = "blue") {
        // The unit is appended, so the first one hired has roster index 0, the number its card
        // carries.
        MercenaryUnit& mercenary = game.character.hiredMercenaries.emplace_back();
        mercenary.classId = classId;
        mercenary.name = std::move(name);
        mercenary.icon = "🛡️";
        mercenary.quality = std::move(quality);
        mercenary.level = 3;
        mercenary.currentHp = 100000;
        return mercenary;
    }
    /// A boss fight at the largest numbers and the longest names: two reinforcements, a full party, a full bag and
    /// a long log.
    void FillTheCrowdedFight() {
        const CombatNumber huge = CombatNumber::TryParse("1234" + std::string(181, '0')).value();
        // SetEnemy resets the shield, so it has to be given through the returned reference
        // afterwards.
        SetEnemy(0, "死灵之王·艾尔文", huge, huge).shield = huge;
        SetEnemy(1, "远古熔岩巨龙", CombatNumber(987'654'321), CombatNumber(123'456'789)).def = 999'999'999;
        SetEnemy(2, "骷髅弓箭手", 123'456'789);
        game.character.playerHp = game.character.playerMaxHp = 123'456'789;
        game.battle.playerAtk = huge;
        game.battle.playerMatk = 987'654'321;
        game.battle.playerDef = huge;
        Hire("猩红典狱官", "vampire", "orange").level = 12;
        Hire("夜影", "assassin", "purple");
        for (const ItemId item : {ItemId("恢复药水"), ItemId("能量药剂"), ItemId("护盾卷轴"), ItemId("爆裂弹"),
                                  ItemId("净化药水"), ItemId("狂暴药剂"), ItemId("群疗卷轴"), ItemId("时停沙漏")}) {
            AddBagItem(game, item, 99);
        }
        for (int line = 0; line < 40; ++line) {
            game.battle.combatLog.push_back(
                fmt::format("第 {} 回合：你造成 123456789 伤害，敌方造成 98765 伤害，深渊吞噬者·永夜之王 受到 "
                            "4321 点燃烧伤害",
                            line));
        }
    }
};

}  // namespace zuvazoved::test
