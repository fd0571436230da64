#include <functional>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "content/palette.h"
#include "engine/text/typesetter.h"
#include "rules/battle/combat_items.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/bag.h"
#include "rules/character/skill_lists.h"
#include "ui/binding/lookup.h"
#include "ui/combat/combat_actions.h"
#include "ui/combat/effect_slot_views.h"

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
}

}  // namespace
}  // namespace zuvazoved::test

namespace zuvazoved::test {
namespace {

struct CombatFlow : CombatPageFixture {
    void SetUp() override { EnterFight(); }

    engine::Rect RectOf(std::string_view path) const {
        const engine::Element* element = driver.Find(path);
        return element ? element->CanvasTransform().Apply(element->Bounds()) : engine::Rect{};
    }

    /// Taps the first skill until the fight ends; false when it does not within `taps`.
    bool FightWithFirstSkill(int taps = 40) {
        for (int tap = 0; tap < taps && !game.battle.combatEnded; ++tap) {
            if (!driver.Tap("Action0")) {
                return false;
            }
        }
        return game.battle.combatEnded;
    }

    /// A result takes no tap at first; this lets that time pass.
    void LetTheResultBeRead() { clock.Advance(0.6); }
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
    Page()->RebuildLayout();
    const engine::Rect resultCard = RectOf("Action0");
    const engine::Rect skillRoom = RectOf("ActionRow");
    EXPECT_EQ(resultCard.min, skillRoom.min) << "the result is one card over the skills' room, not a skill";
    EXPECT_EQ(resultCard.max, skillRoom.max);
    EXPECT_FALSE(driver.IsShown("CombatItemArea")) << "its room goes to the log";
    EXPECT_TRUE(driver.IsShown("cb_enemy_1")) << "a won fight shows the fallen";
    EXPECT_EQ(driver.TextOf("cb_enemy_1_Icon"), "💀");

