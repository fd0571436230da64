/*
 * Pins down the edge values of the saturating integer helpers and the draws and shuffle order of
 * the random source.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "base/random.h"
#include "base/saturating.h"
#include "support/base/scripted_random.h"

namespace zuvazoved {
namespace {

using testing::ElementsAre;

TEST(Saturating, StopsAtTheBounds) {
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingSubtract(0, INT32_MIN), INT32_MAX);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
    // Only the total is clamped: stopping after each term would turn INT32_MAX + 5 back into
    // INT32_MAX and end at INT32_MAX - 10.
    EXPECT_EQ(SaturatingSum({INT32_MAX, 5, -10}), INT32_MAX - 5);
    EXPECT_EQ(SaturatingFloorToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(SaturatingRoundToInt(1e30), INT32_MAX);
    EXPECT_EQ(SaturatingFloorToInt(std::nan("")), 0);
}

TEST(Saturating, RoundsHalvesEachItsOwnWay) {
    EXPECT_EQ(SaturatingFloorToInt(-2.5), -3);
    EXPECT_EQ(SaturatingRoundToInt(2.5), 3);
    EXPECT_EQ(SaturatingRoundToInt(-2.5), -3);
    EXPECT_EQ(SaturatingRoundToEven(2.5), 2);
    EXPECT_EQ(SaturatingRoundToEven(3.5), 4);
}

TEST(Random, ASeedRepeatsItsDrawsAndStaysInRange) {
    SeededRandom random(7);
    SeededRandom twin(7);
    std::set<int> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        // The upper bound is exclusive, so 3 is not drawn here.
        const int integer = random.Range(-2, 3);
        const float value = random.Value();
        ASSERT_EQ(integer, twin.Range(-2, 3));
        ASSERT_EQ(value, twin.Value());
        ASSERT_TRUE(value >= 0 && value <= 1);
        seen.insert(integer);
    }
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_NE(SeededRandom(1).Value(), SeededRandom(2).Value());
}

TEST(Random, ShufflesFromTheLastElementDown) {
    test::ScriptedRandom random;
    random.integers = {0, 2, 0};
    std::vector items{1, 2, 3, 4};
    random.Shuffle(items);
    // The draws pick the partner for positions 3, 2 and 1: 0 gives 4 2 3 1, 2 swaps position 2
    // with itself, and 0 gives 2 4 3 1.
    EXPECT_THAT(items, ElementsAre(2, 4, 3, 1));
}

}  // namespace
}  // namespace zuvazoved
