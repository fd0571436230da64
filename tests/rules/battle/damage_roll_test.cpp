/*
 * Pins down the player's and the enemy's damage roll to the exact integer, together with the
 * talents, passives, affixes and buffs that change it. Random draws are queued or fixed
 * beforehand, so the order in which a roll consumes them is part of what is tested: normally crit
 * first, then spread. The table tests build a new BattleWorld for each row, while the others roll
 * repeatedly on the fixture's game to follow state that builds up, such as death-mark counts, the
 * chain-kill flag and attack gained in battle. Since the formula rounds down after each step,
 * moving a factor to another step can change a result by a point.
 */
#include <functional>

#include "battle_actions_fixture.h"
#include "rules/battle/damage_formula.h"
#include "rules/battle/equipment_effects.h"
#include "rules/character/class_stats.h"

namespace zuvazoved::test {
namespace {

// Every expected value below is worked out from the formula: ATK 100 against DEF 50 with a coefficient of 1.5 gives
// ⌊100 × 100 × 1.5 / (100 + 2 × 50)⌋ = 75 before the multiplier, and a spread drawn at 0 is × 0.95.
struct DamageRoll : BattleActionsTest {
    // Keeps coefficient and slot fixed, so tests that call it repeatedly differ only in the state
    // of the game.
    DamageResult RollOnSlot0(const CombatNumber& attack = 100) {
        return CalcPlayerDamageAgainstEnemy(game, attack, 1.5f, false, 0);
    }
};

// One table row: setUp changes a new world, draws are handed out in the order the roll asks for
// them, and damage is the final integer after all rounding.
struct RollCase {
    std::string_view name;
    std::function<void(Game&)> setUp;
    std::vector<float> draws;
    CombatNumber attack;
    int damage;
    bool isCrit = false;
};

TEST_F(DamageRoll, FloorsEachStepOfTheFormula) {
    // The first value is the crit draw, which misses unless playerCrit is raised; the second picks
    // the lowest spread, × 0.95.
    const auto noCritThenLowSpread = std::vector<float>{0.5f, 0};
    // Ten and twelve armour breaks both end at 129, because the loss of defence stops with DEF 5
    // of 50 left. Zero attack would give 0, but a hit deals at least 1.
    const RollCase cases[] = {
        {"plain", [](Game&) {}, noCritThenLowSpread, 100, 71},  // 75 × 0.95 = 71.25
        {"no attack still deals 1", [](Game&) {}, noCritThenLowSpread, 0, 1},
        {"negative defence counts as 0", [](Game& g) { g.battle.enemies[0].def = -30; }, noCritThenLowSpread, 100,
         142},  // 15000 / 100 = 150, × 0.95
        {"three armour breaks", [](Game& g) { Put(g.battle.enemyBuffs, "armor_break", 2, 3); }, noCritThenLowSpread,
         100, 83},  // DEF 35: ⌊15000 / 170⌋ = 88, × 0.95
        {"ten armour breaks", [](Game& g) { Put(g.battle.enemyBuffs, "armor_break", 2, 10); }, noCritThenLowSpread, 100,
         129},  // DEF 5: ⌊15000 / 110⌋ = 136, × 0.95
        {"twelve armour breaks", [](Game& g) { Put(g.battle.enemyBuffs, "armor_break", 2, 12); }, noCritThenLowSpread,
         100, 129},
        {"strengthened into fortified and versatile",
         [](Game& g) {
             Put(g.battle.playerBuffs, "strengthen", 2);
             Put(g.battle.enemyBuffs, "fortify", 2);
             Put(g.battle.enemyBuffs, "versatile", 2);
         },
         noCritThenLowSpread, 100, 66},  // 1.2 × 0.85 × 0.92 = 0.9384: ⌊70.38⌋ = 70, × 0.95
        {"hunted and death-marked",
         [](Game& g) {
             // The two marks act as one factor: ⌊75 × 1.35⌋ = 101, then ⌊95.95⌋ = 95.
             Put(g.battle.enemyBuffs, "hunted", 2);
             Put(g.battle.enemyBuffs, "death_marked", 2);
         },
         noCritThenLowSpread, 100, 95},  // × 1.35 = 101, × 0.95
        {"a sure crit", [](Game& g) { g.battle.playerCrit = 100; }, noCritThenLowSpread, 100, 106,
         true},  // 75, × 1.5 = 112, × 0.95
        {"marks and a crit floor apart",
         [](Game& g) {
             // Shows that marks, crit and spread are rounded separately: ⌊101.25⌋ = 101, ⌊151.5⌋ =
             // 151, ⌊143.45⌋ = 143.
             g.battle.playerCrit = 100;
             Put(g.battle.enemyBuffs, "hunted", 2);
             Put(g.battle.enemyBuffs, "death_marked", 2);
         },
         noCritThenLowSpread, 100, 143, true},  // 101, 151, 143; in one product it would be 144
    };
    for (const RollCase& rollCase : cases) {
        // Buffs and crit chance set by one row would otherwise leak into the next.
        BattleWorld fresh;
        rollCase.setUp(fresh.game);
        fresh.random.values.assign(rollCase.draws.begin(), rollCase.draws.end());
        const DamageResult result = CalcPlayerDamageAgainstEnemy(fresh.game, rollCase.attack, 1.5f, false, 0);
        EXPECT_EQ(result, (DamageResult{rollCase.damage, rollCase.isCrit})) << rollCase.name;
        // A further draw in the roll would shift each queued sequence in these tests, so the
        // number is fixed at two.
        EXPECT_EQ(fresh.random.valueDraws, 2) << rollCase.name;
    }
}

// The base is again 75. Rows at a threshold come in pairs, one on each side, so a change between <
// and <= shows up. The draws and isCrit fields of the rows are not read here; the loop queues the
// same two draws for each row.
TEST_F(DamageRoll, TalentsAndPassivesAddToTheMultiplierUnderTheirConditions) {
    const RollCase cases[] = {
        {"executioner at exactly 30%",
         [](Game& g) {
             GiveTalent(g, "executioner");
             g.battle.enemies[0].maxHp = 101;
             // 30 of 101 is really 29.7%, but the threshold itself is rounded down to 30 first,
             // and 30 is not below 30.
             g.battle.enemies[0].hp = 30;  // ⌊101 × 0.3⌋ = 30: not below
         },
         {},
         100,
         71},
        {"executioner below 30%",
         [](Game& g) {
             GiveTalent(g, "executioner");
             g.battle.enemies[0].maxHp = 101;
             g.battle.enemies[0].hp = 29;
         },
         {},
         100,
         85},  // × 1.2 = 90
        {"crisis below 35%",
         [](Game& g) {
             GiveTalent(g, "crisis");
             g.character.playerHp = 349;
         },
         {},
         100,
         88},  // × 1.25 = 93
        {"crisis at 35%",
         [](Game& g) {
             GiveTalent(g, "crisis");
             // 350 is exactly 35% of 1000 and gets nothing, while 349 in the row above does.
             g.character.playerHp = 350;
         },
         {},
         100,
         71},
        {"revenge at half HP",
         [](Game& g) {
             GivePassive(g, "复仇之怒");
             // Unlike crisis, this bonus already applies exactly at its mark of half HP.
             g.character.playerHp = 500;
         },
         {},
         100,
         81},  // × 1.15 = 86
        {"first strike in round 3",
         [](Game& g) {
             GiveTalent(g, "first_strike");
             // Round 3 is the last one with the bonus: ⌊75 × 1.12⌋ = 84 gives 79, and round 4
             // falls back to 71.
             g.battle.combatTurn = 3;
         },
         {},
         100,
         79},  // × 1.12 = 84
        {"first strike in round 4",
         [](Game& g) {
             GiveTalent(g, "first_strike");
             g.battle.combatTurn = 4;
         },
         {},
         100,
         71},
        {"god slayer doubled against a boss",
         [](Game& g) {
             GiveTalent(g, "god_slayer", 2);
             // The boss bonus depends on the type of the current event; the enemy in the slot is
             // left as it was.
             g.run.floorEvents = {{.Id = "evt_boss", .Type = "boss"}};
         },
         {},
         100,
         120},  // × 1.7 = 127
        {"infinity on floor 9",
         [](Game& g) {
             GiveTalent(g, "infinity");
             g.run.runFloor = 9;
         },
         {},
         100,
         96},  // 0.12 × 3: × 1.36 = 102
        {"infinity capped on floor 30",
         [](Game& g) {
             GiveTalent(g, "infinity");
             // By floor 30 the growth has met its cap of 0.6, so ⌊120 × 0.95⌋ = 114.
             g.run.runFloor = 30;
         },
         {},
         100,
         114},  // × 1.6 = 120
        {"arcane mastery on an attack equal to MATK",
         [](Game& g) {
             GivePassive(g, "奥术精通");
             // The passive's condition compares the attack value with MATK, and equality is enough
             // to meet it.
             g.battle.playerMatk = 100;
         },
         {},
         100,
         81},  // × 1.15 = 86
        {"holy burn on the undead",
         [](Game& g) {
             GivePassive(g, "圣光灼烧");
             g.battle.enemies[0].tag = "undead";
         },
         {},
         100,
         88},  // × 1.25 = 93, × 0.95
    };
    for (const RollCase& rollCase : cases) {
        BattleWorld fresh;
        fresh.random.values = {0.5f, 0};
        rollCase.setUp(fresh.game);
        EXPECT_EQ(CalcPlayerDamageAgainstEnemy(fresh.game, rollCase.attack, 1.5f, false, 0).Damage, rollCase.damage)
            << rollCase.name;
    }
}

TEST_F(DamageRoll, AnEnemyUsesItsOwnCritChanceAndMultiplier) {
    game.battle.playerDef = 50;
    // The player's crit values are set high on purpose: if the enemy's roll used them, both hits
    // would crit for ⌊150 × 0.95⌋ = 142. Instead 0.059 crits, 0.06 does not, and the multiplier is
    // 1.5.
    game.battle.playerCrit = 100;
    game.battle.playerCritDmg = 200;
    random.values = {0.059f, 0, 0.06f, 0};
    EXPECT_EQ(CalcDamage(game, 100, 1.5f, false), (DamageResult{106, true}));  // 75 × 1.5 = 112, × 0.95
    EXPECT_EQ(CalcDamage(game, 100, 1.5f, false), (DamageResult{71, false}));
}

TEST_F(DamageRoll, WeakPointInsightDrawsFirstAndIgnoresDefence) {
    GivePassive(game, "弱点洞察");
    // Three draws per roll: the passive, the crit, the spread. 0.099 sets the passive off and 0.1
    // no longer does, so only the first roll treats the defence as 0.
    random.values = {0.099f, 0.5f, 0, 0.1f, 0.5f, 0};
    EXPECT_EQ(RollOnSlot0().Damage, 142);  // 15000 / 100 = 150, × 0.95
    EXPECT_EQ(RollOnSlot0().Damage, 71);
    EXPECT_EQ(random.valueDraws, 6);
}

TEST_F(DamageRoll, EveryFourthRollOnASlotIsADeathMarkStrike) {
    GiveTalent(game, "death_mark");
    SetEnemy(1, "骷髅", 1000, 50);
    // Even a crit draw of 0 misses at the fixture's crit chance, so the crit on the fourth roll
    // can only come from the talent.
    random.defaultValue = 0;
    for (int roll = 1; roll <= 3; ++roll) {
        EXPECT_EQ(CalcPlayerDamageAgainstEnemy(game, 100, 1.5f, false, 1), (DamageResult{71, false})) << roll;
    }
    // A roll on slot 0 between the third and fourth on slot 1 must not advance slot 1's count; it
    // starts a count of its own.
    EXPECT_EQ(RollOnSlot0().Damage, 71);
    const int drawsBefore = random.valueDraws;

    // 75 × 1.5 = 112, plus ⌊1000 × 0.05⌋ = 50, × 0.95. A strike draws no crit.
    EXPECT_EQ(CalcPlayerDamageAgainstEnemy(game, 100, 1.5f, false, 1), (DamageResult{153, true}));
    EXPECT_EQ(random.valueDraws, drawsBefore + 1);
    EXPECT_TRUE(Logged("💀 死亡宣告触发，本次攻击必定暴击并附加真实伤害。"));
    // The strike resets its slot's count, so this roll is an ordinary one and leaves the count at
    // 1.
    EXPECT_EQ(CalcPlayerDamageAgainstEnemy(game, 100, 1.5f, false, 1).IsCrit, false);
    EXPECT_EQ(game.battle.counters.combatDeathMarkHits[0], 1);
    EXPECT_EQ(game.battle.counters.combatDeathMarkHits[1], 1);
}

TEST_F(DamageRoll, WithoutALivingEnemyTheRollMeetsSlot0AndHasNoTargetEffects) {
    GiveTalent(game, "death_mark");
    GivePassive(game, "圣光灼烧");
    Wear("weapon", {EquipmentCritBurstMechanicName});
    game.battle.enemies[0].tag = "undead";
    game.battle.enemies[0].hp = 0;
    game.battle.playerCrit = 100;
    random.defaultValue = 0;
    // Four rolls, because with a living target the fourth would be a death-mark strike. With all
    // enemies down, the defence of slot 0 still counts, but its undead tag, the mark count and the
    // crit burst do not: ⌊75 × 1.5⌋ = 112, then 106.
    for (int roll = 1; roll <= 4; ++roll) {
        EXPECT_EQ(CalcDamage(game, 100, 1.5f, true), (DamageResult{106, true})) << roll;
    }
    EXPECT_EQ(game.battle.counters.combatDeathMarkHits, (std::array<int, MaxEnemySlots>{}));
    EXPECT_FALSE(Logged("暴击爆裂"));
}

TEST_F(DamageRoll, OnlyTheFirstRollAfterAKillGainsTheChainKillBonus) {
    GiveTalent(game, "chain_kill");
    // A kill sets this flag; the first roll uses it up, so the second is back at 71.
    game.battle.counters.talentChainKillBoost = true;
    random.defaultValue = 0;
    EXPECT_EQ(RollOnSlot0().Damage, 81);  // × 1.15 = 86
    EXPECT_EQ(RollOnSlot0().Damage, 71);
}

TEST_F(DamageRoll, ACritMarksTheTargetAndBurstsWithTheEquipment) {
    GivePassive(game, "死亡标记");
    Wear("weapon", {EquipmentCritBurstMechanicName});
    game.battle.playerCrit = 100;
    random.defaultValue = 0;

    // The mark is put on by this crit but does not raise the same hit. The burst's 50 is added
    // after the crit multiplier and before the spread.
    EXPECT_EQ(RollOnSlot0().Damage, 153);  // 112 + ⌊1000 × 0.05⌋ = 162, × 0.95
    EXPECT_TRUE(HasBuff(game.battle.enemyBuffs, "death_marked"));
    EXPECT_TRUE(Logged("💀 死亡标记触发，目标受到伤害 +15%，持续 2 回合。"));
    EXPECT_TRUE(Logged("💥 暴击爆裂触发，额外造成 50 伤害。"));

    // The mark now raises the multiplier: 75 × 1.15 = 86, × 1.5 = 129, + 50, × 0.95.
    EXPECT_EQ(RollOnSlot0().Damage, 170);

    GiveTalent(game, "affix_amp");
    EXPECT_EQ(RollOnSlot0().Damage, 181);  // + ⌊1000 × 0.0625⌋ = 62: 191 × 0.95
}

TEST_F(DamageRoll, HuntersEyeRaisesAttackByTheGainOverTheBattle) {
    GiveTalent(game, "hunter_eye", 1);
    game.battle.playerCrit = 100;
    random.defaultValue = 0;
    // The gain is a share of the raw class attack, not of playerAtk. The second crit therefore
    // adds the same step as the first instead of compounding.
    const CombatNumber rawAttack = GetRawClassBaseStats(game).Atk;
    // 5% of the raw attack, at least 1, times 1.5 for the talent's level 1.
    const CombatNumber step = (Max(1, rawAttack) * 0.05f) * 1.5f;
    // With a step of 0 the checks on the attack below would pass even if the talent did nothing.
    ASSERT_GT(step, 0) << rawAttack;

    RollOnSlot0();
    RollOnSlot0();

    EXPECT_EQ(game.battle.playerAtk, 100 + step + step);
    EXPECT_EQ(game.battle.counters.combatHunterEyeAtkBonus, step + step);
    EXPECT_EQ(CountLogLines(fmt::format("🎯 猎手之眼触发，本场攻击 +{}。", step)), 2);
}

TEST_F(DamageRoll, ASkillsTagBonusAppliesOnlyToItsTag) {
    SetEnemy(1, "骷髅", 100, 0, "undead");
    const SkillEffect effect{.BonusTag = "undead", .BonusMul = 1.5f};
    // ⌊71 × 1.5⌋ = 106. A matching tag also lifts a damage of 0 to 1, whereas an untagged slot,
    // slot -1, a multiplier of 1 and a null effect return the damage as it came.
    EXPECT_EQ(ApplySkillTargetTagBonus(game, &effect, 1, 71), 106);
    EXPECT_EQ(ApplySkillTargetTagBonus(game, &effect, 1, 0), 1);
    EXPECT_EQ(ApplySkillTargetTagBonus(game, &effect, 0, 71), 71);
    EXPECT_EQ(ApplySkillTargetTagBonus(game, &effect, -1, 71), 71);
    const SkillEffect weaker{.BonusTag = "undead", .BonusMul = 1};
    EXPECT_EQ(ApplySkillTargetTagBonus(game, &weaker, 1, 71), 71);
    EXPECT_EQ(ApplySkillTargetTagBonus(game, nullptr, 1, 71), 71);
}

// A set becomes active with its second worn piece, and its name must match in full: a shorter
// prefix or an empty name finds nothing.
TEST_F(DamageRoll, SetsCountByNameAndComboStacksOnlyWithTheirAffix) {
    Wear("weapon", {}, "疾风套装:攻速提升");
    EXPECT_FALSE(HasActivePrototypeSet(game, WindSetName));
    Wear("ring", {}, "疾风套装:攻速提升");
    EXPECT_TRUE(HasActivePrototypeSet(game, WindSetName));
    EXPECT_FALSE(HasActivePrototypeSet(game, "疾风套"));
    EXPECT_FALSE(HasActivePrototypeSet(game, ""));

    // The stacks stay at 5 throughout; what changes is the gear. Without the affix they are worth
    // 0, two copies on one amulet give 0.1, and affix_amp makes that 0.1 × 1.25 = 0.125.
    game.battle.counters.combatEquipmentComboStacks = 5;
    EXPECT_EQ(GetEquipmentComboCritBonus(game), 0);
    Wear("amulet", {EquipmentComboStackMechanicName, EquipmentComboStackMechanicName});
    EXPECT_FLOAT_EQ(GetEquipmentComboCritBonus(game), 0.1f);
    GiveTalent(game, "affix_amp");
    EXPECT_FLOAT_EQ(GetEquipmentComboCritBonus(game), 0.125f);
}

}  // namespace
}  // namespace zuvazoved::test
