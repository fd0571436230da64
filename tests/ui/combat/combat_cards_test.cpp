/*
 * Checks what the combat page shows for enemies, mercenaries and the player. A test edits the game
 * state of a fight already entered, rebinds the page, and then reads texts, visibility and sizes
 * through the driver. Page parts count enemies from 1 while the battle's slots count from 0, so
 * slot 1 appears as cb_enemy_2. The last test needs no fight: it checks on a bare tree how a
 * nested copy of the page is flattened.
 */
#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "rules/battle/presentation_queues.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::test {
namespace {

struct CombatCards : CombatPageFixture {
    // The fight is entered before each test, so the bodies can change the state and rebind
    // straight away.
    void SetUp() override { EnterFight(); }
};

TEST_F(CombatCards, AnEnemyCardShowsWhileItLivesOrHasSomethingToPlay) {
    struct Case {
        const char* what;
        std::string name;
        int maxHp;
        int hp;
        bool queued;
        bool won;
        bool shown;
    };
    // A name and a maximum above zero are required in all cases. Given those, a dead enemy's card
    // still shows if a floating text waits for it or the fight has been won.
    const Case cases[] = {
        {"alive", "史莱姆", 50, 20, false, false, true},
        {"dead, nothing queued", "史莱姆", 50, 0, false, false, false},
        {"dead, a text queued", "史莱姆", 50, 0, true, false, true},
        {"dead after a victory", "史莱姆", 50, 0, false, true, true},
        {"no maximum", "史莱姆", 0, 0, false, true, false},
        {"no name", "", 50, 50, false, true, false},
    };
    for (const Case& c : cases) {
        ClearEnemies();
        // A living guard holds the first slot, so the enemy under test is not the only one in the
        // fight.
        SetEnemy(0, "守卫", 10);
        EnemySlot& enemy = SetEnemy(1, c.name, c.maxHp);
        enemy.hp = c.hp;
        enemy.shield = 7;
        // The chained assignment sets or clears both flags together, so a victory from one case
        // does not leak into the next.
        game.battle.combatEnded = game.battle.combatVictory = c.won;
        if (c.queued) {
            QueueCombatFloatingText(game, GetEnemyTargetKey(1), "-9", "damage");
        }
        Rebind();
        EXPECT_EQ(driver.IsShown("cb_enemy_2"), c.shown) << c.what;
        if (c.shown && c.hp == 0) {
            EXPECT_EQ(driver.TextOf("cb_enemy_2_Icon"), "💀") << c.what;
            // The shield was set to 7 above, yet a dead enemy's card leaves it blank.
            EXPECT_EQ(driver.TextOf("cb_enemy_2_Shield"), "") << c.what;
            EXPECT_EQ(driver.TextOf("cb_enemy_2/BarValue"), "0/50") << c.what;
        }
    }
}

TEST_F(CombatCards, AnEnemyCardShowsItsNumbersInTheCompactForm) {
    ClearEnemies();
    // Four digits and 181 zeros make 185 digits, hence the exponent 184.
    EnemySlot& enemy = SetEnemy(0, "深渊领主", CombatNumber::TryParse("1234" + std::string(181, '0')).value());
    enemy.shield = 1'234'567'890;
    enemy.def = 5;
    enemy.spd = 12;
    Rebind();
    EXPECT_EQ(driver.TextOf("cb_enemy_1/BarValue"), "1.234e184/1.234e184");
    // The compact form cuts digits off instead of rounding: 1234567890 gives 1.234e9, where
    // rounding would give 1.235e9.
    EXPECT_EQ(driver.TextOf("cb_enemy_1_Shield"), "🛡1.234e9");
    EXPECT_EQ(driver.TextOf("cb_enemy_1_Stats"), "⚔️10  🛡️5  ✦12");
    // No enemy was set at index 3, and the text falls back to zeros.
    EXPECT_EQ(ui::BuildCombatEnemyStatsText(game, 3), "⚔️0  🛡️0  ✦0");
}

TEST_F(CombatCards, OnlyTheBossOfABossFightTakesTheBossFrame) {
    SetEnemy(1, "骷髅卫兵", 40);
    for (const bool bossFight : {false, true}) {
        // Replacing the floor's events with a single one and pointing the index at it decides
        // whether this counts as a boss fight.
        game.run.floorEvents.assign(1, TowerEventData{.Id = "evt_test", .Type = bossFight ? "boss" : "combat"});
        game.run.currentEventIndex = 0;
        Rebind();
        EXPECT_EQ(driver.IsShown("cb_enemy_1/cb_enemy_1_Boss"), bossFight) << bossFight;
        EXPECT_FALSE(driver.IsShown("cb_enemy_2/cb_enemy_2_Boss")) << "a reinforcement is no boss";
    }
}

TEST_F(CombatCards, EveryTextOfTheBossCardReadsOnItAsWellAsOnACommonCard) {
    // Shields are given to both enemies, and damage is queued below, so that the shield and
    // floating texts exist to be measured.
    SetEnemy(1, "骷髅卫兵", 40).shield = 10;
    game.battle.enemies[0].shield = 10;
    game.run.floorEvents.assign(1, TowerEventData{.Id = "evt_test", .Type = "boss"});
    game.run.currentEventIndex = 0;
    QueueDamageFloatingText(game, GetEnemyTargetKey(0), CombatNumber(48), false);
    Rebind();
    // The boss frame's first child carries the fill that lies behind the texts.
    const engine::Element* bossFill = driver.Find("cb_enemy_1_Boss")->Children().front().get();
    const engine::Element* commonFill = driver.Find("cb_enemy_2");
    ASSERT_TRUE(bossFill->image && commonFill->image);
    // A shade darkens each fill downwards from the colour of its top, where the two compare as everywhere below.
    EXPECT_GE(bossFill->image->shade, commonFill->image->shade);
    const engine::Element* floats = driver.Find("cb_enemy_1/FloatSlot0");
    ASSERT_NE(floats, nullptr);
    std::vector<const engine::Element*> texts;
    for (const char* part : {"_Name", "_Stats", "_HpLabel", "_Shield"}) {
        texts.push_back(driver.Find(std::string("cb_enemy_1") + part));
    }
    for (const auto& text : floats->Children()) {
        texts.push_back(text.get());
    }
    for (const engine::Element* text : texts) {
        ASSERT_TRUE(text && text->text);
        // The check is relative: the same text colour must contrast with the boss fill at least as
        // well as with the common one. No fixed minimum is demanded.
        EXPECT_GE(ContrastRatio(text->text->color, bossFill->image->color),
                  ContrastRatio(text->text->color, commonFill->image->color))
            << text->name;
    }
}

TEST_F(CombatCards, TheAllyGridFitsTheNumberOfFightingMercenaries) {
    struct Case {
        int hired;
        engine::Vec2 cell;
    };
    // The cell shrinks as the party grows but keeps its proportions: one mercenary gives three
    // quarters of 660 by 580, two give half.
    for (const Case c : {Case{0, {660, 580}}, Case{1, {495, 435}}, Case{2, {330, 290}}}) {
        game.character.hiredMercenaries.clear();
        for (int k = 0; k < c.hired; ++k) {
            Hire(k == 0 ? "铁壁" : "夜影", k == 0 ? "warrior" : "assassin");
        }
        Rebind();
        EXPECT_EQ(ui::FindDescendant(Page(), "CombatAllyPanel")->layout->cellSize, c.cell) << c.hired;
        // The player's body fills the cell at every size, so that a lone card is not a small one in a large frame.
        Page()->RebuildLayout();
        const engine::Element* body = driver.Find("CombatPlayerCard/CombatCardBody");
        ASSERT_NE(body, nullptr);
        // Applying the canvas transform includes any scaling of the card, so this is the size as
        // shown and not the one the body was laid out with.
        const engine::Rect shown = body->CanvasTransform().Apply(body->Bounds());
        EXPECT_NEAR(shown.max.x - shown.min.x, c.cell.x, 0.5f) << c.hired;
        EXPECT_NEAR(shown.max.y - shown.min.y, c.cell.y, 0.5f) << c.hired;
        EXPECT_EQ(driver.IsShown("CombatMercCard0"), c.hired >= 1) << c.hired;
        EXPECT_EQ(driver.IsShown("CombatMercCard1"), c.hired >= 2) << c.hired;
    }
    EXPECT_EQ(driver.TextOf("CombatMercCard1/MercName"), "夜影 Lv.3");
    // The last case leaves two mercenaries hired, so roster index 1 is filled and 2 is past the
    // end.
    EXPECT_TRUE(ui::IsCombatMercenaryActiveByRosterIndex(game, 1));
    EXPECT_FALSE(ui::IsCombatMercenaryActiveByRosterIndex(game, 2));
}

TEST_F(CombatCards, AFallenMercenaryWhoStillFightsShowsASkullAndAnEmptyBar) {
    MercenaryUnit& mercenary = Hire("铁壁");
    // Hire gave this unit 100000 health and only the alive flag is cleared, yet the bar has to
    // read 0.
    mercenary.alive = false;
    GiveTalent(game, TalentPassiveId("merc_last_breath"));
    Rebind();
    ASSERT_TRUE(driver.IsShown("CombatMercCard0"));
    EXPECT_EQ(driver.TextOf("CombatMercCard0/MercIcon"), "💀");
    EXPECT_THAT(driver.TextOf("CombatMercCard0/HPBarFrame"), testing::StartsWith("0/"));
}

TEST_F(CombatCards, APlayerWithoutEnergyShowsAnEmptyBar) {
    // Energy above a maximum of zero tests the division behind the bar: the text stays 5/0, but
    // the fill must come out as 0.
    game.character.playerMp = 5;
    game.character.playerMaxMp = 0;
    Rebind();
    EXPECT_EQ(driver.TextOf("CombatPlayerCard/MPBarFrame"), "5/0");
    EXPECT_EQ(ui::FindDescendant(driver.Find("CombatPlayerCard/MPBarFrame"), "BarFill")->placement.anchorMax.x, 0);
}

TEST(CombatPageNesting, TheDeepestCopyOfThePageIsLiftedIntoTheRoot) {
    engine::Element root("CombatPage");
    engine::Element& wrapper = root.AddChild("Wrapper");
    engine::Element& first = wrapper.AddChild("CombatPage");
    engine::Element& second = wrapper.AddChild("CombatPage");
    for (engine::Element* copy : {&first, &second}) {
        // Both copies get the three panels, so they differ in nothing but their order and the
        // extra child added to the first.
        for (const char* panel : {"CombatEnemyPanel", "CombatAllyPanel", "CombatLogPanel"}) {
            copy->AddChild(panel);
        }
    }
    first.AddChild("FromFirst");
    ui::NormalizeCombatPagePrefabInstance(root);
    // Three panels and FromFirst make four; the wrapper and the second copy are gone. From here on
    // the tree is read through the root, since the earlier references may no longer point to
    // anything.
    ASSERT_EQ(root.Children().size(), 4u);
    EXPECT_EQ(root.Children()[0]->name, "CombatEnemyPanel");
    EXPECT_EQ(root.Children()[3]->name, "FromFirst") << "of two equally deep copies the first wins";
    EXPECT_EQ(root.FindChild("Wrapper"), nullptr);

    // A root that is itself the page stays as it is.
    ui::NormalizeCombatPagePrefabInstance(root);
    EXPECT_EQ(root.Children().size(), 4u);
}

}  // namespace
}  // namespace zuvazoved::test
