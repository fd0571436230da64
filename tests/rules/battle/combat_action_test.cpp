/*
 * Tests a player's action from the chosen skill name to its effects: the refusals, the cost and
 * cooldown, the damage, and the talents and passives that react to it. Each test calls Act, which
 * hands the name to ResolveCombatAction, and then reads the log, the footer and the battle state.
 * The checks that can refuse a skill come first and change nothing, so a refused action leaves
 * energy, actions and enemies as they were.
 */
#include "battle_actions_fixture.h"
#include "content/player_skills.h"
#include "rules/battle/player_action.h"

namespace zuvazoved::test {
namespace {

struct CombatActions : BattleActionsTest {
    CombatActions() {
        // Skills of two classes go into one book, so a test can use either kind without choosing a
        // class. An action with a name outside the book is refused.
        for (const auto* skills : {&WarriorSkillSet(), &MageSkillSet()}) {
            for (const SkillDef& skill : *skills) {
                game.battle.playerSkillBook[skill.Name] = skill;
            }
        }
        game.character.playerMp = 100;
    }

    /// With a second action left, the round does not end on this one.
    void Act(std::string_view name) {
        game.battle.remainingPlayerActions = 2;
        ResolveCombatAction(game, {.Name = std::string(name)});
    }
};

TEST_F(CombatActions, RefusalsSpendNothing) {
    game.battle.playerCooldowns[SkillName("盾击")] = 2;
    Act("盾击");
    EXPECT_EQ(game.shell.footerMessage, "技能【盾击】冷却中，剩余 2 回合。");
    EXPECT_TRUE(Logged("⏳ 盾击 冷却中。"));

    // Each step removes the obstacle before it, so that exactly one reason to refuse is left.
    game.battle.playerCooldowns[SkillName("盾击")] = 0;
    Put(game.battle.playerBuffs, "silence");
    Act("盾击");
    EXPECT_EQ(game.shell.footerMessage, "你 被沉默，无法释放法术技能。");
    EXPECT_TRUE(Logged("🤐 你 被沉默，技能释放失败。"));

    game.battle.playerBuffs.clear();
    // One short of the 20 energy the skill costs.
    game.character.playerMp = 19;
    Act("盾击");
    EXPECT_EQ(game.shell.footerMessage, "能量不足，无法施放【盾击】。");
    EXPECT_TRUE(Logged("⚡ 你 尝试施放【盾击】，但能量不足。"));
    // All three refusals together have played just one cue.
    EXPECT_EQ(host.cues, (std::vector<SfxCue>{SfxCue::UiCancel}));

    Act("不存在的技能");
    EXPECT_EQ(game.shell.footerMessage, "技能【不存在的技能】尚未实现。");
    EXPECT_EQ(game.character.playerMp, 19);
    EXPECT_EQ(game.battle.remainingPlayerActions, 2);
    EXPECT_EQ(game.battle.enemies[0].hp, 1000);
}

TEST_F(CombatActions, ASilencedPlayerStillUsesSkillsThatCostNothing) {
    Put(game.battle.playerBuffs, "silence");
    // Silence blocked a skill with a cost above; this one costs no energy and goes through.
    Act("斩击");
    EXPECT_TRUE(Logged("你 使用了【斩击】"));
    EXPECT_EQ(game.battle.remainingPlayerActions, 1);
}

TEST_F(CombatActions, WaitingRegainsEnergyAndSpendsTheAction) {
    game.character.playerMp = 50;
    Act(IdleActionName);
    EXPECT_EQ(game.character.playerMp, 62);
    EXPECT_TRUE(Logged("你 选择【待命】，恢复 12 能量。"));
    EXPECT_EQ(game.battle.remainingPlayerActions, 1);
}

TEST_F(CombatActions, ACastPaysItsEnergyAndACooldownThatTheRoundEndTakesOneOf) {
    Act("盾击");
    EXPECT_EQ(game.character.playerMp, 80);
    // Act leaves an action over, so no round end has shortened the cooldown yet.
    EXPECT_EQ(GetCooldown(game, "盾击"), 3);
    EXPECT_TRUE(Logged("你 使用了【盾击】"));
    // Only the first cue is fixed, as the hit may add others after it.
    EXPECT_EQ(host.cues.front(), SfxCue::WeaponAttack);
    EXPECT_TRUE(game.shell.footerMessage.starts_with("已施放【盾击】。敌方剩余 1，你的能量 80/100。"));
    EXPECT_LT(game.battle.enemies[0].hp, 1000);
}

TEST_F(CombatActions, ResonanceIsConsumedByTheSkillAfterTheOneThatGrantsIt) {
    // A draw of 0 gives the damage spread its lowest value, the × 0.95 used below.
    random.defaultValue = 0;
    Act("元素共鸣");
    EXPECT_TRUE(HasBuff(game.battle.playerBuffs, "elemental_resonance"));

    // ⌊100 × 100 / 200⌋ = 50, × 1.4 = 70, × 0.95; then 50 × 0.95 once the buff is gone.
    Act("斩击");
    // 70 × 0.95 = 66.5, rounded down to 66; the later 47.5 becomes 47.
    EXPECT_TRUE(Logged("史莱姆 受到 66 伤害"));
    EXPECT_FALSE(HasBuff(game.battle.playerBuffs, "elemental_resonance"));
    Act("斩击");
    EXPECT_TRUE(Logged("史莱姆 受到 47 伤害"));
}

TEST_F(CombatActions, ManaOverloadNeedsFullEnergyAndMagic) {
    GivePassive(game, "魔力过载");
    // The energy is full here, but the skill is not magic, so nothing triggers.
    Act("斩击");
    EXPECT_FALSE(Logged("魔力过载"));
    game.character.playerMp = 100;
    Act("火球术");
    EXPECT_TRUE(Logged("⚡ 魔力过载触发，本次法术伤害提高 25%，能量归零。"));
    // All energy goes, not only the cost of the skill, and the pending boost must be cleared so
    // that it serves one cast only.
    EXPECT_EQ(game.character.playerMp, 0);
    EXPECT_FALSE(game.battle.counters.pendingManaOverloadBoost);
}

TEST_F(CombatActions, TalentsGrowTheRunAfterTheSkill) {
    GiveTalent(game, "meteor_spam");
    GiveTalent(game, "divine_hand");
    Act("陨星");
    EXPECT_EQ(GetCooldown(game, "陨星"), 0);
    EXPECT_EQ(game.battle.playerMatk, 83);
    // The gain is also kept with the character's run totals, not just in this battle's magic
    // attack, 80 + 3.
    EXPECT_EQ(game.character.accumulators.runArcaneEchoMatk, 3);
    EXPECT_TRUE(Logged("☄️ 陨星连发触发，法强永久 +3。"));
    EXPECT_FALSE(Logged("天罚之手"));

    Act("斩击");
    EXPECT_EQ(game.character.playerMaxHp, 1001);
    EXPECT_TRUE(Logged("🖐️ 天罚之手触发，生命上限永久 +1。"));
}

TEST_F(CombatActions, ComboMasterCountsChangesOfSkill) {
    GiveTalent(game, "combo_master");
    for (const std::string_view name : {"斩击", "盾击", "斩击", "斩击"}) {
        // Without this the cooldown would refuse a repeated skill, and the refusal would not count
        // as a change.
        game.battle.playerCooldowns = {};
        Act(name);
    }
    // The fourth use repeats the third, which drops the count to 0. The next change starts again
    // at 1.
    EXPECT_EQ(game.battle.counters.combatComboStack, 0);
    game.battle.playerCooldowns = {};
    Act("盾击");
    EXPECT_EQ(game.battle.counters.combatComboStack, 1);
}

TEST_F(CombatActions, AStunnedPlayerLosesTheRound) {
    Put(game.battle.playerBuffs, "stun", 1);
    Act("斩击");
    EXPECT_TRUE(Logged("💫 你 被眩晕，跳过行动。"));
    EXPECT_FALSE(Logged("你 使用了【斩击】"));
    // Act had set two actions, yet the round moves on: the stun costs all of them, not just one.
    EXPECT_EQ(game.battle.combatTurn, 2);
}

TEST_F(CombatActions, TheActionBarFollowsTheLoadout) {
    game.character.selectedClassIndex = ClassId("warrior").Index();
    // The skill book holds two whole sets, but only the unlocked skill shows up in the bar.
    game.character.unlockedSkillNames.insert("斩击");
    const std::vector<CombatAction> actions = BuildCombatActionsFromLoadout(game, 5);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Name, "斩击");
    EXPECT_EQ(actions[0].CostText, "魔法:0");
    // A negative number gives an empty bar instead of failing.
    EXPECT_TRUE(BuildCombatActionsFromLoadout(game, -1).empty());
}

}  // namespace
}  // namespace zuvazoved::test
