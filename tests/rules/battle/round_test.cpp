/*
 * Checks what happens between two rounds and how the actions of the player lead there. Advancing a
 * round ticks buffs and cooldowns, then restores energy and health and raises the turn counter.
 * Completing an action advances the round once no actions are left, so tests that count actions
 * set the remaining number first.
 */
#include "rules/battle/round.h"

#include <gtest/gtest.h>

#include "rules/battle/battle_setup.h"
#include "rules/battle/buffs.h"
#include "rules/battle/player_action.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct Round : testing::Test, BattleGame {
    Round() { SetEnemy(0, "木桩", 100000, 1); }
};

TEST_F(Round, TheEndOfARoundTicksThenRegenerates) {
    GiveTalent(game, "overcharge");
    GiveTalent(game, "battle_will");
    GivePassive(game, "坚韧不拔");
    game.character.playerHp = 500;
    // 95 + 10 is 5 above the cap of 100, and with the overcharge talent those 5 go into the pool.
    game.character.playerMp = 95;
    game.battle.playerEnergyRegen = 10;
    game.battle.playerCooldowns[SkillName("火球术")] = 2;
    // A cooldown that is already 0 must stay there and not turn negative.
    game.battle.playerCooldowns[SkillName("陨星")] = 0;

    AdvanceRound(game);

    EXPECT_EQ(game.battle.combatTurn, 2);
    EXPECT_EQ(game.battle.playerCooldowns[SkillName("火球术")], 1);
    EXPECT_EQ(game.battle.playerCooldowns[SkillName("陨星")], 0);
    EXPECT_EQ(game.character.playerMp, 100);
    EXPECT_EQ(game.battle.counters.combatOverchargePool, 5);
    EXPECT_EQ(game.character.playerHp, 530);
    EXPECT_EQ(game.battle.playerAtk, 51);
    EXPECT_EQ(game.battle.combatLog,
              (std::vector<std::string>{"⚔️ 战意生效，本场攻击 +1。",
                                        "🏔️ 坚韧不拔生效，回复 30 生命。", "➜ 第 2 回合"}));
}

TEST_F(Round, PassivesAndHasteAddEnergyAndWithoutOverchargeTheExcessIsLost) {
    GivePassive(game, "法力涌动");
    ApplyBuff(game, game.battle.playerBuffs, "haste", 3);
    game.character.playerMp = 80;
    game.battle.playerEnergyRegen = 10;
    AdvanceRound(game);
    // The passive and haste together add 8 to the 10 regenerated: 80 + 18 = 98. The next round
    // would reach 116 and is cut to 100, with nothing stored.
    EXPECT_EQ(game.character.playerMp, 98);
    AdvanceRound(game);
    EXPECT_EQ(game.character.playerMp, 100);
    EXPECT_EQ(game.battle.counters.combatOverchargePool, 0);
}

// Buffs on the player lose one turn per round advance, so a stun of one turn is gone after the
// first and a silence of two after the second.
TEST_F(Round, AStunFromTheEnemyPhaseLosesItsFirstTurnBeforeThePlayerActs) {
    ApplyBuff(game, game.battle.playerBuffs, "stun", 1);
    ApplyBuff(game, game.battle.playerBuffs, "silence", 2);
    AdvanceRound(game);
    EXPECT_FALSE(HasBuff(game.battle.playerBuffs, "stun"));
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "silence"));
    AdvanceRound(game);
    EXPECT_FALSE(HasBuff(game.battle.playerBuffs, "silence"));
}

TEST_F(Round, DamageOverTimeCanEndTheBattleBeforeTheHeals) {
    GivePassive(game, "坚韧不拔");
    // The poison ticks on a source stat of 50 and takes more than the 5 HP left. The passive,
    // which could give 30 back, must not revive the player.
    game.character.playerHp = 5;
    ApplyBuff(game, game.battle.playerBuffs, "poison", 2, 1, 1.0f, 50);
    AdvanceRound(game);
    EXPECT_TRUE(game.battle.IsLost());
    EXPECT_EQ(game.character.playerHp, 0);
}

TEST_F(Round, AnExtraActionLetsThePlayerActAgainBeforeTheEnemies) {
    GiveTalent(game, "gale_breath");
    EXPECT_EQ(GetPlayerActionsPerRound(game), 2);
    game.battle.remainingPlayerActions = 2;
    CompletePlayerAction(game);
    EXPECT_EQ(game.battle.combatTurn, 1);
    EXPECT_EQ(game.battle.combatLog.back(), "💨 疾风之息生效，本回合还可行动 1 次。");
    EXPECT_TRUE(game.shell.footerMessage.ends_with(" 疾风之息：本回合还可行动 1 次。"));
    CompletePlayerAction(game);
    EXPECT_EQ(game.battle.combatTurn, 2);
    EXPECT_EQ(game.battle.remainingPlayerActions, 2);
    // The overload that takes a number answers 1 for 0 as well as for the largest integer, so
    // extreme values give no extra action.
    EXPECT_EQ(GetPlayerActionsPerRound(0), 1);
    EXPECT_EQ(GetPlayerActionsPerRound(INT32_MAX), 1);
}

TEST_F(Round, ElementalResonanceIsSpentByTheSkillAfterTheOneThatGrantsIt) {
    game.character.selectedClassIndex = ClassId("mage").Index();
    // The book is built after the class is chosen, so that it holds the skills of the mage.
    BuildPlayerSkillBook(game);
    // Three actions keep both skills inside one round. Otherwise the tick at the end of the round
    // could remove the buff, and its loss would not prove that the second skill spent it.
    game.battle.remainingPlayerActions = 3;
    ResolveCombatAction(game, {"元素共鸣", ""});
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "elemental_resonance"));
    ResolveCombatAction(game, {"奥术弹", ""});
    EXPECT_FALSE(HasBuff(game.battle.playerBuffs, "elemental_resonance"));
}

}  // namespace
}  // namespace zuvazoved::test
