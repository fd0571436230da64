/*
 * Fills a game with the leftovers of an old run and checks that a reset puts character, run and
 * footer panel back to their starting values. The progress in meta outlives the reset, and so does
 * the mode, which decides whether bought skill points count.
 */
#include "core/run_reset.h"

#include <gtest/gtest.h>

#include "rules/character/player_stats.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct RunReset : testing::Test, TestGame {};

TEST_F(RunReset, NothingOfTheLastRunLeaksIntoTheNext) {
    GiveTalent(game, "thick_skin");
    game.character.selectedClassIndex = 2;
    // Extra slots, stored health and a used revival would each change the next run if they stayed.
    game.character.accumulators = {.runExtraMercSlots = 1, .runDivineHandHp = 500, .runPhoenixUsed = true};
    game.run.runFloor = 30;
    game.run.runGold = 9000;
    game.shell.activeFooterPanel = FooterFeaturePanel::Bag;
    game.meta.metaTalentPoints = 77;

    ResetRunDraftForNewAdventure(game);

    EXPECT_FALSE(game.character.HasClass());
    EXPECT_TRUE(game.character.selectedTalents.empty());
    EXPECT_EQ(game.character.accumulators, RunAccumulators{});
    EXPECT_EQ(game.character.playerMaxHp, GetSelectedClassBaseStats(game).Hp) << "re-derived from the fresh run";
    EXPECT_EQ(game.character.playerHp, game.character.playerMaxHp);
    EXPECT_EQ(game.run.runFloor, 1);
    EXPECT_EQ(game.run.runGold, 50);
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::None);
    EXPECT_EQ(game.meta.metaTalentPoints, 77);
}

TEST_F(RunReset, BoughtSkillPointsCountOnlyOutsideHardcore) {
    // Three bought levels add 3 to the 2 points of a fresh run, which gives 5. Hardcore ignores
    // them and stays at 2.
    game.meta.metaGrowthLevels["g_init_sp"] = 3;
    ResetRunDraftForNewAdventure(game);
    EXPECT_EQ(game.character.availableSkillPoints, 5);
    EXPECT_EQ(game.character.runSkillPoints, 5);

    game.shell.currentRunHardcoreMode = true;
    ResetRunDraftForNewAdventure(game);
    EXPECT_EQ(game.character.availableSkillPoints, 2);
    EXPECT_TRUE(game.shell.currentRunHardcoreMode);
}

}  // namespace
}  // namespace zuvazoved::test
