/*
 * Tests the check that decides whether a battle is over, and the revive that can reopen a lost
 * one. Each test sets HP by hand, calls the check and looks at its return value, which is true
 * once the battle has ended, and at the traces it leaves: reward, log, footer and sound cues. What
 * has been used up is remembered in different places: some marks go with the battle, while the
 * phoenix and the ad revive are counted for the run.
 */
#include "rules/battle/battle_end.h"

#include <gtest/gtest.h>

#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct BattleEnd : testing::Test, BattleGame {
    BattleEnd() { SetEnemy(0, "史莱姆", 100); }
};

TEST_F(BattleEnd, AVictoryIsPaidOnceHoweverOftenTheEndIsAsked) {
    // An enemy at or below 0 HP is beaten even if it still has a shield. The check then sets both
    // values to 0.
    game.battle.enemies[0].hp = -5;
    game.battle.enemies[0].shield = 40;
    EXPECT_TRUE(TryResolveCombatEnd(game));
    const int gold = game.run.runGold;
    const std::string reward = game.battle.combatRewardText;
    // Later calls still answer true, but the gold, the log and the cues compared below must stay
    // as the first call left them.
    EXPECT_TRUE(TryResolveCombatEnd(game));
    EXPECT_TRUE(TryResolveCombatEnd(game));

    EXPECT_TRUE(game.battle.IsWon());
    EXPECT_EQ(game.run.runGold, gold);
    EXPECT_EQ(game.battle.combatRewardText, reward);
    EXPECT_EQ(game.battle.enemies[0].hp, 0);
    EXPECT_EQ(game.battle.enemies[0].shield, 0);
    EXPECT_EQ(game.shell.footerMessage, "战斗胜利！" + reward);
    EXPECT_EQ(game.battle.combatLog, (std::vector<std::string>{"🎉 胜利！所有敌人被击败！", "奖励: " + reward}));
    EXPECT_EQ(host.cues, std::vector<SfxCue>{SfxCue::Victory});
}

TEST_F(BattleEnd, AFallenPlayerLosesEvenWhenTheLastEnemyFellToo) {
    // Both sides are down here, so the result depends on the order of the checks: the defeat has
    // to come before the victory, or the player would be paid.
    game.battle.enemies[0].hp = 0;
    game.character.playerHp = -3;
    const int gold = game.run.runGold;
    EXPECT_TRUE(TryResolveCombatEnd(game));
    EXPECT_TRUE(game.battle.IsLost());
    EXPECT_EQ(game.character.playerHp, 0);
    EXPECT_EQ(game.run.runGold, gold);
    EXPECT_EQ(game.battle.combatRewardText, "本次挑战失败。可以看广告复活继续。");
    EXPECT_EQ(game.shell.footerMessage, "你被击败了。");
    EXPECT_EQ(host.cues, std::vector<SfxCue>{SfxCue::Defeat});
    EXPECT_TRUE(CanReviveFromAd(game));

    // Reopening the battle makes the check run in full again. With one revive already counted, the
    // same defeat gets the other texts and offers no ad.
    game.battle.combatEnded = false;
    game.run.combatAdReviveCount = 1;
    EXPECT_TRUE(TryResolveCombatEnd(game));
    EXPECT_EQ(game.battle.combatRewardText, "本局已使用过广告复活，请返回主城结算本轮奖励。");
    EXPECT_EQ(game.shell.footerMessage, "复活机会已用完。");
    EXPECT_FALSE(CanReviveFromAd(game));
}

TEST_F(BattleEnd, TheCheckKeepsHpWithinBoundsAndEmptySlotsEmpty) {
    game.character.playerHp = 5000;
    game.battle.enemies[0].hp = 500;
    // An unnamed slot with a maximum of 0 holds no enemy. Its leftover 30 HP and 10 shield are
    // cleared, as they exceed what an empty slot can have.
    game.battle.enemies[1] = {.name = "", .maxHp = 0, .hp = 30, .shield = 10};
    game.battle.enemies[0].shield = -8;
    // The battle goes on because enemy 0 is alive, and the bounds are applied all the same.
    EXPECT_FALSE(TryResolveCombatEnd(game));
    EXPECT_EQ(game.character.playerHp, 1000);
    EXPECT_EQ(game.battle.enemies[0].hp, 100);
    EXPECT_EQ(game.battle.enemies[0].shield, 0);
    EXPECT_EQ(game.battle.enemies[1].hp, 0);
    EXPECT_EQ(game.battle.enemies[1].shield, 0);
}

