/*
 * Checks how an enemy picks and carries out its skills. The tests set up slots and buffs on the
 * inherited battle game, script the random source, call the pick, the single skill or the whole
 * enemy turn, and read the result from the game state and the combat log. Chances and the choice
 * of target come from the scripted draws, so these have to be set before the call that uses them.
 */
#include "rules/battle/enemy_turn.h"

#include <gtest/gtest.h>

#include "rules/battle/buffs.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct EnemyTurn : testing::Test, BattleGame {
    EnemySlot& Caster() {
        EnemySlot& enemy = SetEnemy(0, "萨满", 100, 20);
        enemy.skillIds = {"e_heal_self", "e_warcry", "e_shield_self", "e_curse", "e_poison_dagger", "e_shadow_bolt"};
        return enemy;
    }
};

// The choice runs down a priority list, and a skill ruled out by the situation costs no draw. With
// 30 HP the draw of 0.9 refuses the war cry and the shield then follows undrawn, so one draw is
// counted. At full health without a shield, four refusals in a row lead to the plain attack.
TEST_F(EnemyTurn, AnEnemyChoosesByItsHealthItsShieldAndTheBuffsOfBothSides) {
    EnemySlot& caster = Caster();
    struct Row {
        std::string_view situation;
        int hp, shield;
        std::vector<float> draws;
        EnemySkillId expected;
        int drawsTaken;
    };
    const Row rows[] = {
        {"below 30 % it heals without drawing", 29, 0, {}, "e_heal_self", 0},
        {"at 30 % the war cry is drawn for, then it shields", 30, 0, {0.9f}, "e_shield_self", 1},
        {"with a shield it curses", 50, 5, {0.9f, 0.1f}, "e_curse", 2},
        {"at full health the war cry", 100, 0, {0.1f}, "e_warcry", 1},
        {"otherwise the plain attack", 100, 0, {0.9f, 0.9f, 0.9f, 0.9f}, "e_attack", 4},
    };
    // The rows share one caster, so health, shield, scripted draws and the draw counter are all
    // set again for each row.
    for (const Row& row : rows) {
        caster.hp = row.hp;
        caster.shield = row.shield;
        random.values = {row.draws.begin(), row.draws.end()};
        random.valueDraws = 0;
        EXPECT_EQ(PickEnemySkillId(game, 0), row.expected) << row.situation;
        EXPECT_EQ(random.valueDraws, row.drawsTaken) << row.situation;
    }

    // What the player already suffers is not chosen again, and is not drawn for.
    ApplyBuff(game, game.battle.enemyBuffs, "strengthen", 2);
    // With strengthen on the enemies and weaken on the player, the war cry and the curse drop out.
    // The single draw of 0.1 therefore reaches the poison dagger, and once poison is on the player
    // as well it reaches the shadow bolt.
    ApplyBuff(game, game.battle.playerBuffs, "weaken", 2);
    random.values = {0.1f};
    EXPECT_EQ(PickEnemySkillId(game, 0), EnemySkillId("e_poison_dagger"));
    ApplyBuff(game, game.battle.playerBuffs, "poison", 2);
    random.values = {0.1f};
    EXPECT_EQ(PickEnemySkillId(game, 0), EnemySkillId("e_shadow_bolt"));

    // Zero HP is also below 30 %, yet a fallen caster gets the plain attack and not the heal.
    caster.hp = 0;
    EXPECT_EQ(PickEnemySkillId(game, 0), EnemySkillId("e_attack"));
    EXPECT_EQ(PredictEnemyIntent(game), "攻击");
}

// Buffs on the enemy side sit in one shared list, so one stun makes three enemies skip. Its single
// turn runs out as the round ends, and the turn counter still moves from 1 to 2.
TEST_F(EnemyTurn, AStunOnTheEnemySideSkipsEveryEnemyAndTheRoundStillEnds) {
    SetEnemy(0, "甲", 100);
    SetEnemy(1, "乙", 100);
    SetEnemy(2, "丙", 100);
    ApplyBuff(game, game.battle.enemyBuffs, "stun", 1);
    RunEnemyTurn(game);
    EXPECT_EQ(CountLogLines("被眩晕，跳过行动。"), 3);
    EXPECT_EQ(game.character.playerHp, 1000);
    EXPECT_EQ(game.battle.combatTurn, 2);
    EXPECT_FALSE(HasBuff(game.battle.enemyBuffs, "stun"));
    EXPECT_EQ(game.shell.footerMessage, "敌方回合结束。你的生命 1000/1000，护盾 0。");
}

