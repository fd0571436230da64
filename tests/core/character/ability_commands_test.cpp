/*
 * Stages ability points on a warrior with four skill points, then commits or resets them, and
 * checks what is paid, what the footer says and whether a run save exists. Staged points are a
 * plan: a commit turns them into allocated points and takes their price from the pool, while a
 * reset drops the plan and refunds what was allocated. A refusal leaves pool and plan alone, and a
 * failed save undoes neither a commit nor a reset.
 */
#include "core/character/ability_commands.h"

#include <gtest/gtest.h>

#include "core/save/run_save.h"
#include "rules/character/ability_points.h"
#include "support/base/captured_log.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct AbilityCommands : testing::Test, TestGame {
    // Bound to the game held by the TestGame base, which is constructed before this member.
    CharacterState& character = game.character;
    CapturedLog log;

    void SetUp() override {
        character.selectedClassIndex = ClassId("warrior").Index();
        character.SetSkillPoints(4);
    }
    bool Saved() const { return HasRunSaveFile(game, false); }
};

TEST_F(AbilityCommands, CommittingOneStatPaysAndRefreshes) {
    TryAllocateAbilityPoints(game, "hp", 2);
    CommitAbilityPoint(game, "hp", "生命");
    EXPECT_EQ(character.runSkillPoints, 2);
    EXPECT_EQ(character.availableSkillPoints, 2);
    EXPECT_EQ(GetAbilityPointValue(game, "hp"), 2);
    EXPECT_EQ(GetPendingAbilityPointValue(game, "hp"), 0);
    EXPECT_EQ(character.playerMaxHp, 255);  // 250 and 2 % of it
    EXPECT_EQ(game.shell.footerMessage, "已提交【生命】能力加点 +2%，属性已更新并写入存档。");
    EXPECT_TRUE(Saved());
}

TEST_F(AbilityCommands, RefusalsChangeNothing) {
    CommitAbilityPoint(game, "atk", "攻击");
    EXPECT_EQ(game.shell.footerMessage, "当前【攻击】没有可提交的能力加点。");
    CommitAllAbilityPoints(game);
    EXPECT_EQ(game.shell.footerMessage, "当前没有可提交的能力加点。");
    ResetAllAbilityPoints(game);
    EXPECT_EQ(game.shell.footerMessage, "当前没有可重置的能力加点。");

    TryAllocateAbilityPoints(game, "atk", 3);
    character.SetSkillPoints(1);  // spent on a skill after staging
    CommitAbilityPoint(game, "atk", "攻击");
    EXPECT_EQ(game.shell.footerMessage, "可用技能点不足，无法提交【攻击】加点。");
    CommitAllAbilityPoints(game);
    EXPECT_EQ(game.shell.footerMessage, "可用技能点不足，无法提交全部能力加点。");
    // The plan survives both refusals, so the three points can still be committed once the pool is
    // large enough.
    EXPECT_EQ(GetPendingAbilityPointValue(game, "atk"), 3);
    EXPECT_EQ(character.runSkillPoints, 1);
    EXPECT_FALSE(Saved());
}

TEST_F(AbilityCommands, CommittingAllAndResetting) {
    TryAllocateAbilityPoints(game, "atk", 1);
    TryAllocateAbilityPoints(game, "def", 2);
    CommitAllAbilityPoints(game);
    EXPECT_EQ(game.shell.footerMessage, "已提交全部能力加点 3 点，属性已更新并写入存档。");
    EXPECT_EQ(GetAbilityPointValue(game, "def"), 2);
    EXPECT_EQ(character.runSkillPoints, 1);

    TryAllocateAbilityPoints(game, "spd", 1);
    // One point is staged and three are allocated, and the refund is 3: the staged point was never
    // paid for, so 1 + 3 restores the 4.
    ResetAllAbilityPoints(game);
    EXPECT_EQ(game.shell.footerMessage, "已重置全部能力加点，返还 3 技能点。");
    EXPECT_EQ(character.runSkillPoints, 4);
    EXPECT_EQ(GetTotalAllocatedAbilityPoints(game), 0);
    EXPECT_EQ(GetTotalPendingAbilityPoints(game), 0);

    // With nothing allocated, a reset still clears the plan but refunds nothing and uses a
    // different message.
    TryAllocateAbilityPoints(game, "spd", 2);
    ResetAllAbilityPoints(game);
    EXPECT_EQ(game.shell.footerMessage, "已清空未提交的能力加点选择。");
    EXPECT_EQ(character.runSkillPoints, 4);
}

TEST_F(AbilityCommands, AFailedSaveKeepsThePointsAndSaysSo) {
    files.FailWrites();
    TryAllocateAbilityPoints(game, "matk", 2);
    CommitAbilityPoint(game, "matk", "法强");
    EXPECT_EQ(GetAbilityPointValue(game, "matk"), 2);
    EXPECT_EQ(character.runSkillPoints, 2);
    EXPECT_EQ(game.shell.footerMessage, "存档失败：disk failure");

    TryAllocateAbilityPoints(game, "hp", 1);
    CommitAllAbilityPoints(game);
    EXPECT_EQ(game.shell.footerMessage, "存档失败：disk failure");
    ResetAllAbilityPoints(game);
    // The commits took 2 and then 1 from the pool although neither was saved, so the reset has 3
    // to return to the remaining 1.
    EXPECT_EQ(character.runSkillPoints, 4);
    EXPECT_EQ(game.shell.footerMessage, "存档失败：disk failure");
}

}  // namespace
}  // namespace zuvazoved::test
