/*
 * Checks what the state queries answer about the tower floor, talents, starting skill points and
 * player class. The tests write the fixture's game fields directly, or hand out talents with a
 * helper, and compare the answers before and after. Googletest builds a new fixture for each test,
 * so what one writes never reaches another.
 */
#include "state/queries.h"

#include <gtest/gtest.h>

#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Queries : testing::Test, TestGame {};

// With two events the skip is open at index 0 and closed at index 1, the last one. Index 2 lies
// past the end and must give null, not a read beyond the list.
TEST_F(Queries, TheCurrentEventAndTheSkipToTheBossFollowThePositionOnTheFloor) {
    EXPECT_EQ(GetCurrentTowerEvent(game), nullptr);
    EXPECT_FALSE(CanSkipToBoss(game));

    game.run.floorEvents = {{.Id = "evt_chest"}, {.Id = "evt_boss"}};
    // Compares addresses, so the query has to return the element of the floor's own list; an equal
    // copy would fail.
    EXPECT_EQ(GetCurrentTowerEvent(game), &game.run.floorEvents[0]);
    EXPECT_TRUE(CanSkipToBoss(game));

    game.run.currentEventIndex = 1;
    EXPECT_EQ(GetCurrentTowerEvent(game), &game.run.floorEvents[1]);
    EXPECT_FALSE(CanSkipToBoss(game));

    game.run.currentEventIndex = 2;
    EXPECT_EQ(GetCurrentTowerEvent(game), nullptr);
}

// One option with the result "buy_item" is enough, even beside "buy_equip". A null event counts as
// no shop.
TEST_F(Queries, AMerchantIsAnItemShopOnlyWhenHeSellsItems) {
    TowerEventData merchant = {.Id = "evt_merchant", .Options = {{.Result = "buy_equip"}}};
    EXPECT_FALSE(IsItemShopEvent(&merchant));
    merchant.Options.push_back({.Result = "buy_item"});
    EXPECT_TRUE(IsItemShopEvent(&merchant));
    EXPECT_TRUE(IsItemShopEvent(&CreateItemShopEvent()));
    EXPECT_FALSE(IsItemShopEvent(nullptr));
}

// The boost is 1 + 0.5 × level with the level held within 0 to 2: level 1 gives 1.5, level 9 gives
// 2 and level -1 gives 1.
TEST_F(Queries, ATalentsBoostRisesByHalfPerEnhancementUpToDouble) {
    EXPECT_EQ(GetSelectedTalentBoostByPassive(game, "vampiric"), 1);
    const std::pair<int, float> boostsByLevel[] = {{-1, 1}, {0, 1}, {1, 1.5f}, {2, 2}, {9, 2}};
    for (const auto& [level, boost] : boostsByLevel) {
        // Without this, talents from earlier rows would carry the same passive at other levels.
        game.character.selectedTalents.clear();
        GiveTalent(game, "vampiric", level);
        EXPECT_EQ(GetSelectedTalentBoostByPassive(game, "vampiric"), boost) << level;
    }
}

// Three bought levels lift the starting points from 2 to 5. The hardcore flag alone brings back 2,
// while the stored levels still read 3 and 2.
TEST_F(Queries, AHardcoreRunIgnoresBoughtLevelsWithoutLosingThem) {
    game.meta.metaGrowthLevels["g_init_sp"] = 3;
    GiveTalent(game, "vampiric", 2);
    EXPECT_EQ(GetInitialSkillPoints(game), 5);

    game.shell.currentRunHardcoreMode = true;

    EXPECT_EQ(GetInitialSkillPoints(game), 2);
    EXPECT_EQ(GetSelectedTalentBoostByPassive(game, "vampiric"), 1);
    EXPECT_EQ(GetStoredGrowthLevel(game, "g_init_sp"), 3);
    EXPECT_EQ(GetStoredTalentEnhanceLevel(game, game.character.selectedTalents.back()), 2);
}

// Indexes -1 and 6 both fall back to the ranger.
TEST_F(Queries, TheClassIsTheRangerUntilChosenAndThePromotionOncePromoted) {
    for (const int index : {-1, 6}) {
        game.character.selectedClassIndex = index;
        EXPECT_EQ(GetCurrentPlayerClassId(game).Text(), "ranger") << index;
    }

    game.character.selectedClassIndex = 5;
    // A promoted class id has no effect until the promoted flag is set too.
    game.character.promotedClassId = "nighthexer";
    EXPECT_EQ(GetCurrentPlayerClassId(game).Text(), "vampire");

    game.character.promoted = true;
    EXPECT_EQ(GetCurrentPlayerClassId(game).Text(), "nighthexer");
    EXPECT_EQ(GetBasePlayerClassId(game).Text(), "vampire");
}

TEST_F(Queries, TheTalentSummaryListsPicksInOrderInTheirRarityColors) {
    EXPECT_EQ(BuildTalentSummary(game), "已选天赋：暂无");
    GiveTalent(game, "gale_breath");
    GiveTalent(game, "thick_skin");
    EXPECT_EQ(BuildTalentSummary(game), "已选天赋：<color=#FFD700>疾风之息</color> / <color=#1EC850>厚皮</color>");
}

}  // namespace
}  // namespace zuvazoved::test
