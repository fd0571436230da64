/*
 * Checks what each type of skill effect does when the player uses a skill. The helpers build small
 * skills from one or more effects, the tests add talents, passives or set pieces, and the numbers
 * are read from the log, the health and the buff lists. Draws default to 0, which gives the lowest
 * spread of 0.95 and makes the damage exact.
 */
#include "battle_actions_fixture.h"
#include "rules/battle/player_skill.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"

namespace zuvazoved::test {
namespace {

// ATK 100 with a coefficient of 1.5 against DEF 50 rolls 75, and 71 after a spread drawn at 0.
struct SkillEffects : BattleActionsTest {
    SkillEffects() { random.defaultValue = 0; }

    static SkillEffect Damage(int hits = 1) {
        return {.Type = "damage", .Coeff = 1.5f, .StatKey = "atk", .Hits = hits};
    }

    static SkillDef Skill(SkillName name, std::vector<SkillEffect> effects, SkillTarget targets = "single",
                          int cost = 10) {
        return {.Name = name, .Cost = cost, .Targets = targets, .Effects = std::move(effects)};
    }
};

TEST_F(SkillEffects, ADamageEffectHitsAtLeastOnceAndTheWindSetAddsAVolley) {
    const std::pair<int, int> hitsByCount[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const auto& [hits, expected] : hitsByCount) {
        // A new world for each row starts with an empty log, and its random default has to be set
        // again because the fixture sets that of its own world.
        BattleWorld fresh;
        fresh.random.defaultValue = 0;
        ExecutePlayerSkill(fresh.game, Skill("连射", {Damage(hits)}));
        EXPECT_EQ(fresh.CountLogLines("史莱姆 受到 71 伤害"), expected) << hits;
    }
    Wear("weapon", {}, "疾风套装:连射");
    Wear("ring", {}, "疾风套装:连射");
    // The two set pieces name 连射, so its 2 hits become 3. 射击 stays at 2, and the running count
    // goes from 3 to 5.
    ExecutePlayerSkill(game, Skill("连射", {Damage(2)}));
    EXPECT_EQ(CountLogLines("史莱姆 受到 71 伤害"), 3);
    ExecutePlayerSkill(game, Skill("射击", {Damage(2)}));
    EXPECT_EQ(CountLogLines("史莱姆 受到 71 伤害"), 5);
}

TEST_F(SkillEffects, ManaOverloadBoostsEveryHitOfTheFirstDamageEffectOnly) {
    game.battle.counters.pendingManaOverloadBoost = true;
    // The boost covers both hits of the first effect, 71 × 1.25 = 88.75 cut to 88, and is used up
    // before the second effect rolls 71.
    ExecutePlayerSkill(game, Skill("火球术", {Damage(2), Damage()}));
    EXPECT_EQ(CountLogLines("史莱姆 受到 88 伤害"), 2);  // 71 × 1.25
    EXPECT_EQ(CountLogLines("史莱姆 受到 71 伤害"), 1);
    EXPECT_FALSE(game.battle.counters.pendingManaOverloadBoost);
}

TEST_F(SkillEffects, TheSwordSaintCritsOnlyWithSkillsThatCostNothing) {
    GiveTalent(game, "sword_saint");
    // The skill with a cost goes first, because the log is not cleared and a crit line from the
    // free one would break the negative check.
    ExecutePlayerSkill(game, Skill("斩击", {Damage()}, "single", 10));
    EXPECT_FALSE(Logged("💥 暴击！"));
    ExecutePlayerSkill(game, Skill("斩击", {Damage()}, "single", 0));
    EXPECT_TRUE(Logged("💥 暴击！史莱姆 受到 106 伤害"));  // 75 × 1.5 = 112, × 0.95
}

TEST_F(SkillEffects, AnAreaSkillRollsForEachLivingEnemyWithItsTagBonus) {
    SetEnemy(1, "骷髅", 1000, 50, "undead");
    SetEnemy(2, "蝙蝠", 1000, 50).hp = 0;
    SkillEffect effect = Damage();
    effect.BonusTag = "undead";
    // For the undead target 75 × 1.5 gives 112, and × 0.95 gives 106. The slime lacks the tag and
    // takes 71; the dead bat gets neither damage nor an effect.
    effect.BonusMul = 1.5f;
    ExecutePlayerSkill(game, Skill("风暴箭雨", {effect}, "all"));
    EXPECT_TRUE(Logged("史莱姆 受到 71 伤害 (HP:929/1000)"));
    EXPECT_TRUE(Logged("骷髅 受到 106 伤害 (HP:894/1000)"));
    EXPECT_EQ(game.battle.enemies[2].hp, 0);
    EXPECT_EQ(game.battle.pendingCombatSkillEffects,
              (std::vector<CombatSkillEffectEvent>{{GetEnemyTargetKey(0), "arrow"}, {GetEnemyTargetKey(1), "arrow"}}));
}

TEST_F(SkillEffects, AHealOnAlliesAtFullHealthStillEchoesAndTurnsIntoShields) {
    GiveTalent(game, "holy_echo");
    GivePassive(game, "殉道者");
    GivePassive(game, "贵族血统");
    const int index = Hire("阿岩");
    MercenaryUnit& merc = game.character.hiredMercenaries[index];
    // Full health makes the whole heal of 80 overflow, and 32 of it becomes a shield.
    merc.currentHp = GetMercenaryMaxHp(game, merc);

    ExecutePlayerSkill(game, Skill("治疗术", {{.Type = "heal", .Coeff = 1, .StatKey = "hp"}}, "party"));

    // MATK 80 heals; nothing is gained, so all of it turns into a shield.
    EXPECT_TRUE(Logged("💚 你 回复生命 0"));
    EXPECT_TRUE(Logged("💚 阿岩 回复生命 0"));
    EXPECT_TRUE(Logged("🙏 殉道者触发，你获得护盾 +8"));
    EXPECT_EQ(CountLogLines("🛡️ 溢出治疗转化为护盾 +32"), 2);
    // 32 from the overflow and 8 from 殉道者. The merc has no share in the 8 and stays at 32.
    EXPECT_EQ(game.character.playerShield, 40);
    EXPECT_EQ(merc.currentShield, 32);
    // The echo follows the size of the heal and not the health gained: 40 for each of the two
    // targets, which takes the slime from 1000 to 920.
    EXPECT_EQ(CountLogLines("史莱姆 受到 40 神圣伤害"), 2);
    EXPECT_EQ(game.battle.enemies[0].hp, 920);
}

TEST_F(SkillEffects, ShieldsScaleWithTheirStatTalentAndSet) {
    GiveTalent(game, "shield_expert");
    ExecutePlayerSkill(game, Skill("嘲讽", {{.Type = "shield", .Coeff = 2, .StatKey = "def"}}, "self"));
    EXPECT_EQ(game.character.playerShield, 50);  // 40 × 1.25
    EXPECT_TRUE(Logged("🛡️ 你 获得护盾 +50"));

    // The set is put on after the first shield so that only the second gets × 1.5. Shields add up:
    // 50 + 150 = 200.
    Wear("weapon", {}, "奥术套装:护盾");
    Wear("ring", {}, "奥术套装:护盾");
    ExecutePlayerSkill(game, Skill("法力护盾", {{.Type = "shield", .Coeff = 1, .StatKey = "matk"}}, "self"));
    EXPECT_EQ(game.character.playerShield, 200);  // 80 × 1.25 = 100, × 1.5
}

TEST_F(SkillEffects, BuffsDebuffsAndDispelsReachTheirSides) {
    const int index = Hire("阿岩");
    // A party buff is written to the list of the player and to the separate list of each
    // mercenary.
    ExecutePlayerSkill(game, Skill("战吼", {{.Type = "buff", .BuffId = "strengthen", .Turns = 3}}, "party"));
    EXPECT_EQ(game.battle.playerBuffs.find(BuffId("strengthen"))->Turns, 3);
    EXPECT_TRUE(HasBuff(game.character.hiredMercenaries[index].buffs, "strengthen"));

    ExecutePlayerSkill(game, Skill("猎杀标记", {{.Type = "debuff", .BuffId = "hunted", .Turns = 2, .Stacks = 1}}));
    EXPECT_TRUE(HasBuff(game.battle.enemyBuffs, "hunted"));
    // A debuff without a chance of its own lands without a draw.
    EXPECT_EQ(random.valueDraws, 0);

    Put(game.battle.playerBuffs, "burn");
    Put(game.battle.playerBuffs, "slow");
    // An amount of 1 removes burn and leaves slow. The mercenary has no debuff and still gets a
    // line with 0.
    ExecutePlayerSkill(game, Skill("驱散", {{.Type = "dispel", .Amount = 1}}, "party"));
    EXPECT_TRUE(Logged("✨ 你 清除了 1 个减益效果。"));
    EXPECT_TRUE(Logged("✨ 阿岩 清除了 0 个减益效果。"));
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "slow"));
    EXPECT_FALSE(HasBuff(game.battle.playerBuffs, "burn"));
}