TEST_F(BattleEnd, UndyingSavesOncePerBattleAndPhoenixOncePerRun) {
    GiveTalent(game, "undying", 2);  // boost 2: the whole of the maximum HP
    GiveTalent(game, "phoenix");
    game.battle.playerBuffs[BuffId("stun")] = {.Id = "stun", .Turns = 2};
    game.character.playerShield = 7;

    // First fall: undying answers before phoenix. It adds its two buffs and leaves the stun and
    // the shield of 7 alone.
    game.character.playerHp = 0;
    EXPECT_FALSE(TryResolveCombatEnd(game));
    EXPECT_EQ(game.character.playerHp, 1000);
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "cc_immune"));
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "strengthen"));
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "stun"));
    EXPECT_EQ(game.character.playerShield, 7);
    EXPECT_EQ(CountLogLines("🛡️ 永不倒下触发，恢复 1000 生命并获得免控/强化。"), 1);

    // Second fall in the same battle: undying is spent, so phoenix steps in with 30 % of 1000.
    game.character.playerHp = 0;
    EXPECT_FALSE(TryResolveCombatEnd(game));
    EXPECT_EQ(game.character.playerHp, 300);
    EXPECT_TRUE(game.character.accumulators.runPhoenixUsed);
    EXPECT_EQ(CountLogLines("🔥 浴火重生触发，恢复 300 生命。"), 1);

    // Third fall: nothing is left to save the player.
    game.character.playerHp = 0;
    EXPECT_TRUE(TryResolveCombatEnd(game));
    EXPECT_TRUE(game.battle.IsLost());

    // The next battle has its undying again, but the run's phoenix is spent.
    game.battle = {};
    SetEnemy(0, "史莱姆", 100);
    game.character.playerHp = 0;
    EXPECT_FALSE(TryResolveCombatEnd(game));
    // Undying has just been used for this battle too, and the phoenix mark lies in the character,
    // which the new battle did not reset.
    game.character.playerHp = 0;
    EXPECT_TRUE(TryResolveCombatEnd(game));
}

TEST_F(BattleEnd, AnAdReviveRestoresThePlayerInTheSameRound) {
    game.battle.combatTurn = 4;
    game.character.playerMp = 3;
    game.battle.playerBuffs[BuffId("stun")] = {.Id = "stun", .Turns = 2};
    game.battle.playerCooldowns[SkillName("火球术")] = 2;
    game.character.playerHp = 0;
    // The revive starts from a battle that has ended, so the test stops here if it has not.
    ASSERT_TRUE(TryResolveCombatEnd(game));

    ApplyAdRevive(game);

    EXPECT_FALSE(game.battle.combatEnded);
    EXPECT_EQ(game.battle.combatRewardText, "");
    EXPECT_EQ(game.character.playerHp, 1000);
    EXPECT_EQ(game.character.playerMp, 100);
    EXPECT_EQ(game.character.playerShield, 100);
    // The revive clears the buffs, stun included, but keeps the cooldown of 2 and the round number
    // 4.
    EXPECT_TRUE(game.battle.playerBuffs.empty());
    EXPECT_EQ(game.battle.playerCooldowns[SkillName("火球术")], 2);
    EXPECT_EQ(game.battle.combatTurn, 4);
    EXPECT_EQ(game.battle.remainingPlayerActions, 1);
    EXPECT_EQ(game.shell.footerMessage, "已复活，继续战斗。");
    EXPECT_EQ(game.run.combatAdReviveCount, 1);
    EXPECT_EQ(game.battle.pendingCombatFloatingTexts.size(), 2u);

    // The revive counted itself, so the next fall is final.
    game.character.playerHp = 0;
    EXPECT_TRUE(TryResolveCombatEnd(game));
    EXPECT_FALSE(CanReviveFromAd(game));
}

}  // namespace
}  // namespace zuvazoved::test
