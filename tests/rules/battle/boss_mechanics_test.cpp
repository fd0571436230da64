/*
 * Tests the special moves of a boss, which are checked against its health and the round number.
 * Each test writes the list of active mechanics itself, sets the boss's HP and calls the check for
 * a chosen round. Mechanics that fire once are remembered in triggeredBossMechanics, so a test
 * that wants them again has to clear it. The repeating ones are checked by the rounds in which
 * they act.
 */
#include "rules/battle/boss_mechanics.h"

#include <gtest/gtest.h>

#include "rules/character/mercenary_stats.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct BossMechanics : testing::Test, BattleGame {
    BossMechanics() {
        EnterEvent("evt_boss", "boss");
        SetEnemy(0, "魔王", 1000, 100);
    }

    EnemySlot& Boss() { return game.battle.enemies[0]; }

    // No round is played: the number is simply set, so a test may skip rounds or go back to an
    // earlier one.
    void CheckInTurn(int turn) {
        game.battle.combatTurn = turn;
        CheckBossMechanics(game);
    }
};

TEST_F(BossMechanics, AShieldPhaseWaitsForItsHealthAndItsTurnAndFiresOnce) {
    game.battle.activeBossMechanics = {
        {.Type = "shield_phase", .TriggerHpPct = 0.7f, .ShieldPct = 0.3f, .Interval = 3}};
    // 650 of 1000 is below the 70 % threshold, so only the round holds the shield back: 2 is no
    // multiple of 3, while 3 is. The shield is 30 % of 1000.
    Boss().hp = 650;
    CheckInTurn(2);
    EXPECT_EQ(Boss().shield, 0);
    CheckInTurn(3);
    EXPECT_EQ(Boss().shield, 300);
    EXPECT_EQ(CountLogLines("🛡️ 魔王 释放护盾 +300。"), 1);
    // Round 6 fits the interval too, but the phase has already fired.
    CheckInTurn(6);
    EXPECT_EQ(Boss().shield, 300);

    // Reaching the threshold only in round 4, the boss waits for round 6.
    game.battle.triggeredBossMechanics.clear();
    Boss().shield = 0;
    Boss().hp = 1000;
    CheckInTurn(3);
    Boss().hp = 650;
    CheckInTurn(4);
    EXPECT_EQ(Boss().shield, 0);
    CheckInTurn(6);
    EXPECT_EQ(Boss().shield, 300);
}

TEST_F(BossMechanics, EnrageRaisesTheAttackByAThirdAndAtLeastByOne) {
    game.battle.activeBossMechanics = {{.Type = "enrage"}};
    // The rise is 30 %: 100 becomes 130. For 3 that would be only 0.9, so the minimum of one point
    // applies and gives 4.
    for (const auto& [attack, raised] : {std::pair{3, 4}, std::pair{100, 130}}) {
        game.battle.triggeredBossMechanics.clear();
        Boss().atk = attack;
        Boss().hp = 300;
        CheckInTurn(1);
        EXPECT_EQ(Boss().atk, raised);
    }
    // The boss is still below its threshold, but a second check must not raise the attack again.
    CheckInTurn(2);
    EXPECT_EQ(Boss().atk, 130);
    EXPECT_EQ(game.battle.enemyBuffs.find(BuffId("strengthen"))->Turns, 99);
}

TEST_F(BossMechanics, ASummonFillsTheFreeSlotsAndReportsAFullField) {
    game.battle.activeBossMechanics = {{.Type = "summon", .SummonId = "skeleton", .Count = 2}};
    // With the boss in slot 0 and this one in slot 2, only slot 1 is free. The first of the two
    // summons takes it and the second finds the field full.
    SetEnemy(2, "哥布林", 50);
    Boss().hp = 500;
    CheckInTurn(1);
    EXPECT_EQ(game.battle.enemies[1].name, "骷髅战士");
    EXPECT_EQ(game.battle.enemies[2].name, "哥布林");
    EXPECT_EQ(CountLogLines("👥 魔王 召唤援军：骷髅战士。"), 1);
    EXPECT_EQ(CountLogLines("👥 魔王 试图继续召唤，但战场已满。"), 1);
}