TEST_F(SkillEffects, DamageOverTimeGrowsWithTalentsAndPassives) {
    GiveTalent(game, "burn_master");
    GiveTalent(game, "elem_chain");
    GivePassive(game, "野性共鸣");
    GivePassive(game, "暗夜汲魂");
    game.character.playerHp = 900;

    ExecutePlayerSkill(
        game, Skill("火球术", {{.Type = "dot", .StatKey = "matk", .BuffId = "burn", .Turns = 3, .DmgCoeff = 0.5f}}));

    const BuffState& burn = *game.battle.enemyBuffs.find(BuffId("burn"));
    EXPECT_EQ(burn.Turns, 4);
    // 0.5 × 1.4 × 1.3 = 0.91. The 1.3 applies to poison below as well, while the 1.4 belongs to
    // burning.
    EXPECT_FLOAT_EQ(burn.DmgCoeff, 0.5f * 1.4f * 1.3f);
    EXPECT_EQ(burn.SourceStat, 80);
    EXPECT_TRUE(Logged("🌀 元素连锁触发，追加 20 真实伤害。"));
    EXPECT_EQ(game.battle.enemies[0].hp, 980);
    EXPECT_EQ(game.character.playerHp, 912);  // 80 × 0.15
    EXPECT_EQ(game.character.playerMp, 6);
    EXPECT_TRUE(Logged("🌙 暗夜汲魂触发，回复生命 12，能量 +6。"));

    GivePassive(game, "淬毒大师");
    ExecutePlayerSkill(game, Skill("毒箭", {{.Type = "dot", .BuffId = "poison", .Turns = 3, .DmgCoeff = 0.2f}}));
    // 0.2 × 1.5 × 1.3 = 0.39, where the 1.5 comes with the passive given just before.
    EXPECT_FLOAT_EQ(game.battle.enemyBuffs.find(BuffId("poison"))->DmgCoeff, 0.2f * 1.5f * 1.3f);
}

