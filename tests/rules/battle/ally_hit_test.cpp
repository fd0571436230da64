/*
 * Pins down what an enemy's hit does to the player or a mercenary, step by step: dodges,
 * reductions, shield, rescue, HP and the strikes back. Chance is scripted: the numbers in
 * random.values are used up in order and valueDraws counts them, so a draw that is added, dropped
 * or moved hands the later numbers to the wrong check. HP, stacks and spent rescues stay in the
 * game between calls, so a case that needs a clean start makes its own BattleWorld. Results are
 * read from the returned damage, the log and the floating texts.
 */
#include "battle_actions_fixture.h"
#include "rules/battle/ally_damage.h"
#include "rules/battle/ally_support.h"
#include "rules/battle/damage_formula.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"

namespace zuvazoved::test {
namespace {

struct AllyHit : BattleActionsTest {};

TEST_F(AllyHit, AFallenPlayerTakesNothingAndDrawsNothing) {
    GivePassive(game, "闪避本能");
    Put(game.battle.playerBuffs, "evasion");
    game.character.playerHp = 0;
    EXPECT_EQ(ApplyDamageToPlayer(game, 100, true, 0), 0);
    // Both dodges in place would draw for a living player, so zero draws shows that the fall is
    // tested before them.
    EXPECT_EQ(random.valueDraws, 0);
}

TEST_F(AllyHit, DodgesAreTestedInOrderAndOnlyThoseThePlayerHasDraw) {
    Put(game.battle.playerBuffs, "evasion");
    GivePassive(game, "闪避本能");
    // 0.25 goes to the evasion buff and misses, 0.149 to the passive and hits. The log line names
    // the passive, which confirms who got the second number.
    random.values = {0.25f, 0.149f};
    EXPECT_EQ(ApplyDamageToPlayer(game, 100, false, 0), 0);
    EXPECT_TRUE(Logged("🌪️ 闪避本能触发，你 完全闪避了这次攻击。"));
    EXPECT_EQ(FloatingTexts(PlayerTargetKey), (std::vector<std::string>{"完美闪避!"}));
    EXPECT_EQ(game.character.playerHp, 1000);

    BattleWorld lucky;
    GiveTalent(lucky.game, "lucky_dodge");
    lucky.random.values = {0.349f};
    EXPECT_EQ(ApplyDamageToPlayer(lucky.game, 100, true, 0), 0);
    EXPECT_TRUE(lucky.Logged("🍀 幸运闪避触发，你 闪避了这次暴击。"));
    // A plain hit asks nothing of the lucky dodge: its one draw is the passive shield's.
    EXPECT_EQ(ApplyDamageToPlayer(lucky.game, 100, false, 0), 100);
    EXPECT_EQ(lucky.random.valueDraws, 2);

    BattleWorld swift;
    GivePassive(swift.game, "残影闪避");
    swift.random.values = {0.1f};
    ApplyDamageToPlayer(swift.game, 100, false, 0);
    EXPECT_TRUE(swift.game.battle.counters.passiveSwiftBladePrimed);
    EXPECT_TRUE(swift.Logged("💨 残影闪避触发，下次攻击必定暴击。"));
}

TEST_F(AllyHit, ReductionsApplyInTurn) {
    GiveTalent(game, "thick_skin");
    EXPECT_EQ(ApplyDamageToPlayer(game, 300, false, 0), 255);  // 150 + 150 × 0.7
    // 100 lies below the 150 that pass in full, so nothing comes off. The HP left is 1000 - 255 -
    // 100 = 645.
    EXPECT_EQ(ApplyDamageToPlayer(game, 100, false, 0), 100);
    EXPECT_EQ(game.character.playerHp, 645);
    EXPECT_TRUE(Logged("史莱姆 对你造成 255 伤害。"));

    BattleWorld adapted;
    GiveTalent(adapted.game, "adapt");
    adapted.game.battle.counters.combatAdaptStacks = 2;
    // Only the two stacks held before the hit count, 8% each; the third is gained afterwards, or
    // the result would be 76. The index -1 names no enemy, so the log says 敌方 instead of a name.
    EXPECT_EQ(ApplyDamageToPlayer(adapted.game, 100, true, -1), 84);  // × (1 - 0.16)
    EXPECT_TRUE(adapted.Logged("💥 暴击！敌方 对你造成 84 伤害。"));
    EXPECT_EQ(adapted.game.battle.counters.combatAdaptStacks, 3);
    ApplyDamageToPlayer(adapted.game, 100, false, -1);
    EXPECT_EQ(adapted.game.battle.counters.combatAdaptStacks, 3);  // the cap on floor 1

    BattleWorld iron;
    GivePassive(iron.game, "钢铁意志");
    // At 300 of 1000 HP the passive takes 15% off, which leaves 85 of the 100.
    iron.game.character.playerHp = 300;
    EXPECT_EQ(ApplyDamageToPlayer(iron.game, 100, false, 0), 85);
}

TEST_F(AllyHit, TheShieldReflectsWhatCameBeforeItAbsorbs) {
    GiveTalent(game, "shield_reflect");
    game.character.playerShield = 50;
    // The reflection is 15% of the whole 100, not of the 50 that the shield takes, so it has to be
    // worked out before the shield absorbs.
    EXPECT_EQ(ApplyDamageToPlayer(game, 100, false, 0), 50);
    EXPECT_EQ(game.battle.enemies[0].hp, 985);  // 100 × 0.15
    EXPECT_TRUE(Logged("🛡️ 荆棘护盾反弹 15 伤害。"));
    EXPECT_TRUE(Logged("你的护盾 吸收了 50 伤害。"));
    EXPECT_EQ(FloatingTexts(PlayerTargetKey), (std::vector<std::string>{"盾 50", "-50"}));

    // The first hit used up the shield, so this one reflects nothing and the enemy stays at 985.
    ApplyDamageToPlayer(game, 100, false, 0);
    EXPECT_EQ(game.battle.enemies[0].hp, 985);
}

TEST_F(AllyHit, TheLastStandSavesOnceAndSkipsTheReactions) {
    GivePassive(game, "孤注一掷");
    GivePassive(game, "荆棘铠甲");
    game.character.playerHp = 100;
    // The full 150 is returned, though only 99 HP are lost on the way from 100 to 1.
    EXPECT_EQ(ApplyDamageToPlayer(game, 150, false, 0), 150);
    EXPECT_EQ(game.character.playerHp, 1);
    EXPECT_EQ(game.character.playerShield, 200);
    EXPECT_TRUE(Logged("💀 孤注一掷触发！保留 1 HP，并获得 200 护盾。"));
    // The rescue ends the hit early: the usual damage line is not logged, and the thorns leave the
    // enemy at 1000.
    EXPECT_FALSE(Logged("对你造成"));
    EXPECT_EQ(game.battle.enemies[0].hp, 1000);

    // The 200 shield from the rescue would absorb all of the next 150, so it is cleared to let the
    // hit reach the HP. The rescue is spent by now and the player falls.
    game.character.playerShield = 0;
    ApplyDamageToPlayer(game, 150, false, 0);
    EXPECT_EQ(game.character.playerHp, 0);
}

TEST_F(AllyHit, ThornsAndCountersStrikeTheFirstLivingEnemy) {
    GivePassive(game, "荆棘铠甲");
    GiveTalent(game, "thorn_minor");
    GiveTalent(game, "counter_30pct");
    Put(game.battle.playerBuffs, "counter_stance", 2, 1);
    Wear("weapon", {}, "狂战士套装:反击回血");
    Wear("ring", {}, "狂战士套装:反击回血");
    // The enemy at index 0 is down, so each strike has to pass over it and land on the one at
    // index 1.
    game.battle.enemies[0].hp = 0;
    SetEnemy(1, "骷髅", 1000, 0);
    random.values = {0.99f, 0.249f};  // the passive shield, then the counter

    ApplyDamageToPlayer(game, 200, false, 1);

    // 16 + 10 + 50 + 80
    EXPECT_EQ(game.battle.enemies[1].hp, 844);
    EXPECT_TRUE(Logged("🌿 荆棘铠甲反弹 16 伤害。"));
    EXPECT_TRUE(Logged("🌵 荆棘体质反弹 10 伤害。"));
    EXPECT_TRUE(Logged("⚔️ 以牙还牙触发，反击造成 50 伤害。"));
    EXPECT_TRUE(Logged("⚔️ 反击姿态触发，对敌人造成 80 伤害。"));
    EXPECT_TRUE(Logged("💚 狂战士套装生效，回复 8 生命。"));
    // The counter spends the only stack but leaves the buff in the map, so find still returns it.
    EXPECT_EQ(game.battle.playerBuffs.find(BuffId("counter_stance"))->Stacks, 0);
    // 1000 - 200 + 8. The heal comes after the loss; before it, at full HP, the 8 would have gone
    // to waste.
    EXPECT_EQ(game.character.playerHp, 808);
}

TEST_F(AllyHit, AMercenaryLosesItsShieldThenItsHpAndFalls) {
    Hire("阿岩");
    // The second hire has index 1, so texts sent to the wrong mercenary would show up under index
    // 0.
    const int bruno = Hire("布鲁");
    MercenaryUnit& merc = game.character.hiredMercenaries[bruno];
    const CombatNumber max = GetMercenaryMaxHp(game, merc);
    merc.currentHp = 30;
    merc.currentShield = 10;

    // The shield takes 10 of the 25. The return value is the part that reached the HP, 15, which
    // leaves 15 of 30.
    EXPECT_EQ(ApplyDamageToAllyTarget(game, CombatAllyTarget::Mercenary(bruno), 25, false), 15);
    EXPECT_TRUE(Logged("布鲁的护盾吸收了 10 伤害。"));
    EXPECT_TRUE(Logged(fmt::format("布鲁 受到 15 伤害 (HP:15/{})", max)));
    EXPECT_EQ(FloatingTexts(GetMercenaryTargetKey(bruno)), (std::vector<std::string>{"盾 10", "-15"}));
    EXPECT_TRUE(FloatingTexts(GetMercenaryTargetKey(0)).empty());

    // 40 is returned although only 15 HP were left; the HP itself stops at 0.
    EXPECT_EQ(ApplyDamageToMercenary(game, bruno, 40, true), 40);
    EXPECT_FALSE(merc.alive);
    EXPECT_EQ(merc.currentHp, 0);
    EXPECT_TRUE(Logged("☠️ 布鲁 被击败！"));
    EXPECT_EQ(ApplyDamageToMercenary(game, bruno, 40, false), 0);
    // No mercenary has index 7, and the call answers 0 just as it does for a fallen one.
    EXPECT_EQ(ApplyDamageToMercenary(game, 7, 40, false), 0);
}

TEST_F(AllyHit, OnlyTheFirstFallenMercenaryOfABattleCanBeSaved) {
    GivePassive(game, "神圣干预");
    const int first = Hire("阿岩", "warrior", 10);
    const int second = Hire("布鲁", "warrior", 10);
    // Both numbers are low enough to save, so the second mercenary falls because the battle's one
    // rescue is spent, not through bad luck.
    random.values = {0.1f, 0.1f};
    ApplyDamageToMercenary(game, first, 50, false);
    ApplyDamageToMercenary(game, second, 50, false);
    EXPECT_TRUE(game.character.hiredMercenaries[first].alive);
    EXPECT_FALSE(game.character.hiredMercenaries[second].alive);
}

TEST_F(AllyHit, AMercenarysDamageOverTimeTicksAndRunsOut) {
    const int index = Hire("阿岩");
    BuffMap& buffs = game.character.hiredMercenaries[index].buffs;
    buffs[BuffId("poison")] = {.Id = "poison", .Turns = 2, .Stacks = 2, .DmgCoeff = 0.2f, .SourceStat = 100};
    Put(buffs, "fortify", 1);

    TickMercenaryBuffs(game, index);

    EXPECT_EQ(game.character.hiredMercenaries[index].currentHp, 60);  // (100 × 0.2) × 2
    EXPECT_TRUE(Logged("☠️ 阿岩 受到 poison 持续伤害 40"));
    EXPECT_EQ(buffs.find(BuffId("poison"))->Turns, 1);
    EXPECT_FALSE(HasBuff(buffs, "fortify"));

    // With 5 turns left the poison cannot run out here. The tick of 40 is more than the 30 HP, and
    // the fall empties the map.
    buffs.find(BuffId("poison"))->Turns = 5;
    game.character.hiredMercenaries[index].currentHp = 30;
    TickMercenaryBuffs(game, index);
    EXPECT_TRUE(buffs.empty());
}

TEST_F(AllyHit, EnemyRollsOnAMercenaryUseItsDefenceAndBuffs) {
    const int index = Hire("阿岩");
    MercenaryUnit& merc = game.character.hiredMercenaries[index];
    const CombatNumber def = GetMercenaryFinalStats(game, merc).Def;
    Put(merc.buffs, "armor_break", 2, 10);
    // The first number decides the critical hit, which multiplies by 1.5; the second sets the
    // spread, where 0 gives the lowest factor, 0.95.
    random.values = {0.059f, 0};
    // Ten stacks of armor_break leave a tenth of the defence, and what is left counts twice in the
    // divisor. A defence of 50 would count as 5, giving 10000 / 110.
    const CombatNumber base = CombatNumber::ScaleFraction(100 * 100, 100 + (def * 0.1f) * 2, 1.0f);
    EXPECT_EQ(CalcEnemyDamageAgainstMercenary(game, 100, 1, index), (DamageResult{(base * 1.5f) * 0.95f, true}));

    merc.alive = false;
    EXPECT_EQ(CalcEnemyDamageAgainstMercenary(game, 100, 1, index), (DamageResult{0, false}));
    // Still the two draws of the first roll: a fallen target is turned away before any number is
    // used.
    EXPECT_EQ(random.valueDraws, 2);
}

TEST_F(AllyHit, ATalentHealsOnlyALivingPlayerAndLogsOnlyAGain) {
    // The player is at full HP, so nothing is gained and nothing logged.
    HealPlayerFromTalent(game, 50, "嗜血");
    EXPECT_FALSE(Logged("嗜血"));
    game.character.playerHp = 980;
    // Only 20 of the 50 fit below the maximum of 1000, and the log names the 20 gained, not the 50
    // offered.
    HealPlayerFromTalent(game, 50, "嗜血");
    EXPECT_EQ(game.character.playerHp, 1000);
    EXPECT_TRUE(Logged("💚 嗜血生效，回复 20 生命。"));
    game.character.playerHp = 0;
    // At 0 HP the heal does nothing, so a talent cannot bring a fallen player back.
    HealPlayerFromTalent(game, 50, "嗜血");
    EXPECT_EQ(game.character.playerHp, 0);
}

}  // namespace
}  // namespace zuvazoved::test