TEST_F(BossMechanics, RepeatingMechanicsKeepTheirIntervalsAtAnyHealth) {
    // So much HP keeps the mercenary standing through all the hits.
    Hire("warrior", "阿福", 100000);
    game.battle.activeBossMechanics = {{.Type = "aoe_burn"}, {.Type = "poison_cloud"}, {.Type = "drain_life"}};
    CheckInTurn(2);
    EXPECT_EQ(game.character.playerHp, 1000);
    CheckInTurn(3);
    // A burn of 8 % and a drain of 6 % of the player's maximum; the drain heals the boss by half of it.
    EXPECT_EQ(game.character.playerHp, 1000 - 80 - 60);
    EXPECT_LT(game.character.hiredMercenaries[0].currentHp, 100000);
    CheckInTurn(4);
    const BuffState expected{.Id = "poison", .Turns = 2, .Stacks = 1, .DmgCoeff = 0.3f, .SourceStat = 100};
    EXPECT_EQ(*game.battle.playerBuffs.find(BuffId("poison")), expected);
    EXPECT_EQ(*game.character.hiredMercenaries[0].buffs.find(BuffId("poison")), expected);

    // At full health in round 3 the boss had no room to heal, so its HP is lowered to make the
    // drain of round 6 visible. It gets half of what it took from the player and the mercenary
    // together.
    Boss().hp = 900;
    CheckInTurn(6);
    const MercenaryUnit& mercenary = game.character.hiredMercenaries[0];
    const CombatNumber drained = 60 + Max(1, GetMercenaryMaxHp(game, mercenary) * 0.06f);
    EXPECT_EQ(Boss().hp, 900 + drained * 0.5f);
}

TEST_F(BossMechanics, AMechanicThatFellsThePlayerSkipsTheRest) {
    // A burn of twice the maximum HP surely fells the player. Round 12 is a multiple of both 3 and
    // 4, so the poison cloud would be due as well and is left out only because of the fall.
    game.battle.activeBossMechanics = {{.Type = "aoe_burn", .DmgPct = 2}, {.Type = "poison_cloud"}};
    CheckInTurn(12);
    EXPECT_EQ(game.character.playerHp, 0);
    EXPECT_TRUE(game.battle.playerBuffs.empty());
}

TEST_F(BossMechanics, SilenceReachesThePlayerAndTheLivingMercenaries) {
    Hire("warrior", "阿福");
    game.battle.activeBossMechanics = {{.Type = "silence", .Turns = 2}};
    Boss().hp = 400;
    CheckInTurn(5);
    EXPECT_EQ(game.battle.playerBuffs.find(BuffId("silence"))->Turns, 2);
    EXPECT_TRUE(HasBuff(game.character.hiredMercenaries[0].buffs, "silence"));
    EXPECT_EQ(CountLogLines("🤐 魔王 释放沉默领域。"), 1);
}

TEST_F(BossMechanics, ABossFelledByThornsDuringItsDrainStaysDown) {
    GivePassive(game, "荆棘铠甲");
    game.battle.activeBossMechanics = {{.Type = "drain_life"}};
    // The boss's HP has to be looked at again after the thorns, or the heal of 30 would bring it
    // back.
    Boss().hp = 1;
    CheckInTurn(3);
    // A drain of 6 % of 1000 throws 4 back, which fells the boss before it could heal by half of the 60.
    EXPECT_EQ(game.character.playerHp, 1000 - 60);
    EXPECT_EQ(Boss().hp, 0);
    EXPECT_EQ(CountLogLines("汲取恢复"), 0);
}

}  // namespace
}  // namespace zuvazoved::test
