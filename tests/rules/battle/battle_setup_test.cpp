/*
 * Tests how a battle is prepared: the reset of HP, stats, buffs, counters and enemies, the opening
 * shield, and the player's skill book. The fixture first enters a combat event, because the reset
 * takes its enemies from the current event. The tests put leftovers of an earlier battle into the
 * state, call the reset and check that they are gone. BeginBattle is tested apart from
 * ResetCombatState because it alone uses up the shield gained from events.
 */
#include "rules/battle/battle_setup.h"

#include <gtest/gtest.h>

#include "rules/battle/buffs.h"
#include "rules/character/player_stats.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct BattleSetup : testing::Test, BattleGame {
    BattleSetup() { EnterEvent("evt_combat_normal", "combat"); }

    // Asks the rules for the maximum instead of fixing a number, so the tests hold when class
    // stats change.
    CombatNumber FinalMaxHp() const { return GetSelectedClassBaseStats(game).Hp; }
};

TEST_F(BattleSetup, ARefreshKeepsTheHpThatTheNewMaximumAllows) {
    const CombatNumber maxHp = FinalMaxHp();
    struct Row {
        CombatNumber oldHp;
        bool refill;
        CombatNumber expected;
    };
    // Without a refill the old HP is kept between 0 and the new maximum, so 40 stays 40 and -7
    // becomes 0. With a refill the old value does not matter.
    const Row rows[] = {
        {maxHp + 500, false, maxHp}, {40, false, 40}, {0, false, 0}, {-7, false, 0}, {0, true, maxHp},
    };
    for (const Row& row : rows) {
        game.character.playerHp = row.oldHp;
        ResetCombatState(game, row.refill);
        EXPECT_EQ(game.character.playerHp, row.expected) << row.oldHp;
        EXPECT_EQ(game.character.playerMaxHp, maxHp);
        // Energy is filled up in every row, whatever the refill flag says.
        EXPECT_EQ(game.character.playerMp, game.character.playerMaxMp);
    }
}

TEST_F(BattleSetup, ABattleStartsAfreshAgainstTheCurrentEventsEnemies) {
    game.battle.combatTurn = 9;
    game.battle.combatEnded = game.battle.combatVictory = true;
    game.battle.combatRewardText = "旧的奖励";
    game.battle.combatResultShownAt = 12.5;
    game.battle.counters.combatComboStack = 3;
    game.battle.triggeredBossMechanics = {0, 1};
    // These calls also write log lines. The exact comparison of the log at the end shows that the
    // reset drops them.
    ApplyBuff(game, game.battle.playerBuffs, "stun", 2);
    ApplyBuff(game, game.battle.enemyBuffs, "poison", 2);
    game.battle.playerCooldowns[SkillName("火球术")] = 2;
    Hire("warrior", "阿福").currentShield = 30;

    ResetCombatState(game, false);

    const BattleState& battle = game.battle;
    EXPECT_EQ(battle.combatTurn, 1);
    EXPECT_FALSE(battle.combatEnded);
    EXPECT_FALSE(battle.combatVictory);
    EXPECT_EQ(battle.combatRewardText, "");
    EXPECT_FALSE(battle.combatResultShownAt) << "the next result holds off taps from when it shows";
    EXPECT_EQ(battle.counters.combatComboStack, 0);
    EXPECT_TRUE(battle.triggeredBossMechanics.empty());
    EXPECT_TRUE(battle.playerBuffs.empty());
    EXPECT_TRUE(battle.enemyBuffs.empty());
    EXPECT_EQ(battle.playerCooldowns[SkillName("火球术")], 0);
    EXPECT_EQ(game.character.hiredMercenaries[0].currentShield, 0);
    // These are the 7 skills of the class's archetype and the 24 that every class gets.
    EXPECT_EQ(battle.playerSkillBook.size(), 31u);
    EXPECT_TRUE(battle.playerSkillBook.contains(SkillName("斩击")));
    EXPECT_EQ(battle.remainingPlayerActions, 1);
    EXPECT_GT(battle.enemies[0].hp, 0);
    EXPECT_EQ(battle.enemyIntentText, "攻击");
    // The order counts as well: passives, talents and class are reported before the battle start
    // and the first round.
    EXPECT_EQ(battle.combatLog,
              (std::vector<std::string>{"已激活被动: 暂无", "当前携带天赋: 已选天赋：暂无", "你 的当前职业为【战士】",
                                        "⚔️ 战斗开始", "➜ 第 1 回合"}));
}

