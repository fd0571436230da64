/*
 * Checks staging of ability points, where pending points are held apart from both the stored
 * points and the skill points that will pay for them. The skill points limit the pending total
 * over all stats together.
 */
#include "rules/character/ability_points.h"

#include <gtest/gtest.h>

#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct AbilityStaging : testing::Test, TestGame {};

TEST_F(AbilityStaging, StagingIsCappedByTheSkillPoints) {
    game.character.SetSkillPoints(3);
    // A request above the limit is cut down to what is left, 5 to 3, rather than refused.
    TryAllocateAbilityPoints(game, "atk", 5);
    EXPECT_EQ(GetPendingAbilityPointValue(game, "atk"), 3);
    TryAllocateAbilityPoints(game, "atk", 1);
    EXPECT_EQ(GetPendingAbilityPointValue(game, "atk"), 3);
    EXPECT_EQ(GetRemainingAbilityPointsForPending(game), 0);
    EXPECT_EQ(game.character.runSkillPoints, 3);  // staging reserves nothing

    ClearPendingAbilityPoints(game);
    TryAllocateAbilityPoints(game, "hp", 2);
    TryAllocateAbilityPoints(game, "def", 2);
    // The 2 points on hp leave 1 of the 3, so def gets half of what it asked for.
    EXPECT_EQ(GetPendingAbilityPointValue(game, "def"), 1);
    EXPECT_EQ(GetTotalPendingAbilityPoints(game), 3);
    TryAllocateAbilityPoints(game, "spd", -4);
    EXPECT_EQ(GetPendingAbilityPointValue(game, "spd"), 0);
}

TEST_F(AbilityStaging, NegativeStoredPointsCountAsNone) {
    game.character.abilityPoints["matk"] = -3;
    game.character.abilityPoints["hp"] = 4;
    EXPECT_EQ(GetAbilityPointValue(game, "matk"), 0);
    // The total clamps each stat before adding; a plain sum would give 1.
    EXPECT_EQ(GetTotalAllocatedAbilityPoints(game), 4);
}

}  // namespace
}  // namespace zuvazoved::test
