#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/navigation.h"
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
    const double lighter = std::max(luminance(text), luminance(fill));
    const double darker = std::min(luminance(text), luminance(fill));
    return (lighter + 0.05) / (darker + 0.05);
}

/// A run that has just entered a fight, shown on the real combat page.
struct CombatPageFixture : testing::Test, PageHarness {
    void EnterFight() {
        ui::SetMainMenuTemplateVisible(pageRootTemplateRoot, false);
        StartRunWithClass(game, 0);
        ASSERT_TRUE(TryNavigate(game, ScreenPage::Combat)) << game.shell.footerMessage;
        ASSERT_TRUE(Show(ui::TryBuildCombatPageFromPrefab));
    }

    EnemySlot& SetEnemy(int slot, std::string name, const CombatNumber& hp, const CombatNumber& atk = 10) {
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
        MercenaryUnit& mercenary = game.character.hiredMercenaries.emplace_back();
        mercenary.classId = classId;
        mercenary.name = std::move(name);
        mercenary.icon = "🛡️";
        mercenary.quality = std::move(quality);
        mercenary.level = 3;
        mercenary.currentHp = 100000;
        return mercenary;
    }
};

}  // namespace zuvazoved::test