TEST_F(EnemyTurn, HitsOnAFallenMercenaryMoveOnToTheFirstLivingAlly) {
    SetEnemy(0, "弓手", 100, 30);
    // With 1 HP the priest dies of the first hit, and the two hits after it are logged against the
    // player.
    Hire("priest", "老李", 1);
    random.integers = {50};  // past the warrior's aggro of 50: the priest
    ExecuteEnemySkill(game, 0, GetEnemySkill("e_multi_shot"));
    EXPECT_FALSE(game.character.hiredMercenaries[0].alive);
    EXPECT_EQ(CountLogLines("对你造成"), 2);
    EXPECT_LT(game.character.playerHp, 1000);
}

TEST_F(EnemyTurn, OnlyAnAttackThatEndsOnThePlayerStunsPoisonsOrDebuffs) {
    SetEnemy(0, "骷髅", 100, 10);
    Hire("priest", "老李", 100000);
    random.defaultValue = 0;  // every chance succeeds
    const EnemySkillDef& bash = GetEnemySkill("e_shield_bash");

    random.integers = {50};
    ExecuteEnemySkill(game, 0, bash);
    EXPECT_TRUE(game.battle.playerBuffs.empty());

    // A target draw of 0 falls on the player, where 50 above fell on the priest.
    random.integers = {0};
    ExecuteEnemySkill(game, 0, bash);
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "stun"));

    // The stun from the previous bash has to go first, or the check for its absence could not tell
    // a blocked stun from an old one.
    game.battle.playerBuffs.clear();
    ApplyBuff(game, game.battle.playerBuffs, "cc_immune", 2);
    random.integers = {0};
    ExecuteEnemySkill(game, 0, bash);
    EXPECT_FALSE(HasBuff(game.battle.playerBuffs, "stun"));

    // The immunity given above was not cleared, and the poison still lands. Its source stat of 10
    // is the attack of the skeleton.
    random.integers = {0};
    ExecuteEnemySkill(game, 0, GetEnemySkill("e_poison_dagger"));
    EXPECT_EQ(*game.battle.playerBuffs.find(BuffId("poison")),
              (BuffState{.Id = "poison", .Turns = 2, .Stacks = 1, .DmgCoeff = 0.22f, .SourceStat = 10}));
}

TEST_F(EnemyTurn, SelfTargetedSkillsHealShieldAndStrengthenTheEnemySide) {
    EnemySlot& enemy = SetEnemy(0, "树人", 100, 10);
    enemy.hp = 20;
    ExecuteEnemySkill(game, 0, GetEnemySkill("e_heal_self"));
    ExecuteEnemySkill(game, 0, GetEnemySkill("e_shield_self"));
    ExecuteEnemySkill(game, 0, GetEnemySkill("e_warcry"));
    EXPECT_EQ(enemy.hp, 35);
    EXPECT_EQ(enemy.shield, 25);
    EXPECT_EQ(game.battle.enemyBuffs.find(BuffId("strengthen"))->Turns, 2);
    EXPECT_EQ(CountLogLines("💚 树人 回复生命 15"), 1);
    EXPECT_EQ(CountLogLines("🛡️ 树人 获得护盾 +25"), 1);
}

TEST_F(EnemyTurn, LifestealHealsByWhatTheHitsDealt) {
    EnemySlot& enemy = SetEnemy(0, "食尸鬼", 1000, 100);
    enemy.hp = 500;
    ExecuteEnemySkill(game, 0, GetEnemySkill("e_lifedrain"));
    const CombatNumber dealt = 1000 - game.character.playerHp;
    // Without damage the next check would hold trivially, since 500 + 0 × 0.6 is the starting
    // health.
    ASSERT_GT(dealt, 0);
    EXPECT_EQ(enemy.hp, 500 + dealt * 0.6f);
}

TEST_F(EnemyTurn, AnAttackerFelledByThornsDrainsNothingBack) {
    GivePassive(game, "荆棘铠甲");
    EnemySlot& enemy = SetEnemy(0, "食尸鬼", 1000, 100);
    // One HP is less than the 7 thrown back, so the thorns are sure to kill; health then stops at
    // 0 and not at −6.
    enemy.hp = 1;
    random.values = {0.5f, 0};  // no crit, the lowest spread
    ExecuteEnemySkill(game, 0, GetEnemySkill("e_lifedrain"));
    // ⌊100 × 100 × 1.15 / (100 + 2 × 10)⌋ = 95, × 0.95 = 90 taken and 7 thrown back: the ghoul falls before it
    // could drain 54 of the 90.
    EXPECT_EQ(game.character.playerHp, 1000 - 90);
    EXPECT_EQ(enemy.hp, 0);
    EXPECT_EQ(CountLogLines("吸取生命"), 0);
}

}  // namespace
}  // namespace zuvazoved::test
