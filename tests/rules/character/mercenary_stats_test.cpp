/*
 * Checks the numbers a mercenary fights with and which roster members fight at all. Stats are
 * computed from a unit passed in, combining class, level and quality first and then the player's
 * talents, while the choice of fighters reads the roster in the game.
 */
#include "rules/character/mercenary_stats.h"

#include <gtest/gtest.h>

#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct MercenaryStats : testing::Test, TestGame {
    // The unit is not added to the roster; the stat functions need just its fields.
    MercenaryUnit Mercenary(std::string classId, std::string quality, int level, bool alive = true) {
        return {.classId = std::move(classId), .quality = std::move(quality), .level = level, .alive = alive};
    }
};

TEST_F(MercenaryStats, ClassLevelAndQualityCombine) {
    // Blue: attack × 0.65 and +25 HP, +2 DEF, +1 SPD.
    const BaseStats stats = GetMercenaryFinalStats(game, Mercenary("warrior", "blue", 3));
    // The first two columns are HP and attack and the last is speed. Without blue's 25, class and
    // level give 248 HP.
    EXPECT_EQ(stats, (BaseStats{273, 18, 3, 18, 5, 50, 100, 10, 9}));
}

TEST_F(MercenaryStats, AnUnknownQualityCountsAsWhiteAndLevelZeroAsOne) {
    const BaseStats stats = GetMercenaryFinalStats(game, Mercenary("mage", "golden", 0));
    EXPECT_EQ(stats.Hp, 150);
    EXPECT_EQ(stats.Matk, 14);  // 28 × 0.5
    EXPECT_EQ(stats.Atk, 3);
    EXPECT_EQ(GetMercExpForLevel(0), 15);
    EXPECT_EQ(GetMercExpForLevel(3), 25);
    // An unknown class falls back to the ranger's row instead of failing.
    EXPECT_EQ(GetClassBaseStatsByClassId("nobody"), GetClassBaseStatsByClassId("ranger"));
}

TEST_F(MercenaryStats, PlayerTalentsMultiplyOneAfterTheOther) {
    GiveTalent(game, "merc_hp");
    GiveTalent(game, "merc_atk");
    GiveTalent(game, "merc_last_breath", 2);
    MercenaryUnit mercenary = Mercenary("warrior", "blue", 3);
    EXPECT_EQ(GetMercenaryFinalStats(game, mercenary).Hp, 305);  // ⌊273 × 1.12⌋
    EXPECT_EQ(GetMercenaryFinalStats(game, mercenary).Atk, 20);  // ⌊18 × 1.15⌋
    mercenary.alive = false;
    // Each step is floored before the next: a single product 18 × 1.15 × 2 would give 41. While
    // the mercenary lives, this talent adds nothing.
    EXPECT_EQ(GetMercenaryFinalStats(game, mercenary).Atk, 40);  // ⌊20 × 2⌋, and the HP stays
    EXPECT_EQ(GetMercenaryFinalStats(game, mercenary).Hp, 305);
}

TEST_F(MercenaryStats, OnlyTheFirstTwoFightAndTheDeadOnlyWithTheTalent) {
    std::vector<MercenaryUnit>& roster = game.character.hiredMercenaries;
    roster = {Mercenary("mage", "white", 1, false), Mercenary("priest", "white", 1), Mercenary("vampire", "white", 1)};
    const auto indexes = [&] {
        const CombatMercenaryIndexes active = GetActiveCombatMercenaryIndexes(game);
        return std::vector<int>(active.begin(), active.end());
    };
    // The dead mage still occupies the first of the two fighting places, so the vampire in third
    // place does not move up.
    EXPECT_EQ(indexes(), std::vector<int>{1});
    GiveTalent(game, "merc_last_breath");
    EXPECT_EQ(indexes(), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace zuvazoved::test
