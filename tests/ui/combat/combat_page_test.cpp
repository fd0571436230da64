/*
 * Plays the combat page by taps, from a fresh fight through skills, items and a quick battle to
 * victory, defeat and a revive by ad, and checks the page against the game state behind it. Tests
 * change the game directly and then call Rebind to bring the change onto the page; boxes are
 * compared after RebuildLayout. A finished fight takes taps once the clock has moved past a short
 * wait. A crowded fight then checks text fit and animation at extreme values.
 */
#include <functional>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "content/palette.h"
#include "rules/battle/combat_items.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/bag.h"
#include "rules/character/skill_lists.h"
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
}

}  // namespace
}  // namespace zuvazoved::test

namespace zuvazoved::test {
namespace {

struct CombatFlow : CombatPageFixture {
    void SetUp() override { EnterFight(); }

    // Bounds are local to an element, so they go through its canvas transform before boxes of
    // different parents are compared. An element that is not found gives a default Rect instead of
    // a null dereference.
    engine::Rect RectOf(std::string_view path) const {
        const engine::Element* element = driver.Find(path);
        return element ? element->CanvasTransform().Apply(element->Bounds()) : engine::Rect{};
    }

    /// Taps the first skill until the fight ends; false when it does not within `taps`.
    bool FightWithFirstSkill(int taps = 40) {
        // The limit keeps a fight that never ends from hanging the test. A tap that fails gives up
        // at once, so the caller's assertion stops there.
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
    // The victory card has just taken the place of the skills, so the boxes are laid out anew
    // before they are read.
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
    // The handler was copied before the tap, so it can still run after its button is gone. The
    // event index must end 1 higher, not 2.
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
    // The image and the text are parts that an element may lack, and both are dereferenced below.
    ASSERT_TRUE(button && button->image && label && label->text);
    EXPECT_EQ(label->text->color, palette::gold);
    // Hovered too: without a colour of its own, a button brightens by the engine's step of 18.
    const engine::ButtonColors& states = button->button->colors;
    // Each state uses its own colour when it has one and falls back to the image's colour,
    // brightened for the hover. The gold must be readable on both.
    for (const Color fill : {states.normal.value_or(button->image->color),
                             states.highlighted.value_or(engine::Brightened(button->image->color, 18))}) {
        EXPECT_GE(ContrastRatio(label->text->color, fill), 4.5) << fill.ToHex();
    }
}

TEST_F(CombatFlow, ABattleLostByTapsIsRevivedOnceByAnAdAndThenGoesHome) {
    ClearEnemies();
    // The huge enemy outlasts the taps, and a player with 1 health falls to the first blow that
    // gets through.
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
    // The tap merely hands the host a scene and a reward callback. Running the callback stands for
    // an ad watched to its end, and it must report that the reward was given.
    ASSERT_TRUE(host.adReward && host.adReward());
    EXPECT_FALSE(game.battle.combatEnded);
    EXPECT_TRUE(driver.IsShown("Action0")) << "the revived fight goes on";

    // Setting the health to 0 stages the second defeat without another fight. The revive is spent
    // by now, so going home is the one way on.
    game.character.playerHp = 0;
    Rebind();
    ASSERT_TRUE(game.battle.IsLost());
    EXPECT_FALSE(driver.IsShown("CombatAd")) << "one revive a run";
    // The second defeat is a new result, so its wait is let pass again before the tap.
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
    // A victory goes on by its card or by the button; a defeat offers the way home first and the
    // ad second.
    const Case cases[] = {
        {true, {"Action0", "CombatQuickBattle"}, ScreenPage::FloorEvent},
        {false, {"CombatQuickBattle", "CombatAd"}, ScreenPage::ReincarnateResult},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won ? "victory" : "defeat");
        // The victory case ends on another page, so each case enters a fight of its own.
        EnterFight();
        ClearEnemies();
        // The enemy's 1 against the player's full health makes a victory; a billion against the
        // player's 1 makes a defeat.
        SetEnemy(0, "史莱姆", c.won ? CombatNumber(1) : CombatNumber(1'000'000'000), CombatNumber(1'000'000'000));
        game.character.playerHp = c.won ? game.character.playerMaxHp : CombatNumber(1);
        Rebind();
        // The second skill's place is read before the fight ends, because the result hides that
        // slot.
        Page()->RebuildLayout();
        // Where the second skill stood, under the victory card or where the skills were.
        const engine::Rect secondSkill = RectOf("Action1");
        ASSERT_TRUE(FightWithFirstSkill());
        ASSERT_EQ(game.battle.IsWon(), c.won);

        clock.Advance(0.4);
        // The taps of the fight may have left cues of their own; clearing them leaves what the
        // early taps below cause.
        host.cues.clear();
        for (const std::string& control : c.controls) {
            // Tap succeeds here although the page ignores it, so the proof is in the page, the
            // cues and the ad scene checked below.
            ASSERT_TRUE(driver.Tap(control));
        }
        // Half the sum of the two corners is the centre of the box. This tap lands where a player
        // still hitting the second skill would.
        driver.TapAt((secondSkill.min + secondSkill.max) * 0.5f);
        EXPECT_EQ(game.shell.currentPage, ScreenPage::Combat) << "a tap at 0.4 s does nothing";
        EXPECT_TRUE(game.battle.combatEnded);
        EXPECT_THAT(host.cues, IsEmpty()) << "not even a click";
        EXPECT_THAT(host.adScene, IsEmpty());

        // 0.4 s and 0.2 s make 0.6 s since the result, now past the wait, so the same control that
        // did nothing before goes on.
        clock.Advance(0.2);
        ASSERT_TRUE(driver.Tap(c.controls.front()));
        EXPECT_EQ(game.shell.currentPage, c.after) << "a tap at 0.6 s goes on";
    }
}

TEST_F(CombatFlow, TheControlsKeepTheirPlacesWhateverTheLoadoutAndTheBag) {
    // These boxes of the plain fight are the baseline for the crowded one.
    Page()->RebuildLayout();
    const engine::Rect quick = RectOf("CombatQuickBattle");
    const engine::Rect firstSkill = RectOf("Action0");
    EXPECT_GE(quick.max.y - quick.min.y, 110);

    // Every skill equipped, every consumable in the bag, and a full party.
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    // The loop stops at the shorter of the two lists, so a class with fewer skills than slots
    // leaves the remaining slots as they were.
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
    // The third skill, the eighth item and the second mercenary must really be on show; otherwise
    // equal boxes would prove nothing about a crowded page.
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
    // One button has two roles: it fights the battle out while it runs, and continues the run once
    // it is won.
    EXPECT_EQ(driver.TextOf("CombatQuickBattle"), "继续探索");
}

TEST_F(CombatFlow, AnItemIsUsedByItsButtonAndLeavesTheBarWhenSpent) {
    // A health of 10 leaves the potion something to heal; at full health the last check could not
    // hold.
    game.character.playerHp = 10;
    AddBagItem(game, ItemId("恢复药水"), 1);
    Rebind();
    // The count is read after the potion is added instead of being taken as 1, so potions already
    // in the bag do not upset the checks.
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
    // Slots fill from the front without gaps: with two actions, slots 0 and 1 are active and 2 to
    // 5 are not.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(slots[k]->active, k < actions.size()) << k;
    }
    game.battle.playerCooldowns[SkillName::Find(actions[0].Name)] = 2;
    Rebind();
    EXPECT_EQ(driver.TextOf("Action0/Cost"), "CD:2");
    // This checks that the button takes the tap, not that the skill is cast.
    EXPECT_TRUE(driver.Tap("Action0")) << "a skill that cools down can still be tapped";
}

}  // namespace
}  // namespace zuvazoved::test

