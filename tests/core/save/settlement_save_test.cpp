/*
 * Tests that settling a run pays its reward once and ends the run, also when a write fails or the
 * game is killed halfway. Each test starts with a run file and a meta file on disk, settles or
 * fakes an interrupted settlement, and most then call Restart to see what a new start makes of the
 * files.
 */
#include "core/save/settlement_save.h"

#include <gtest/gtest.h>

#include "core/save/meta_save.h"
#include "core/save/run_save.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

constexpr std::string_view RunFile = "zuvazoved_run_save.json";
constexpr std::string_view MetaFile = "zuvazoved_meta_progress.json";

struct SettlementSaveTest : testing::Test, TestGame {
    MetaProgress settled;

    void SetUp() override {
        game.meta.metaTotalRuns = 3;
        game.meta.metaTalentPoints = 100;
        ASSERT_TRUE(SaveMetaProgress(game));
        ASSERT_TRUE(SaveRunStateToDisk(game, false));
        // The game stays at 3 runs and 100 points, as on disk; settled is the state after payment,
        // with 4 runs and 160 points.
        settled = game.meta;
        settled.metaTotalRuns = 4;
        settled.metaTalentPoints = 160;
    }

    /// A later start of the game.
    void Restart() {
        // Emptied first so that the values checked later can only come from disk.
        game.meta = {};
        LoadMetaProgress(game);
        RecoverInterruptedSettlements(game);
    }
};

TEST_F(SettlementSaveTest, PaysOnceAndEndsTheRun) {
    ASSERT_TRUE(SaveSettlement(game, settled));
    EXPECT_EQ(game.meta, settled);
    Restart();
    EXPECT_EQ(game.meta.metaTalentPoints, 160);
    EXPECT_FALSE(HasRunSaveFile(game, false));
    // Only the meta file is left, so no set-aside copy of the run remains either.
    EXPECT_EQ(files.contents.size(), 1U);
}

TEST_F(SettlementSaveTest, AFailedMetaWriteKeepsTheRunAndPaysNothing) {
    files.FailWrites("meta");
    const SaveOutcome outcome = SaveSettlement(game, settled);
    EXPECT_EQ(outcome.failureText, "存档失败：disk failure");
    // The progress in memory is unpaid too, not just the file.
    EXPECT_EQ(game.meta.metaTalentPoints, 100);
    EXPECT_TRUE(HasRunSaveFile(game, false));

    files.StopFailing();
    Restart();
    EXPECT_EQ(game.meta.metaTalentPoints, 100);
    EXPECT_TRUE(HasRunSaveFile(game, false));
}

TEST_F(SettlementSaveTest, TheNextStartFinishesWhatAKillInterrupted) {
    // Killed after the run was set aside, before the meta progress was written: the run comes back, unpaid.
    files.contents["zuvazoved_run_save.json.settling.3"] = files.contents.at(std::string(RunFile));
    // Copying and then erasing leaves the files as if the run had been renamed. The suffix 3
    // equals the run total still on disk.
    files.contents.erase(std::string(RunFile));
    Restart();
    EXPECT_TRUE(HasRunSaveFile(game, false));
    EXPECT_EQ(game.meta.metaTalentPoints, 100);

    // Killed after the meta progress was written: the run stays ended, and is paid once.
    ASSERT_TRUE(SaveSettlement(game, settled));
    // The total on disk is now 4, so this leftover belongs to a settlement already paid and must
    // be removed.
    files.contents["zuvazoved_run_save.json.settling.3"] = "{}";
    Restart();
    EXPECT_FALSE(HasRunSaveFile(game, false));
    EXPECT_EQ(files.contents.size(), 1U);
    EXPECT_EQ(game.meta.metaTalentPoints, 160);
}

TEST_F(SettlementSaveTest, WorksWithoutARunFile) {
    // With no run to set aside, settling must still succeed.
    files.contents.erase(std::string(RunFile));
    ASSERT_TRUE(SaveSettlement(game, settled));
    EXPECT_TRUE(files.contents.contains(std::string(MetaFile)));
}

}  // namespace
}  // namespace zuvazoved::test
