/*
 * Follows a hit on an enemy from the shield through HP loss to what the hit sets off: lifesteal,
 * overkill spill, execution, poison bursts and kill rewards. These effects can kill in turn, so
 * several tests check that one death is rewarded once and that a spill does not start another. Log
 * lines serve as counters for this, and energy totals confirm them. The remaining tests cover
 * dodge counters, passive shield, rescue of a mercenary and burn spread, where the random draw is
 * passed in as an argument, if one is needed.
 */
#include "battle_actions_fixture.h"
#include "rules/battle/enemy_damage.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"

namespace zuvazoved::test {
namespace {

struct EnemyHit : BattleActionsTest {
    // Stops before the enemy's name, so one search counts the rewarded kills of different enemies.
    static constexpr std::string_view PredatorLine = "🐾 掠食本能触发，击杀【";
};

TEST_F(EnemyHit, TheShieldTakesItsPartAndTheRestIsDealtUpToTheHp) {
    GiveTalent(game, "overkill");
    Wear("weapon", {EquipmentLifestealMechanicName, EquipmentLifestealMechanicName});
    game.character.playerHp = 900;
    EnemySlot& target = SetEnemy(0, "史莱姆", 15, 0);
    target.shield = 10;
    SetEnemy(1, "骷髅", 100, 0);

    // The return value is the damage that got past the shield, 30 - 10 = 20. It is not capped at
    // the 15 HP left; lifesteal counts the 15 really dealt, and the spill takes the other 5.
    EXPECT_EQ(ApplyDamageToEnemy(game, 30, false), 20);

    EXPECT_EQ(target.hp, 0);
    EXPECT_EQ(target.shield, 0);
    EXPECT_TRUE(Logged("史莱姆 的护盾 吸收了 10 伤害。"));
    EXPECT_TRUE(Logged("史莱姆 受到 20 伤害 (HP: 0/15)"));
    EXPECT_EQ(game.character.playerHp, 902);   // dealt 15 × 0.16 = 2.4
    EXPECT_EQ(game.battle.enemies[1].hp, 98);  // overkill 5 × 0.5
    EXPECT_TRUE(Logged("🗡️ 赶尽杀绝触发，溢出伤害分摊 2。"));
    EXPECT_EQ(host.cues, (std::vector<SfxCue>{SfxCue::CombatHit}));
    EXPECT_EQ(FloatingTexts(GetEnemyTargetKey(0)), (std::vector<std::string>{"盾 10", "-20"}));
}

TEST_F(EnemyHit, AnAbsorbedHitOrOneWithoutATargetDoesNothingFurther) {
    GiveTalent(game, "armor_pierce");
    game.battle.enemies[0].shield = 50;
    // A fully absorbed hit returns 0 and ends there: no sound cue and no armour break from the
    // talent.
    EXPECT_EQ(ApplyDamageToEnemy(game, 30, true), 0);
    EXPECT_EQ(game.battle.enemies[0].shield, 20);
    EXPECT_TRUE(host.cues.empty());
    EXPECT_FALSE(HasBuff(game.battle.enemyBuffs, "armor_break"));

    game.battle.enemies[0].hp = 0;
    EXPECT_EQ(ApplyDamageToEnemy(game, 30, false), 0);
    EXPECT_EQ(ApplyDamageToEnemyIndex(game, 0, 30, "伤害"), 0);
    EXPECT_EQ(ApplyDamageToEnemyIndex(game, 2, 30, "伤害"), 0);
    // Hitting a defeated enemy does not wear down the shield it has left.
    EXPECT_EQ(game.battle.enemies[0].shield, 20);
}

TEST_F(EnemyHit, ALabelledHitNamesItsDamageAndFloatsAsCritWhenTheLabelSaysSo) {
    EXPECT_EQ(ApplyDamageToEnemyIndex(game, 0, 40, "暴击伤害"), 40);
    EXPECT_TRUE(Logged("史莱姆 受到 40 暴击伤害 (HP:960/1000)"));
    ASSERT_FALSE(game.battle.pendingCombatFloatingTexts.empty());
    // ApplyDamageToEnemyIndex is given no crit flag here; the wording of the label decides the
    // style of the floating text.
    EXPECT_EQ(game.battle.pendingCombatFloatingTexts.back().Kind, FloatingTextKind("crit"));
}

TEST_F(EnemyHit, TheDeathSentenceExecutesALowEnemyAndTheKillPaysOnce) {
    GiveTalent(game, "death_sentence");
    GivePassive(game, "掠食本能");
    // 850 leaves 150 of 1000, below 20%, so the enemy is executed. The 45 energy is 30 from the
    // sentence plus 15 from the passive; a second payment for the same death would show as 60.
    ApplyDamageToEnemy(game, 850, false);

    EXPECT_EQ(game.battle.enemies[0].hp, 0);
    EXPECT_TRUE(Logged("💀 死神宣判触发，处决目标并恢复 30 能量。"));
    EXPECT_EQ(CountLogLines(PredatorLine), 1);
    EXPECT_EQ(game.character.playerMp, 45);

    // At 20 % exactly the sentence waits.
    SetEnemy(0, "史莱姆", 1000, 0);
    ApplyDamageToEnemy(game, 800, false);
    EXPECT_EQ(game.battle.enemies[0].hp, 200);
}

TEST_F(EnemyHit, ASpillKillIsRewardedButDoesNotSpillAgain) {
    GiveTalent(game, "overkill");
    GivePassive(game, "掠食本能");
    SetEnemy(0, "史莱姆", 10, 0);
    SetEnemy(1, "骷髅", 5, 0);
    SetEnemy(2, "蝙蝠", 100, 0);

    // Slot 1 takes 10 with only 5 HP left. If that overkill spilled again, slot 2 would lose 2
    // more and end at 88 instead of 90.
    ApplyDamageToEnemy(game, 30, false);  // overkill 20, spill 10

    EXPECT_EQ(game.battle.enemies[1].hp, 0);
    EXPECT_EQ(game.battle.enemies[2].hp, 90);
    EXPECT_EQ(CountLogLines(PredatorLine), 2);
    EXPECT_EQ(CountLogLines("赶尽杀绝"), 2);
}

TEST_F(EnemyHit, ABurstOfPoisonThatKillsTheTargetPaysItsDeathOnce) {
    GiveTalent(game, "chaos_lord");
    GiveTalent(game, "venom_blast");
    GivePassive(game, "掠食本能");
    // One stack short of a burst. The hit itself adds the fifth through the chaos lord, so the
    // burst goes off while the hit is still being resolved.
    Put(game.battle.enemyBuffs, "poison", 3, 4);
    random.integers = {2};  // the chaos lord's poison

    ApplyDamageToEnemy(game, 850, false);  // 150 left, and the burst deals ⌊1000 × 0.2⌋

    EXPECT_EQ(game.battle.enemies[0].hp, 0);
    EXPECT_TRUE(Logged("史莱姆 受到 200 毒爆伤害 (HP:0/1000)"));
    // The burst kills in the middle of the outer hit, which then finds its target at 0 HP and must
    // not reward the death again.
    EXPECT_EQ(CountLogLines(PredatorLine), 1);
    EXPECT_EQ(game.character.playerMp, 15);
    EXPECT_EQ(game.battle.enemyBuffs.find(BuffId("poison"))->Stacks, 3);
}

TEST_F(EnemyHit, TheVenomBlastNeedsFiveStacks) {
    GiveTalent(game, "venom_blast", 2);
    SetEnemy(1, "骷髅", 100, 0);
    Put(game.battle.enemyBuffs, "poison", 3, 4);
    TryTriggerVenomBlast(game);
    EXPECT_EQ(game.battle.enemies[0].hp, 1000);

    // Buffs belong to the enemy side as a whole, so one poison entry serves both slots. The burst
    // uses up two of its five stacks and takes a share of each enemy's own maximum: 400 from slot
    // 0, 40 from slot 1.
    game.battle.enemyBuffs.find(BuffId("poison"))->Stacks = 5;
    TryTriggerVenomBlast(game);
    EXPECT_EQ(game.battle.enemies[0].hp, 600);  // (1000 × 0.2) × 2
    EXPECT_EQ(game.battle.enemies[1].hp, 60);
    EXPECT_EQ(game.battle.enemyBuffs.find(BuffId("poison"))->Stacks, 3);
    EXPECT_TRUE(Logged("☠️ 毒爆领域触发，中毒爆裂并扩散。"));
}

TEST_F(EnemyHit, KillsRewardEnergyAttackAndTheNextRoll) {
    GiveTalent(game, "energy_drain");
    GiveTalent(game, "soul_harvest", 1);
    GiveTalent(game, "chain_kill");
    Wear("weapon", {EquipmentEnergyOnKillMechanicName});
    EnterFight("combat", "evt_combat_elite");
    SetEnemy(0, "史莱姆", 10, 0);

    ApplyDamageToEnemy(game, 10, false);

    EXPECT_EQ(game.character.playerMp, 55);  // 20 + 20 + 15
    EXPECT_EQ(game.battle.playerAtk, 103);   // ⌊2 × 1.5⌋
    // The gain goes to the attack of the current battle and also to an accumulator kept for the
    // run.
    EXPECT_EQ(game.character.accumulators.runSoulHarvestAttack, 3);
    EXPECT_TRUE(game.battle.counters.talentChainKillBoost);
    EXPECT_TRUE(Logged("⚡ 能量虹吸触发，击杀【史莱姆】后恢复 20 能量。"));
    EXPECT_TRUE(Logged("👻 灵魂收割触发，攻击永久 +3。"));
    EXPECT_TRUE(Logged("⚡ 击杀回能触发，击杀【史莱姆】后恢复 20 能量。"));
    EXPECT_TRUE(Logged("⚡ 连斩触发，恢复 15 能量，下次伤害提升。"));
}

TEST_F(EnemyHit, ABossKillFillsTheGodSlayersEnergy) {
    GiveTalent(game, "god_slayer");
    EnterFight("boss", "evt_boss");
    game.character.playerMp = 30;
    SetEnemy(0, "魔王", 10, 0);
    ApplyDamageToEnemy(game, 10, false);
    EXPECT_EQ(game.character.playerMp, 100);
    EXPECT_TRUE(Logged("⚡ 弑神者触发，Boss 击杀后能量全满。"));
}

TEST_F(EnemyHit, LifestealCountsEveryAffix) {
    const std::pair<int, int> healsByAffixes[] = {{1, 8}, {2, 16}, {3, 24}};
    for (const auto& [affixes, heal] : healsByAffixes) {
        BattleWorld fresh;
        fresh.game.character.playerHp = 500;
        // Builds a list with the same affix repeated; each copy adds 8% of the 100 dealt, and 500
        // HP leaves room for the heal.
        fresh.Wear("weapon", std::vector<EquipMechanic>(affixes, EquipmentLifestealMechanicName));
        ApplyDamageToEnemy(fresh.game, 100, false);
        EXPECT_EQ(fresh.game.character.playerHp, 500 + heal) << affixes;
    }
}

TEST_F(EnemyHit, ADodgeStrikesBackAtTheAttackerOrTheFirstLivingEnemy) {
    Wear("weapon", {EquipmentDodgeCounterMechanicName});
    GivePassive(game, "幻影步");
    SetEnemy(1, "骷髅", 1000, 0);

    // The affix and the passive each strike for 80, so the attacker drops from 1000 to 840.
    HandlePlayerDodgeCounter(game, 1);
    EXPECT_EQ(game.battle.enemies[1].hp, 840);  // 80 twice
    EXPECT_TRUE(Logged("骷髅 受到 80 闪避反击伤害"));
    EXPECT_TRUE(Logged("⚔️ 闪避反击触发，造成 80 伤害。"));
    EXPECT_TRUE(Logged("👻 幻影步触发，闪避后反击造成 80 伤害。"));

    game.battle.enemies[1].hp = 0;
    // The attacker is down now, so both strikes go to slot 0, the first enemy still alive.
    HandlePlayerDodgeCounter(game, 1);
    EXPECT_EQ(game.battle.enemies[0].hp, 840);
}

TEST_F(EnemyHit, ThePassiveShieldAndTheDivineSaveHaveTheirChances) {
    // Without the affix even a draw of 0 gives no shield. With it, the draw must be below the
    // chance: 0.149 succeeds, 0.15 does not.
    EXPECT_FALSE(TryApplyEquipmentPassiveShield(game, 0));
    Wear("chest", {EquipmentPassiveShieldMechanicName});
    GiveTalent(game, "affix_amp");
    EXPECT_FALSE(TryApplyEquipmentPassiveShield(game, 0.15f));
    EXPECT_TRUE(TryApplyEquipmentPassiveShield(game, 0.149f));
    // 20 × 0.5 × 1.25 = 12.5, rounded down.
    EXPECT_EQ(game.character.playerShield, 12);  // (20 × 0.5) × 1.25
    EXPECT_TRUE(Logged("🛡️ 被动护盾触发，获得 12 护盾。"));

    GivePassive(game, "神圣干预");
    MercenaryUnit& first = game.character.hiredMercenaries[Hire("阿岩")];
    // The rescue is meant for a unit at 0 HP, and it comes back with 30% of its maximum.
    first.currentHp = 0;
    EXPECT_FALSE(TryApplyDivineIntervention(game, first, 0.3f));
    EXPECT_TRUE(TryApplyDivineIntervention(game, first, 0.29f));
    EXPECT_EQ(first.currentHp, GetMercenaryMaxHp(game, first) * 0.3f);
    EXPECT_TRUE(Logged(fmt::format("👼 神圣干预触发！阿岩 被救回，恢复 {} HP。", first.currentHp)));
    // Once the unit has been brought back, even the lowest draw does not trigger the rescue again.
    EXPECT_FALSE(TryApplyDivineIntervention(game, first, 0));
}

TEST_F(EnemyHit, BurnSpreadsToOneOtherLivingEnemy) {
    EXPECT_FALSE(TrySpreadEquipmentBurn(game, 0, 40, 0));
    Wear("weapon", {EquipmentBurnSpreadMechanicName});
    SetEnemy(1, "骷髅", 100, 0);
    SetEnemy(2, "蝙蝠", 100, 0);
    EXPECT_FALSE(TrySpreadEquipmentBurn(game, 0, 40, 0.2f));
    EXPECT_TRUE(TrySpreadEquipmentBurn(game, 0, 40, 0.19f));
    // Only one of the two other enemies takes the 40; slot 2 stays at 100.
    EXPECT_EQ(game.battle.enemies[1].hp, 60);
    EXPECT_EQ(game.battle.enemies[2].hp, 100);
    EXPECT_TRUE(Logged("🔥 灼烧蔓延触发，灼烧扩散并造成 40 伤害。"));
    game.battle.enemies[1].hp = 0;
    game.battle.enemies[2].hp = 0;
    // Slot 0 is still alive, but as the source of the burn it cannot be the target, so nothing is
    // left to spread to.
    EXPECT_FALSE(TrySpreadEquipmentBurn(game, 0, 40, 0));
}

}  // namespace
}  // namespace zuvazoved::test
