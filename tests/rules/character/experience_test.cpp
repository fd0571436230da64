/*
 * Checks how run experience becomes levels and skill points: the rest carried past a level-up, the
 * talents that raise gain and points, and sums too large for an int.
 */
#include "rules/character/experience.h"

#include <gtest/gtest.h>

#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Experience : testing::Test, TestGame {};

TEST_F(Experience, LevelsUpAsFarAsTheExperienceReaches) {
    game.character.SetSkillPoints(0);
    EXPECT_EQ(AddRunExp(game, 40), (LevelUps{.levels = 2, .skillPoints = 2}));  // needs 15, then 23
    EXPECT_EQ(game.run.runLevel, 3);
    EXPECT_EQ(game.run.runExp, 2);
    EXPECT_EQ(game.character.availableSkillPoints, 2);
    EXPECT_EQ(game.character.runSkillPoints, 2);
    // A negative gain takes nothing away: the 2 left from 40 − 15 − 23 stays.
    EXPECT_EQ(AddRunExp(game, -50), LevelUps{});
    EXPECT_EQ(game.run.runExp, 2);
}

TEST_F(Experience, TalentsRaiseTheGainAndThePoints) {
    EXPECT_EQ(GetTalentAdjustedExpGain(game, -3), 0);
    GiveTalent(game, "xp_boost", 1);
    EXPECT_EQ(GetTalentAdjustedExpGain(game, 23), 29);  // ⌊23 × 1.3⌋
    GiveTalent(game, "sp_boost", 2);
    game.character.SetSkillPoints(0);
    // Whether 15 or a boosted 19, the gain reaches one level and its rest falls short of the next
    // 23, so one level-up gives the three points.
    EXPECT_EQ(AddRunExp(game, 15).skillPoints, 3);
}

TEST_F(Experience, HugeGainsSaturate) {
    game.run.runExp = INT32_MAX - 1;
    game.run.runLevel = INT32_MAX - 1;
    game.character.SetSkillPoints(INT32_MAX);
    AddRunExp(game, INT32_MAX);
    EXPECT_EQ(game.run.runLevel, INT32_MAX);
    // INT32_MAX − 1 plus INT32_MAX would wrap below zero in an int.
    EXPECT_GE(game.run.runExp, 0);
    EXPECT_EQ(game.character.runSkillPoints, INT32_MAX);
    EXPECT_EQ(GetRunExpForLevel(INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace zuvazoved::test
