/*
 * Checks continuing from the main menu in both modes. With nothing saved each mode leaves its own
 * footer text; with a saved run each mode restores it from that mode's file.
 */
#include <gtest/gtest.h>

#include "core/run_lifecycle.h"
#include "core/save/run_save.h"
#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct RunContinue : testing::Test, TestGame {};

TEST_F(RunContinue, ContinueWithoutProgressSaysSo) {
    ContinueFromMainMenu(game);
    EXPECT_EQ(game.shell.footerMessage, "当前没有可继续的普通模式进度，请点击开始冒险。");
    ContinueHardcoreModeFromMainMenu(game);
    EXPECT_EQ(game.shell.footerMessage, "当前没有可继续的硬核存档，请点击放弃硬核·重新开始。");
    EXPECT_FALSE(HasContinuableProgress(game, false));

    // Startup talents alone, without a class, already count as progress, and continuing then leads
    // to the confirm page instead of a floor.
    SelectStartupTalents(game);
    EXPECT_TRUE(HasContinuableProgress(game, false));
    ContinueFromMainMenu(game);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::TalentConfirm);
}

TEST_F(RunContinue, ASavedRunOfEachModeResumesWhereItStood) {
    for (const bool hardcore : {false, true}) {
        TestGame first;
        // Set before the start, because the mode decides which file the run is saved to.
        first.game.shell.currentRunHardcoreMode = hardcore;
        StartRunWithClass(first.game, 2);
        ASSERT_TRUE(HasRunSaveFile(first.game, hardcore));

        // The second game gets only the file contents, so whatever it shows came from the save.
        TestGame later;
        later.files.contents = first.files.contents;
        hardcore ? ContinueHardcoreModeFromMainMenu(later.game) : ContinueFromMainMenu(later.game);
        EXPECT_EQ(later.game.shell.currentRunHardcoreMode, hardcore);
        EXPECT_EQ(later.game.character.selectedClassIndex, 2);
        EXPECT_EQ(later.game.shell.currentPage, ScreenPage::FloorEvent);
        EXPECT_EQ(later.game.shell.footerMessage,
                  hardcore ? "硬核读档成功：已恢复职业/天赋/能力点/生命/装备库存/佣兵/背包。"
                           : "本地读档成功：已恢复职业/天赋/能力点/生命/装备库存/佣兵/背包。");
    }
}

}  // namespace
}  // namespace zuvazoved::test