TEST_F(SkillEffects, TheIronWallShieldBashStunsSurelyExceptAgainstABoss) {
    // A draw of 0.99 misses the chance of 0.3, so the stun on the ordinary enemy can come from
    // nothing but the set. Against the boss the same draw decides again, and the stun fails.
    random.defaultValue = 0.99f;
    Wear("weapon", {}, "铁壁套装:盾击");
    Wear("ring", {}, "铁壁套装:盾击");
    const SkillDef bash = Skill("盾击", {{.Type = "stun", .Turns = 1, .Chance = 0.3f}});
    ExecutePlayerSkill(game, bash);
    EXPECT_TRUE(HasBuff(game.battle.enemyBuffs, "stun"));

    game.battle.enemyBuffs.clear();
    EnterFight("boss", "evt_boss");
    ExecutePlayerSkill(game, bash);
    EXPECT_FALSE(HasBuff(game.battle.enemyBuffs, "stun"));
    EXPECT_EQ(random.valueDraws, 2);
}

TEST_F(SkillEffects, TheArchmagesCritStunDoesNotExtendAStun) {
    GiveTalent(game, "archmage", 1);
    // Either flag alone does nothing; both must be true for the stun.
    TryApplyArchmageCritStun(game, true, false);
    TryApplyArchmageCritStun(game, false, true);
    EXPECT_FALSE(HasBuff(game.battle.enemyBuffs, "stun"));
    TryApplyArchmageCritStun(game, true, true);
    EXPECT_EQ(game.battle.enemyBuffs.find(BuffId("stun"))->Turns, 1);  // ⌊1.5⌋
    EXPECT_TRUE(Logged("✨ 大魔导师触发，法术暴击附加眩晕。"));
    game.battle.enemyBuffs.find(BuffId("stun"))->Turns = 1;
    // The higher rank would stun for longer, but an enemy that is already stunned is passed over,
    // so the log still holds one line.
    GiveTalent(game, "archmage", 2);
    TryApplyArchmageCritStun(game, true, true);
    EXPECT_EQ(CountLogLines("大魔导师"), 1);
}

TEST_F(SkillEffects, AnEnergyEffectGivesEnergyAndTheSkillGoesOnAfterTheLastEnemyDies) {
    // The first of three hits kills the slime with its 10 HP. The other two are dropped without a
    // line, and the energy effect after them still runs.
    SetEnemy(0, "史莱姆", 10, 0);
    ExecutePlayerSkill(game, Skill("斩击", {Damage(3), {.Type = "energy", .Amount = 10}}));
    EXPECT_EQ(CountLogLines("史莱姆 受到"), 1);
    EXPECT_EQ(game.character.playerMp, 10);
}

}  // namespace
}  // namespace zuvazoved::test
