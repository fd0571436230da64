/*
 * Checks what follows the use of a skill: combo stacks, the free double cast, single-use buffs,
 * talent follow-up attacks and the mirror copy. Each test sets up mechanics, talents or buffs on
 * the fixture's game, passes small skills to one function and reads back counters, buffs, energy
 * or the log. The double cast takes its roll as an argument, while the follow-up attacks draw
 * theirs from the queue in random.values, so there the order of draws is part of the contract.
 */
#include "rules/battle/skill_follow_ups.h"

#include "battle_actions_fixture.h"

namespace zuvazoved::test {
namespace {

struct SkillFollowUps : BattleActionsTest {
    static SkillDef Strike(int cost) {
        return {.Name = "斩击",
                .Cost = cost,
                .Targets = "single",
                .Effects = {{.Type = "damage", .Coeff = 1, .StatKey = "atk"}}};
    }
    static SkillDef EnergySkill(SkillName name, int amount) {
        return {.Name = name, .Cost = 5, .Targets = "self", .Effects = {{.Type = "energy", .Amount = amount}}};
    }
};

TEST_F(SkillFollowUps, ComboStacksLogAtOneAtEachThirdAndAtTheCap) {
    Wear("weapon", {EquipmentComboStackMechanicName});
    // Both skills cost energy, and a paid use adds no stack, so the count is still 0 when the free
    // strikes begin.
    UpdateEquipmentComboStack(game, Strike(10));
    UpdateEquipmentComboStack(game, EnergySkill("翻滚", 5));
    EXPECT_EQ(game.battle.counters.combatEquipmentComboStacks, 0);

    for (int use = 1; use <= 12; ++use) {
        UpdateEquipmentComboStack(game, Strike(0));
    }
    EXPECT_EQ(game.battle.counters.combatEquipmentComboStacks, 10);
    // The twelve free uses log at stacks 1, 3, 6, 9 and 10, and the two uses past the cap log the
    // full 10 again: 7 lines, 3 of them at 10/10.
    EXPECT_EQ(CountLogLines("🔗 连击叠层触发"), 7);
    EXPECT_TRUE(Logged("🔗 连击叠层触发，暴击 +2%（1/10层）。"));
    EXPECT_TRUE(Logged("🔗 连击叠层触发，暴击 +18%（9/10层）。"));
    EXPECT_EQ(CountLogLines("🔗 连击叠层触发，暴击 +20%（10/10层）。"), 3);
}

TEST_F(SkillFollowUps, ADoubleCastRecastsOnlyPaidSkillsAndNeverItself) {
    const SkillDef skill = EnergySkill("翻滚", 7);
    EXPECT_FALSE(TryTriggerEquipmentDoubleCast(game, skill, 0));
    Wear("ring", {EquipmentDoubleCastMechanicName});
    // One ring gives a chance of 0.15 and the roll must lie below it, so 0.15 misses and 0.149
    // hits.
    EXPECT_FALSE(TryTriggerEquipmentDoubleCast(game, skill, 0.15f));
    EXPECT_FALSE(TryTriggerEquipmentDoubleCast(game, Strike(0), 0));
    EXPECT_TRUE(TryTriggerEquipmentDoubleCast(game, skill, 0.149f));
    EXPECT_EQ(game.character.playerMp, 7);
    EXPECT_TRUE(Logged("✨ 双重施法触发，【翻滚】免费再次施放！"));
    EXPECT_FALSE(game.battle.counters.resolvingEquipmentDoubleCast);

    // A set flag blocks a further recast even at roll 0. The recast above had to clear it, or no
    // later skill could double cast.
    game.battle.counters.resolvingEquipmentDoubleCast = true;
    EXPECT_FALSE(TryTriggerEquipmentDoubleCast(game, skill, 0));
}

TEST_F(SkillFollowUps, TheSkillThatGrantsResonanceKeepsItForTheNextOne) {
    const SkillDef resonance = {.Name = "元素共鸣",
                                .Effects = {{.Type = "buff", .BuffId = "elemental_resonance", .Turns = 2}}};
    Put(game.battle.playerBuffs, "elemental_resonance");
    // The skill in use is passed along because one whose own effects grant the buff must not spend
    // it at once.
    ConsumeSingleUseBuff(game, "elemental_resonance", resonance);
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "elemental_resonance"));
    ConsumeSingleUseBuff(game, "elemental_resonance", Strike(0));
    EXPECT_FALSE(HasBuff(game.battle.playerBuffs, "elemental_resonance"));
}

TEST_F(SkillFollowUps, FollowUpsDrawInOrderAndMultiHitStopsAtItsCap) {
    GiveTalent(game, "double_strike");
    GiveTalent(game, "multi_hit");
    GiveTalent(game, "shadow_clone");
    random.values = {0.179f, 0.5f, 0,  // double strike, its crit, its spread
                     0.119f, 0.5f, 0,  // multi-hit
                     0.3f};            // no shadow clone
    ApplyTalentFollowUpAttacks(game, Strike(0));
    EXPECT_TRUE(Logged("✨ 双刃斩追加攻击！"));
    EXPECT_TRUE(Logged("✨ 多段狂热追加攻击！"));
    EXPECT_FALSE(Logged("影分身"));
    EXPECT_EQ(random.valueDraws, 7);

    // A paid skill skips the double strike; the multi-hit has one more on floor 1, then stops drawing.
    random.values = {0.1f, 0.5f, 0, 0.99f, 0.99f, 0.99f};
    // The first call draws three values for the multi-hit and one for the shadow clone. The second
    // finds the multi-hit count at 2 and draws for the clone alone.
    ApplyTalentFollowUpAttacks(game, Strike(10));
    ApplyTalentFollowUpAttacks(game, Strike(10));
    EXPECT_EQ(game.battle.counters.combatMultiHitCount, 2);
    EXPECT_EQ(random.valueDraws, 7 + 3 + 1 + 1);

    // With the enemy dead, the function leaves before its first draw, so even the chance rolls are
    // not spent.
    game.battle.enemies[0].hp = 0;
    const int drawsBefore = random.valueDraws;
    ApplyTalentFollowUpAttacks(game, Strike(0));
    EXPECT_EQ(random.valueDraws, drawsBefore);
}

TEST_F(SkillFollowUps, EveryFifthSkillCastsTheOneBeforeItAgain) {
    GiveTalent(game, "mirror");
    const SkillName names[] = {"射击",     "连射",     "毒箭", "穿甲箭", "翻滚",
                               "猎杀标记", "风暴箭雨", "斩击", "盾击",   "嘲讽"};
    for (int position = 0; position < 10; ++position) {
        // Each skill grants its position plus one as energy, so the total shows which skills were
        // copied.
        game.battle.playerSkillBook[names[position]] = EnergySkill(names[position], position + 1);
    }
    for (int position = 0; position < 10; ++position) {
        TryResolveMirrorTalent(game, game.battle.playerSkillBook[names[position]]);
    }
    // The copies are of the fourth skill (4 energy) and of the ninth (9).
    EXPECT_EQ(game.character.playerMp, 13);
    EXPECT_TRUE(Logged("🪞 镜像之力触发，复制【穿甲箭】。"));
    EXPECT_TRUE(Logged("🪞 镜像之力触发，复制【盾击】。"));
    EXPECT_EQ(game.battle.counters.combatMirrorSkillCounter, 0);
    // The remembered name is that of the tenth skill itself, not of the ninth, which was copied
    // after it.
    EXPECT_EQ(game.battle.counters.combatMirrorLastSkillName, SkillName("嘲讽"));
}

}  // namespace
}  // namespace zuvazoved::test