namespace zuvazoved::test {
namespace {

// Rebind comes last, because filling the fight changes the game after the page was first shown.
struct CrowdedCombat : CombatPageFixture {
    void SetUp() override {
        EnterFight();
        FillTheCrowdedFight();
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
    // Four effects go to three enemies: k % 3 gives slots 0, 1, 2 and 0 again, so the first enemy
    // plays two at once, along with its two damage texts.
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
    // Fifteen frames are 0.25 s, and the loop after them allows one second more. The animations
    // must be over within those 1.25 s, as the last check would otherwise find the stage still
    // busy.
    for (int frame = 0; frame < 15; ++frame) {
        stage.Animate(1.0f / 60);
    }
    for (int frame = 0; frame < 60 && stage.IsAnimating(); ++frame) {
        stage.Animate(1.0f / 60);
    }
    EXPECT_FALSE(stage.IsAnimating()) << "the screen goes idle once the texts have risen";
}
}  // namespace
}  // namespace zuvazoved::test

namespace zuvazoved::test {
namespace {

// The template's name is replaced before the page is shown. The builder must then return false and
// leave no page at all, not a partly built one.
TEST(CombatPageWithoutTemplate, BuildsNothingSoThatTheRenderReportsIt) {
    PageHarness harness;
    harness.context.prefabs.combatPagePrefab = "";
    EXPECT_FALSE(harness.Show(ui::TryBuildCombatPageFromPrefab));
    EXPECT_EQ(harness.Page(), nullptr);
}

}  // namespace
}  // namespace zuvazoved::test
