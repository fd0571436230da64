/*
 * Tests how a heal, a shield or an enemy attack finds its target on the player's side, and what
 * then happens to that target. The target functions read the player's HP and the roster of hired
 * mercenaries directly, so the tests set those fields by hand and compare the returned targets.
 * The amount functions are checked by their return value, by the stored HP or shield, and by the
 * floating text queued for the target. The last test cleanses a buff map that belongs to no unit.
 */
#include "rules/battle/ally_support.h"

#include "battle_actions_fixture.h"
#include "rules/battle/ally_targets.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"

namespace zuvazoved::test {
namespace {

struct AllySupport : BattleActionsTest {
    static SkillDef Targeting(SkillTarget targets) { return {.Name = "治疗术", .Targets = targets}; }
};

TEST_F(AllySupport, SkillsReachTheLivingAlliesOfTheirTargets) {
    const int first = Hire("阿岩");
    const int second = Hire("布鲁");
    // The order is part of the result: the player comes first, then the mercenaries in roster
    // order.
    EXPECT_EQ(GetPlayerSkillAllyTargets(game, Targeting("party")),
              (std::vector{CombatAllyTarget::Player(), CombatAllyTarget::Mercenary(first),
                           CombatAllyTarget::Mercenary(second)}));

    // With the player at 0 HP and the first mercenary not alive, one ally is left. A "self" skill
    // gives an empty list, as it names no allies, and the first living ally is now the second
    // mercenary.
    game.character.playerHp = 0;
    game.character.hiredMercenaries[first].alive = false;
    EXPECT_EQ(GetPlayerSkillAllyTargets(game, Targeting("party")), (std::vector{CombatAllyTarget::Mercenary(second)}));
    EXPECT_TRUE(GetPlayerSkillAllyTargets(game, Targeting("self")).empty());
    EXPECT_EQ(PickFirstAliveAllyTarget(game), CombatAllyTarget::Mercenary(second));
}

TEST_F(AllySupport, TheLowestShareOfHealthIsPickedAndATieKeepsThePlayer) {
    const int index = Hire("阿岩");
    MercenaryUnit& merc = game.character.hiredMercenaries[index];
    // The same share of the same maximum.
    game.character.playerMaxHp = GetMercenaryMaxHp(game, merc);
    game.character.playerHp = 40;
    merc.currentHp = 40;
    // Both stand at 40 of the same maximum, and the tie goes to the player. One HP less on the
    // mercenary is enough to turn the choice.
    EXPECT_EQ(PickLowestHealthAllyTarget(game), CombatAllyTarget::Player());
    merc.currentHp = 39;
    EXPECT_EQ(PickLowestHealthAllyTarget(game), CombatAllyTarget::Mercenary(index));
    EXPECT_EQ(GetPlayerSkillAllyTargets(game, Targeting("party_single")),
              (std::vector{CombatAllyTarget::Mercenary(index)}));
}

TEST_F(AllySupport, EnemiesPickTheirTargetByAggroWeight) {
    game.character.selectedClassIndex = ClassId("warrior").Index();
    const int priest = Hire("白袍", "priest");
    const int ranger = Hire("游侠", "ranger");
    // The rows are the edges of each target's range: 0 to 49 is the player (weight 50), 50 to 64
    // the priest (15) and 65 to 89 the ranger (25), 90 in all.
    const std::pair<int, CombatAllyTarget> picks[] = {
        {0, CombatAllyTarget::Player()},           {49, CombatAllyTarget::Player()},
        {50, CombatAllyTarget::Mercenary(priest)}, {64, CombatAllyTarget::Mercenary(priest)},
        {65, CombatAllyTarget::Mercenary(ranger)}, {89, CombatAllyTarget::Mercenary(ranger)},
    };
    for (const auto& [draw, target] : picks) {
        random.integers = {draw};
        EXPECT_EQ(PickEnemyAllyTarget(game), target) << draw;
    }
    game.character.playerHp = 0;
    // A fallen player drops out of the sum, leaving 15 + 25 = 40. The draw of 39 is then the last
    // one possible and lands on the ranger.
    random.integers = {39};
    EXPECT_EQ(PickEnemyAllyTarget(game), CombatAllyTarget::Mercenary(ranger));

    // For "golem" the weight comes from the stats, and these rows sit on the borders: 20 attack
    // gives 25, 19 gives 20. "nighthexer" stays at 20 even with 99 defence.
    EXPECT_EQ(GetCombatAggroWeightForClass("golem", {.Atk = 30, .Def = 12}), 40);
    EXPECT_EQ(GetCombatAggroWeightForClass("golem", {.Atk = 20, .Def = 11}), 25);
    EXPECT_EQ(GetCombatAggroWeightForClass("golem", {.Atk = 19}), 20);
    EXPECT_EQ(GetCombatAggroWeightForClass("nighthexer", {.Def = 99}), 20);
}

TEST_F(AllySupport, HealBonusesMultiplyOneAfterTheOther) {
    GivePassive(game, "内心平静");
    GivePassive(game, "圣光恩泽");
    EXPECT_EQ(ResolveAllyHealAmount(game, CombatAllyTarget::Player(), 100), 132);  // 110, then × 1.2
    // A heal of 0 is raised to 1.
    EXPECT_EQ(ResolveAllyHealAmount(game, CombatAllyTarget::Player(), 0), 1);

    GivePassive(game, "贵族血统");
    GiveTalent(game, "heal_boost");
    game.character.playerHp = 350;
    EXPECT_EQ(ResolveAllyHealAmount(game, CombatAllyTarget::Player(), 100), 198);  // 132 × 1.25 = 165, × 1.2
    const int index = Hire("阿岩");
    game.character.hiredMercenaries[index].currentHp = 1;
    // The last × 1.2 went to the player at 350 of 1000 HP. The mercenary stops at 165 although it
    // has only 1 HP left.
    EXPECT_EQ(ResolveAllyHealAmount(game, CombatAllyTarget::Mercenary(index), 100), 165);
}

TEST_F(AllySupport, AHealClampsAStoredHpAboveTheMaximumFirst) {
    const int index = Hire("阿岩");
    MercenaryUnit& merc = game.character.hiredMercenaries[index];
    const CombatNumber max = GetMercenaryMaxHp(game, merc);
    merc.currentHp = max + 50;
    // The clamp lowers the HP by 50, yet the heal reports 0 rather than a negative number.
    EXPECT_EQ(HealAllyTarget(game, CombatAllyTarget::Mercenary(index), 30), 0);
    EXPECT_EQ(merc.currentHp, max);

    game.character.playerHp = 990;
    // Only the 10 HP that fit below the maximum count, in the return value and in the text. An
    // empty target heals nothing.
    EXPECT_EQ(HealAllyTarget(game, CombatAllyTarget::Player(), 30), 10);
    EXPECT_EQ(HealAllyTarget(game, {}, 30), 0);
    EXPECT_EQ(FloatingTexts(PlayerTargetKey), (std::vector<std::string>{"+10"}));
    EXPECT_TRUE(FloatingTexts(GetMercenaryTargetKey(index)).empty());
}

TEST_F(AllySupport, ShieldsAddToTheirTarget) {
    const int index = Hire("阿岩");
    AddShieldToAllyTarget(game, CombatAllyTarget::Mercenary(index), 25);
    // A negative amount is ignored and takes no shield away.
    AddShieldToAllyTarget(game, CombatAllyTarget::Player(), -5);
    EXPECT_EQ(game.character.hiredMercenaries[index].currentShield, 25);
    EXPECT_EQ(game.character.playerShield, 0);
    EXPECT_EQ(FloatingTexts(GetMercenaryTargetKey(index)), (std::vector<std::string>{"盾 +25"}));
}

TEST_F(AllySupport, CleansingRemovesTheOldestDebuffsUpToTheLimit) {
    BuffMap buffs;
    // This goes in first so that the cleanse has to step over it: it is the oldest entry but no
    // debuff.
    Put(buffs, "strengthen");
    Put(buffs, "burn");
    Put(buffs, "slow");
    EXPECT_EQ(CleanseDebuffs(buffs, 1), 1);
    EXPECT_TRUE(HasBuff(buffs, "strengthen"));
    EXPECT_FALSE(HasBuff(buffs, "burn"));
    EXPECT_TRUE(HasBuff(buffs, "slow"));
    EXPECT_EQ(CleanseDebuffs(buffs, 0), 0);
    // A limit above the number of debuffs is fine; the result counts what was really removed, here
    // just the slow.
    EXPECT_EQ(CleanseDebuffs(buffs, 5), 1);
    EXPECT_EQ(buffs.size(), 1u);
}

}  // namespace
}  // namespace zuvazoved::test