    LetTheResultBeRead();
    const int eventBefore = game.run.currentEventIndex;
    // The second tap reaches the handler of the page that the first one replaced.
    const std::function<void()> staleHandler = driver.Find("CombatQuickBattle")->button->onClick;
    ASSERT_TRUE(driver.Tap("CombatQuickBattle"));
    staleHandler();
    EXPECT_EQ(game.run.currentEventIndex, eventBefore + 1);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
}

TEST_F(CombatFlow, TheGoldLabelOfContinueReadsOnItsButton) {
    ClearEnemies();
    SetEnemy(0, "史莱姆", 1);
    Rebind();
    ASSERT_TRUE(FightWithFirstSkill());
    const engine::Element* button = driver.Find("CombatQuickBattle");
    const engine::Element* label = driver.Find("CombatQuickBattle/Label");
    ASSERT_TRUE(button && button->image && label && label->text);
    EXPECT_EQ(label->text->color, palette::gold);
    // Hovered too: without a colour of its own, a button brightens by the engine's step of 18.
    const engine::ButtonColors& states = button->button->colors;
    for (const Color fill : {states.normal.value_or(button->image->color),
                             states.highlighted.value_or(engine::Brightened(button->image->color, 18))}) {
        EXPECT_GE(ContrastRatio(label->text->color, fill), 4.5) << fill.ToHex();
    }
}

TEST_F(CombatFlow, ABattleLostByTapsIsRevivedOnceByAnAdAndThenGoesHome) {
    ClearEnemies();
    SetEnemy(0, "巨龙", CombatNumber(1'000'000'000), CombatNumber(1'000'000'000));
    game.character.playerHp = 1;
    Rebind();
    ASSERT_TRUE(FightWithFirstSkill());
    EXPECT_EQ(driver.TextOf("ComboText"), "💀 你倒下了...");
    EXPECT_EQ(driver.Find("ComboText")->FindWith(&engine::ElementProperties::text)->text->color, palette::red);
    EXPECT_FALSE(driver.IsShown("Action0"));
    EXPECT_FALSE(driver.IsShown("CombatSkillArea"));
    EXPECT_FALSE(driver.IsShown("CombatItemArea"));
    EXPECT_EQ(driver.TextOf("CombatQuickBattle"), "返回主城");
    EXPECT_EQ(driver.TextOf("CombatAd"), "看广告复活");

    LetTheResultBeRead();
    ASSERT_TRUE(driver.Tap("CombatAd"));
    EXPECT_EQ(host.adScene, "combat_revive");
    ASSERT_TRUE(host.adReward && host.adReward());
    EXPECT_FALSE(game.battle.combatEnded);
    EXPECT_TRUE(driver.IsShown("Action0")) << "the revived fight goes on";

    game.character.playerHp = 0;
    Rebind();
    ASSERT_TRUE(game.battle.IsLost());
    EXPECT_FALSE(driver.IsShown("CombatAd")) << "one revive a run";
    LetTheResultBeRead();
    ASSERT_TRUE(driver.Tap("CombatQuickBattle"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::ReincarnateResult) << "the settled run shows what it earned";
}

TEST_F(CombatFlow, AResultTakesNoTapForItsFirstHalfSecondWhereverItLands) {
    // A player taps a skill about once every 0.7 s; the tap after the last blow must not dismiss what it won.
    struct Case {
        bool won;
        std::vector<std::string> controls;  ///< What the result offers; the first one goes on.
        ScreenPage after;
    };
    const Case cases[] = {
        {true, {"Action0", "CombatQuickBattle"}, ScreenPage::FloorEvent},
        {false, {"CombatQuickBattle", "CombatAd"}, ScreenPage::ReincarnateResult},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won ? "victory" : "defeat");
        EnterFight();
        ClearEnemies();
        SetEnemy(0, "史莱姆", c.won ? CombatNumber(1) : CombatNumber(1'000'000'000), CombatNumber(1'000'000'000));
        game.character.playerHp = c.won ? game.character.playerMaxHp : CombatNumber(1);
        Rebind();
        Page()->RebuildLayout();
        // Where the second skill stood, under the victory card or where the skills were.
        const engine::Rect secondSkill = RectOf("Action1");
        ASSERT_TRUE(FightWithFirstSkill());
        ASSERT_EQ(game.battle.IsWon(), c.won);

        clock.Advance(0.4);
        host.cues.clear();
        for (const std::string& control : c.controls) {
            ASSERT_TRUE(driver.Tap(control));
        }
        driver.TapAt((secondSkill.min + secondSkill.max) * 0.5f);
        EXPECT_EQ(game.shell.currentPage, ScreenPage::Combat) << "a tap at 0.4 s does nothing";
        EXPECT_TRUE(game.battle.combatEnded);
        EXPECT_THAT(host.cues, IsEmpty()) << "not even a click";
        EXPECT_THAT(host.adScene, IsEmpty());

        clock.Advance(0.2);
        ASSERT_TRUE(driver.Tap(c.controls.front()));
        EXPECT_EQ(game.shell.currentPage, c.after) << "a tap at 0.6 s goes on";
    }
}

TEST_F(CombatFlow, TheControlsKeepTheirPlacesWhateverTheLoadoutAndTheBag) {
    Page()->RebuildLayout();
    const engine::Rect quick = RectOf("CombatQuickBattle");
    const engine::Rect firstSkill = RectOf("Action0");
    EXPECT_GE(quick.max.y - quick.min.y, 110);

    // Every skill equipped, every consumable in the bag, and a full party.
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    for (std::size_t slot = 0; slot < skills.size() && slot < game.character.equippedSkills.size(); ++slot) {
        game.character.unlockedSkillNames.insert(skills[slot].Name);
        game.character.equippedSkills[slot] = skills[slot].Name;
    }
    for (const CombatItem& item : BuildAllConsumableItems(game)) {
        AddBagItem(game, item.Name, 3);
    }
    Hire("铁壁");
    Hire("夜影", "assassin");
    Rebind();
    Page()->RebuildLayout();
    ASSERT_TRUE(driver.IsShown("CombatMercCard1"));
    ASSERT_TRUE(driver.IsShown("Action2"));
    ASSERT_TRUE(driver.IsShown("Item7"));
    EXPECT_EQ(RectOf("CombatQuickBattle").min, quick.min);
    EXPECT_EQ(RectOf("CombatQuickBattle").max, quick.max);
    EXPECT_EQ(RectOf("Action0").min, firstSkill.min);
    EXPECT_EQ(RectOf("Action0").max, firstSkill.max);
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

namespace zuvazoved::test {
namespace {

struct CrowdedCombat : CombatPageFixture {
    void SetUp() override {
        EnterFight();
        const CombatNumber huge = CombatNumber::TryParse("1234" + std::string(181, '0')).value();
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
        Rebind();
    }
};

TEST_F(CrowdedCombat, EveryTextFitsItsBoxAtTheLargestNumbersAndLongestNames) {
    EXPECT_THAT(driver.OverflowingTexts(), IsEmpty());
    EXPECT_THAT(driver.TruncatedTexts(), IsEmpty());
    EXPECT_TRUE(driver.IsShown("CombatMercCard1"));
    EXPECT_EQ(driver.TextOf("CombatPlayerCard/HPBarFrame"), "123456789/123456789");

    // And after a victory, where the first slot carries the longest text.
    for (EnemySlot& enemy : game.battle.enemies) {
        enemy.hp = 0;
    }
    Rebind();
    ASSERT_TRUE(game.battle.IsWon());
    EXPECT_THAT(driver.OverflowingTexts(), IsEmpty());
    EXPECT_THAT(driver.TruncatedTexts(), IsEmpty());
}

TEST_F(CrowdedCombat, HitsOnEveryCardPlayAndThenTheScreenGoesIdle) {
    const SkillEffectKind kinds[] = {"fire", "slash", "holy", "lightning"};
    for (int k = 0; k < 4; ++k) {
        QueueCombatSkillEffect(game, GetEnemyTargetKey(k % 3), kinds[k]);
    }
    QueueCombatSkillEffect(game, PlayerTargetKey, "shield");
    QueueDamageFloatingText(game, GetEnemyTargetKey(0), CombatNumber(123'456'789), true);
    QueueDamageFloatingText(game, GetEnemyTargetKey(0), CombatNumber(4321), false);
    QueueDamageFloatingText(game, GetEnemyTargetKey(1), CombatNumber(98765), false);
    QueueCombatFloatingText(game, GetEnemyTargetKey(2), "闪避", "dodge");
    QueueHealFloatingText(game, PlayerTargetKey, CombatNumber(5000));
    QueueShieldGainFloatingText(game, GetMercenaryTargetKey(0), CombatNumber(800));
    Rebind();
    ASSERT_TRUE(stage.IsAnimating());
    for (int frame = 0; frame < 15; ++frame) {
        stage.Animate(1.0f / 60);
    }
    for (int frame = 0; frame < 60 && stage.IsAnimating(); ++frame) {
        stage.Animate(1.0f / 60);
    }
    EXPECT_FALSE(stage.IsAnimating()) << "the screen goes idle once the texts have risen";
}

TEST_F(CrowdedCombat, WhatPlaysOnACardStaysWithinItAndOffAnEnemysNameFromPopToFade) {
    // Four crits and four bursts on a card at once, the most that one render plays there, in a boss fight with a
    // full party and against a lone boss whose card spans the panel. Nothing may rise over the round's title, the
    // card beside or the boss's badge, nor cover what an enemy's card says of it, and no two texts may touch.
    game.run.floorEvents.assign(1, TowerEventData{.Id = "evt_test", .Type = "boss"});
    game.run.currentEventIndex = 0;
    const auto rectOf = [](const engine::Element* element) {
        return element->CanvasTransform().Apply(element->Bounds());
    };
    // What a text draws: its laid-out lines, centred in its box.
    const auto shownTextOf = [&](const engine::Element* element) {
        const engine::Rect box = element->Bounds();
        const auto shaped = stage.Assets().GetTypesetter().Shape(element->text->value, *element->text, box.Size());
        const engine::Vec2 half = shaped->size * 0.5f;
        return element->CanvasTransform().Apply(engine::Rect{box.Center() - half, box.Center() + half});
    };
    const auto expectWithin = [](const engine::Rect& shown, const engine::Rect& room, const std::string& what) {
        EXPECT_GE(shown.min.x, room.min.x) << what;
        EXPECT_LE(shown.max.x, room.max.x) << what;
        EXPECT_GE(shown.min.y, room.min.y) << what;
        EXPECT_LE(shown.max.y, room.max.y) << what;
    };
    const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
    };
    for (const bool lone : {false, true}) {
        if (lone) {
            game.battle.enemies[1] = game.battle.enemies[2] = {};
            game.character.hiredMercenaries.clear();
        }
        std::vector<CombatTargetKey> targets = {GetEnemyTargetKey(0), PlayerTargetKey};
        if (!lone) {
            targets.push_back(GetMercenaryTargetKey(0));
        }
        for (const SkillEffectKind kind : {SkillEffectKind("fire"), SkillEffectKind("impact"), SkillEffectKind("arrow"),
                                           SkillEffectKind("shadow")}) {
            for (const CombatTargetKey& target : targets) {
                QueueDamageFloatingText(game, target, CombatNumber(123'456'789), true);
                QueueCombatSkillEffect(game, target, kind);
            }
        }
        Rebind();
        ASSERT_TRUE(driver.IsShown("cb_enemy_1/cb_enemy_1_Boss"));
        ASSERT_EQ(driver.IsShown("cb_enemy_2"), !lone);
        for (int frame = 0; frame <= 62; ++frame) {
            Page()->RebuildLayout();
            for (const char* cardName : {"cb_enemy_1", "CombatMercCard0", "CombatPlayerCard"}) {
                const engine::Element* card = ui::FindDescendant(Page(), cardName);
                ASSERT_NE(card, nullptr);
                if (!card->IsActiveInHierarchy()) {
                    continue;
                }
                engine::Rect room = rectOf(card);
                if (const engine::Element* name = ui::FindDescendant(card, "cb_enemy_1_Name")) {
                    room.min.y = rectOf(name).max.y;
                    const engine::Element* badge = driver.Find("cb_enemy_1_BossBadge");
                    ASSERT_NE(badge, nullptr);
                    room.max.y = rectOf(badge).min.y;
                }
                // A lone player's card has the room to keep its texts off the rows it reads.
                engine::Rect textRoom = room;
                if (lone && std::string_view(cardName) == "CombatPlayerCard") {
                    textRoom.max.y = rectOf(driver.Find("CombatPlayerCard/PlayerDefText")).min.y;
                }
                const engine::Element* floats = ui::FindDirectChild(card, "CombatFloatAnchor");
                const engine::Element* effects = ui::FindDirectChild(card, "CombatSkillEffectAnchor");
                std::vector<engine::Rect> texts;
                for (int slot = 0; slot < 4; ++slot) {
                    const std::string where =
                        fmt::format("{} {} slot {} frame {}", lone ? "lone" : "crowded", cardName, slot, frame);
                    const engine::Element* crit =
                        ui::FindDescendant(ui::FindDirectChild(floats, fmt::format("FloatSlot{}", slot)), "CritText");
                    ASSERT_NE(crit, nullptr) << where;
                    if (crit->IsActiveInHierarchy()) {
                        const engine::Rect shown = shownTextOf(crit);
                        expectWithin(shown, textRoom, where + " crit");
                        for (const engine::Rect& other : texts) {
                            EXPECT_TRUE(apart(shown, other)) << where << " touches an earlier text";
                        }
                        texts.push_back(shown);
                    }
                    const auto* burst = ui::FindDirectChild(effects, fmt::format("SkillEffectSlot{}", slot))
                                            ->GetBehaviour<ui::CombatSkillEffectSlotView>();
                    ASSERT_NE(burst, nullptr) << where;
                    for (int graphic = 0; graphic < ui::CombatSkillEffectSlotView::BurstSize; ++graphic) {
                        const engine::Element* shown = burst->ActiveEffect(graphic);
                        if (shown && shown->IsActiveInHierarchy()) {
                            expectWithin(rectOf(shown), room, fmt::format("{} graphic {}", where, graphic));
                        }
                    }
                }
                if (frame == 0) {
                    EXPECT_EQ(texts.size(), 4u) << cardName;
                }
            }
            if (frame == 0) {
                EXPECT_THAT(driver.TruncatedTexts(), IsEmpty()) << "a wide crit shrinks rather than losing digits";
            }
            stage.Animate(1.0f / 60);
        }
    }
}

}  // namespace
}  // namespace zuvazoved::test

namespace zuvazoved::test {
namespace {

TEST(CombatPageWithoutTemplate, BuildsNothingSoThatTheRenderReportsIt) {
    PageHarness harness;
    harness.context.prefabs.combatPagePrefab = "";
    EXPECT_FALSE(harness.Show(ui::TryBuildCombatPageFromPrefab));
    EXPECT_EQ(harness.Page(), nullptr);
}

}  // namespace
}  // namespace zuvazoved::test
