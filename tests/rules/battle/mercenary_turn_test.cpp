/*
 * Checks the phase in which hired mercenaries attack the enemies. The tests fill the roster and
 * the enemy slots, run the phase once or twice, and read the combat log, the queued effects and
 * the health or shield that is left.
 */
#include "rules/battle/mercenary_turn.h"

#include <gtest/gtest.h>

#include "rules/battle/buffs.h"
#include "rules/battle/damage_formula.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct MercenaryTurn : testing::Test, BattleGame {};

TEST_F(MercenaryTurn, TheFirstTwoOfTheRosterAttackByTheirClass) {
    // The dummy needs enough health to outlive the first attack, because a kill would end the
    // phase before the mage acts.
    SetEnemy(0, "木桩", 100000);
    Hire("warrior", "阿福");
    Hire("mage", "小美");
    Hire("assassin", "影子");
    RunActiveMercenaryTurns(game);
    EXPECT_EQ(game.battle.combatLog[0], "阿福 使用【斩击】");
    EXPECT_EQ(CountLogLines("小美 使用【奥术弹】"), 1);
    EXPECT_EQ(CountLogLines("影子"), 0);
    EXPECT_EQ(CountLogLines("佣兵伤害"), 2);
    EXPECT_EQ(game.battle.pendingCombatSkillEffects,
              (std::vector<CombatSkillEffectEvent>{{GetMercenaryTargetKey(0), "slash"},
                                                   {GetMercenaryTargetKey(1), "magic"}}));
}

TEST_F(MercenaryTurn, AStunnedMercenarySkipsAndAKillEndsThePhase) {
    SetEnemy(0, "木桩", 100000);
    ApplyBuff(game, Hire("warrior", "阿福").buffs, "stun", 1);
    Hire("ranger", "阿箭");
    RunActiveMercenaryTurns(game);
    EXPECT_EQ(CountLogLines("💫 阿福 被眩晕，跳过行动。"), 1);
    EXPECT_EQ(CountLogLines("阿箭 使用【射击】"), 1);

    // The log is emptied so that the count covers the second run alone. With the stun gone the
    // warrior strikes first, kills the enemy with its 1 HP, and the ranger gets no turn.
    game.battle.combatLog.clear();
    game.character.hiredMercenaries[0].buffs.clear();
    game.battle.enemies[0].hp = 1;
    RunActiveMercenaryTurns(game);
    EXPECT_EQ(CountLogLines("使用【"), 1);
    EXPECT_TRUE(game.battle.IsWon());
}

TEST_F(MercenaryTurn, AHitWearsTheShieldDownBeforeTheHp) {
    EnemySlot& enemy = SetEnemy(0, "石像", 1000);
    // The shield is far larger than one hit, so nothing spills over into health and no damage line
    // is written.
    enemy.shield = 1'000'000;
    Hire("warrior", "阿福");
    RunActiveMercenaryTurns(game);
    EXPECT_EQ(enemy.hp, 1000);
    EXPECT_LT(enemy.shield, 1'000'000);
    EXPECT_EQ(CountLogLines("石像 的护盾 吸收了"), 1);
    EXPECT_EQ(CountLogLines("佣兵伤害"), 0);
}

TEST_F(MercenaryTurn, ArmourBreakHalvesTheDefenceAtFiveStacks) {
    Hire("warrior", "阿福");
    const BaseStats stats = GetMercenaryFinalStats(game, game.character.hiredMercenaries[0]);
    // The defence is twice the attack of the mercenary, so halving it makes the two equal. With an
    // attack of 40, a defence of 80 would count as 40, which is why the expected damage takes the
    // attack for both arguments.
    EnemySlot& enemy = SetEnemy(0, "石像", 100000, 10, stats.Atk * 2);
    ApplyBuff(game, game.battle.enemyBuffs, "armor_break", 2, 5);
    random.values = {0.99f, 0.5f};  // no crit, a spread of exactly 1
    RunActiveMercenaryTurns(game);
    EXPECT_EQ(100000 - enemy.hp, CalcBaseDamage(stats.Atk, stats.Atk, 1));
}

}  // namespace
}  // namespace zuvazoved::test