TEST_F(BattleSetup, TheOpeningShieldAddsTheShareOfTalentsAndPassives) {
    ResetCombatState(game, true);
    EXPECT_EQ(game.character.playerShield, 0);

    GiveTalent(game, "opening_shield");
    GivePassive(game, "冰霜护甲");
    GivePassive(game, "祝福光环");
    ResetCombatState(game, true);
    const CombatNumber matk = game.battle.playerMatk;
    // The three shares are added, not multiplied: 10 % of the maximum HP, then 30 % and 15 % of
    // the magic attack. Both stats are read after the reset, since it works them out anew.
    EXPECT_EQ(game.character.playerShield, game.character.playerMaxHp * 0.1f + matk * 0.3f + matk * 0.15f);
}

TEST_F(BattleSetup, TheShieldOfEventsJoinsTheNextBattleOnce) {
    game.character.eventShield = 120;
    // A plain reset neither grants the event shield nor loses it; it waits for a real battle
    // start.
    ResetCombatState(game, false);
    EXPECT_EQ(game.character.playerShield, 0);
    EXPECT_EQ(game.character.eventShield, 120);

    // The start moves the 120 over and empties the store, so the second start below finds nothing
    // to give.
    BeginBattle(game);
    EXPECT_EQ(game.character.playerShield, 120);
    EXPECT_EQ(game.character.eventShield, 0);

    BeginBattle(game);
    EXPECT_EQ(game.character.playerShield, 0);
}

TEST_F(BattleSetup, TheHuntersEyeEndsWithItsBattle) {
    GiveTalent(game, "hunter_eye");
    ResetCombatState(game, true);
    const CombatNumber attack = game.battle.playerAtk;
    // Imitates a bonus gained during battle: 25 on the attack, with the same 25 noted in the
    // counters. The reset has to undo both, or the attack would grow from battle to battle.
    game.battle.counters.combatHunterEyeAtkBonus = 25;
    game.battle.counters.combatHunterEyeRaw = 25;
    game.battle.playerAtk += 25;

    ResetCombatState(game, false);

    EXPECT_EQ(game.battle.playerAtk, attack);
    EXPECT_EQ(game.battle.counters.combatHunterEyeAtkBonus, 0);
}

TEST_F(BattleSetup, ThePlayersSkillBookFollowsTheArchetypeOfTheClass) {
    struct Row {
        ClassId classId;
        ClassId promotion;
        SkillName basic;
    };
    // A promotion takes the set of its own archetype, which need not be that of its base class.
    const Row rows[] = {
        {"warrior", {}, "斩击"},
        {"vampire", {}, "斩击"},
        {"mage", {}, "奥术弹"},
        {"priest", {}, "圣光弹"},
        {"assassin", {}, "射击"},
        {"vampire", "nighthexer", "奥术弹"},
        {"vampire", "bloodlord", "斩击"},
        {"priest", "inquisitor", "圣光弹"},
        {"assassin", "venomancer", "射击"},
        {"mage", "chronomancer", "奥术弹"},
    };
    for (const auto& [classId, promotion, basic] : rows) {
        game.character.selectedClassIndex = classId.Index();
        game.character.promoted = static_cast<bool>(promotion);
        game.character.promotedClassId = promotion;
        // Emptied first, so that the size and the contents checked below come from this row alone.
        game.battle.playerSkillBook.clear();
        BuildPlayerSkillBook(game);
        EXPECT_TRUE(game.battle.playerSkillBook.contains(basic)) << classId << " " << promotion;
        EXPECT_TRUE(game.battle.playerSkillBook.contains(SkillName("审判"))) << classId << " " << promotion;
        EXPECT_EQ(game.battle.playerSkillBook.size(), 7u + 24u) << classId << " " << promotion;
    }
    // With no class selected, index -1, the book still gets filled, using the set that holds this
    // basic skill.
    game.character.selectedClassIndex = -1;
    game.character.promoted = false;
    game.character.promotedClassId = {};
    game.battle.playerSkillBook.clear();
    BuildPlayerSkillBook(game);
    EXPECT_TRUE(game.battle.playerSkillBook.contains(SkillName("射击")));
}

}  // namespace
}  // namespace zuvazoved::test
