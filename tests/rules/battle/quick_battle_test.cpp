/*
 * Checks the automatic battle, from the choice of a single action to the closing message. The
 * fixture enters a normal fight and resets its state; each test then bends the health, attack or
 * skills so that the fight ends in a known way. Results are read from the last log line, the
 * footer and the battle state.
 */
#include "rules/battle/quick_battle.h"

#include <gtest/gtest.h>

#include "rules/battle/battle_setup.h"
#include "rules/battle/buffs.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct QuickBattle : testing::Test, BattleGame {
    QuickBattle() {
        EnterEvent("evt_combat_normal", "combat");
        game.character.equippedSkills[0] = "斩击";
        ResetCombatState(game, true);
    }

    // Replaces the whole skill book. Skills are keyed by name, so a repeated name would overwrite
    // the earlier entry.
    void FillBook(std::initializer_list<SkillDef> skills) {
        game.battle.playerSkillBook.clear();
        for (const SkillDef& skill : skills) {
            game.battle.playerSkillBook[skill.Name] = skill;
        }
    }

    static std::vector<CombatAction> Actions(std::initializer_list<std::string_view> names) {
        std::vector<CombatAction> actions;
        for (const std::string_view name : names) {
            actions.push_back({std::string(name), ""});
        }
        return actions;
    }
};

TEST_F(QuickBattle, APickPrefersTheDearestUsableSkillAndHealsWhenHurt) {
    const SkillEffect heal{.Type = "heal"};
    const SkillEffect damage{.Type = "damage"};
    FillBook({{.Name = "斩击", .Effects = {damage}},
              {.Name = "盾击", .Cost = 20, .Effects = {damage}},
              {.Name = "治疗术", .Cost = 20, .Effects = {heal}},
              {.Name = "陨星", .Cost = 60, .Effects = {damage}}});
    const std::vector<CombatAction> actions = Actions({"待命", "斩击", "盾击", "治疗术", "陨星"});

    EXPECT_EQ(PickQuickBattleAction(game, actions).Name, "陨星");
    // 30 energy rules out 陨星 at 60. 盾击 and 治疗术 both cost 20, and the attack wins while the player
    // is healthy; at 40 % health the heal does.
    game.character.playerMp = 30;
    EXPECT_EQ(PickQuickBattleAction(game, actions).Name, "盾击");
    game.character.playerHp = game.character.playerMaxHp * 0.4f;
    EXPECT_EQ(PickQuickBattleAction(game, actions).Name, "治疗术");

    // The heal is cooling down and silence bars 盾击, which costs energy, so the choice falls to the
    // free 斩击.
    game.battle.playerCooldowns[SkillName("治疗术")] = 1;
    ApplyBuff(game, game.battle.playerBuffs, "silence", 2);
    EXPECT_EQ(PickQuickBattleAction(game, actions).Name, "斩击");
    game.battle.playerCooldowns[SkillName("斩击")] = 1;
    EXPECT_EQ(PickQuickBattleAction(game, actions).Name, "待命");
    // No wait action is on offer here and the one skill is cooling down, so the picker makes up a
    // wait action of its own.
    EXPECT_EQ(PickQuickBattleAction(game, Actions({"斩击"})), (CombatAction{"待命", "魔法:0"}));
}

TEST_F(QuickBattle, AOneRoundVictoryWritesOneSummaryAndTheResult) {
    game.battle.enemies[0].hp = 1;
    // Emptying the other slots lets one hit on the enemy with 1 HP win the battle.
    game.battle.enemies[1] = game.battle.enemies[2] = {};
    // Lines from the setup would spoil the count of exactly one log line.
    game.battle.combatLog.clear();

    RunQuickBattle(game);

    ASSERT_TRUE(game.battle.IsWon());
    const std::vector<std::string>& log = game.battle.combatLog;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("⚡ 第 1 回合：你造成 ")) << log[0];
    EXPECT_TRUE(log[0].ends_with("（敌方全灭），敌方已被击败。  ⚡ 快速战斗完成！用时 1 回合，共 1 步。")) << log[0];
    EXPECT_EQ(game.shell.footerMessage, "快速战斗完成！" + game.battle.combatRewardText);
    EXPECT_FALSE(game.battle.quickBattleMode);
    EXPECT_TRUE(game.battle.quickBattle.quickBattleRoundSummaries.empty());
}

TEST_F(QuickBattle, AStalemateIsDeclaredWonAfterFifteenHundredActions) {
    for (EnemySlot& enemy : game.battle.enemies) {
        if (!enemy.name.empty()) {
            // This number does not fit in 64 bits, hence the parse from text. Together with an
            // attack of 1 against a billion HP it keeps either side from falling before the step
            // limit.
            enemy.hp = enemy.maxHp = CombatNumber::Parse("1000000000000000000000");
            enemy.atk = 1;
        }
    }
    game.character.playerHp = game.character.playerMaxHp = 1'000'000'000;
    const int gold = game.run.runGold;

    RunQuickBattle(game);

    ASSERT_TRUE(game.battle.IsWon());
    EXPECT_GT(game.run.runGold, gold);
    const std::string& last = game.battle.combatLog.back();
    EXPECT_TRUE(last.ends_with(
        "  ⚠️ 战斗僵持过久，强制判定胜利。 ⚡ 快速战斗完成！用时 1501 回合，共 1501 步。"))
        << last;
    // More than 1500 rounds leave 40 lines, so the log keeps its newest entries, among them the
    // closing line.
    EXPECT_EQ(game.battle.combatLog.size(), 40u);
}

TEST_F(QuickBattle, ADefeatTellsHowLongThePlayerLasted) {
    game.character.playerHp = 1;
    for (EnemySlot& enemy : game.battle.enemies) {
        // The enemies must survive the first action of the player, so that their reply ends the
        // fight in round 1.
        enemy.hp = enemy.maxHp = 1'000'000;
        enemy.atk = 1'000'000;
    }
    RunQuickBattle(game);
    ASSERT_TRUE(game.battle.IsLost());
    EXPECT_TRUE(game.battle.combatLog.back().ends_with("，你已倒下。  ⚡ 快速战斗战败，累计坚持 1 回合。"))
        << game.battle.combatLog.back();
    EXPECT_EQ(game.shell.footerMessage, "快速战斗结束：你被击败了。");
}

}  // namespace
}  // namespace zuvazoved::test
