/*
 * Checks which buttons, colours and progress texts the title menu shows for different save files
 * and records, and what its taps do. Save files are written into the harness's file store and
 * records set in the game's meta state, then ShowTitleMenu binds the menu into one page-root
 * template. That template outlives each redraw, so several tests show the menu repeatedly to prove
 * that nothing from an earlier binding lingers. Others call the progress text and visibility
 * functions directly.
 */
#include "ui/pages/title_menu.h"

#include <gmock/gmock.h>

#include "core/save/save_files.h"
#include "support/ui/page_harness.h"

namespace zuvazoved::test {
namespace {

using testing::IsEmpty;

/// The title menu bound in place in the page-root template, as the main menu does on every redraw.
bool ShowTitleMenu(ui::PageContext& context) {
    const bool bound = ui::TryBindMainMenuPrefab(context);
    // The binding result decides the visibility, so a failed binding hides the title screen
    // instead of leaving it half bound.
    ui::SetMainMenuTemplateVisible(context.pageRootTemplateRoot, bound);
    return bound;
}

struct TitleMenu : SeededPageHarness, testing::Test {
    TitleMenu() : SeededPageHarness(SeededRandom(3)) {}

    // An empty JSON object is enough, as the menu offers to continue on finding this file.
    void WriteHardcoreSave() { files.Write(HardcoreRunSaveFileName, "{}"); }

    /// Shown or hidden.
    Color Colour(std::string_view button) const { return pageRootTemplateRoot.Find(button)->image->color; }
};

TEST_F(TitleMenu, AFirstStartOffersANewAdventureAndHardcoreMode) {
    ASSERT_TRUE(Show(ShowTitleMenu));
    EXPECT_EQ(driver.TextOf("TitleText"), "ZuvazoVed");
    EXPECT_FALSE(driver.IsShown("ContinueGame"));
    EXPECT_EQ(driver.TextOf("RestartGame"), "开 始 冒 险");
    // ContinueGame is hidden at this point, but its colour can still be read because Colour looks
    // in the template and not at what is shown.
    EXPECT_EQ(Colour("RestartGame"), Colour("ContinueGame")) << "the only way on wears the main action's look";
    EXPECT_TRUE(driver.IsShown("HardcoreMode"));
    EXPECT_FALSE(driver.IsShown("ContinueHardcoreMode"));
    EXPECT_FALSE(driver.IsShown("RestartHardcoreMode"));
    EXPECT_EQ(driver.TextOf("TitleInfo"), "最高层数: 0  轮回次数: 0");
    EXPECT_EQ(driver.TextOf("Leaderboard"), "排 行 榜");
    EXPECT_EQ(driver.TextOf("TitleFooterMessage"), game.shell.footerMessage);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TitleMenu, AHardcoreSaveOffersToContinueOrRestartItAndShowsItsBest) {
    WriteHardcoreSave();
    game.meta.metaHardcoreBestFloor = 8;
    ASSERT_TRUE(Show(ShowTitleMenu));
    EXPECT_FALSE(driver.IsShown("HardcoreMode"));
    EXPECT_TRUE(driver.IsShown("ContinueHardcoreMode"));
    EXPECT_TRUE(driver.IsShown("RestartHardcoreMode"));
    // The hardcore record joins the line once a hardcore save exists; the first start above shows
    // the line without it.
    EXPECT_EQ(driver.TextOf("TitleInfo"), "最高层数: 0  轮回次数: 0  硬核最高: 8");
}

TEST_F(TitleMenu, TheProgressLineCountsTheRunInProgressOnlyInTheNormalMode) {
    // Against a best floor of 5, a saved normal run on floor 7 raises the line to 7. A hardcore
    // run, a missing save or a run on floor 0 each leaves it at 5.
    struct Case {
        bool hasSave;
        bool hardcoreRun;
        int runFloor;
        const char* expected;
    };
    game.meta.metaBestFloor = 5;
    game.meta.metaTotalRuns = 3;
    for (const Case& row :
         {Case{true, false, 7, "最高层数: 7  轮回次数: 3"}, Case{true, true, 7, "最高层数: 5  轮回次数: 3"},
          Case{false, false, 7, "最高层数: 5  轮回次数: 3"}, Case{true, false, 0, "最高层数: 5  轮回次数: 3"}}) {
        game.shell.currentRunHardcoreMode = row.hardcoreRun;
        game.run.runFloor = row.runFloor;
        EXPECT_EQ(ui::BuildTitleProgressText(game, row.hasSave), row.expected);
    }
    // A negative record is shown as 0.
    game.meta.metaHardcoreBestFloor = -4;
    WriteHardcoreSave();
    EXPECT_EQ(ui::BuildTitleProgressText(game, false), "最高层数: 5  轮回次数: 3  硬核最高: 0");
}

TEST_F(TitleMenu, ARunInProgressCanBeContinuedAndTheRestartButtonSaysSo) {
    ASSERT_TRUE(Show(ShowTitleMenu));
    // Written between two bindings of the same template, so the second has to undo the colour that
    // the first gave the restart button.
    files.Write(RunSaveFileName, "{}");
    ASSERT_TRUE(Show(ShowTitleMenu)) << "the menu outlives redraws, so the new adventure's gold must go again";
    EXPECT_TRUE(driver.IsShown("ContinueGame"));
    EXPECT_EQ(driver.TextOf("RestartGame"), "重 新 开 始");
    EXPECT_NE(Colour("RestartGame"), Colour("ContinueGame")) << "继续游戏 is the main action now";
}

TEST_F(TitleMenu, RedrawsKeepOneListenerSoThatATapStartsOneAdventure) {
    int leaderboardOpened = 0;
    context.openLeaderboardPanel = [&] { ++leaderboardOpened; };
    // If each redraw added a listener instead of replacing the old one, the single tap below would
    // open the leaderboard ten times.
    for (int redraw = 0; redraw < 10; ++redraw) {
        ASSERT_TRUE(Show(ShowTitleMenu));
    }
    ASSERT_TRUE(driver.Tap("Leaderboard"));
    EXPECT_EQ(leaderboardOpened, 1);

    // Taken after the ten redraws, so the difference counts only what the restart tap causes.
    const int rendersBefore = host.renders;
    ASSERT_TRUE(driver.Tap("RestartGame"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainCity);
    EXPECT_EQ(host.renders, rendersBefore + 1);
    EXPECT_THAT(host.cues, IsEmpty()) << "the title buttons play no cue";
}

TEST_F(TitleMenu, WithoutItsRequiredButtonsTheMenuFailsAndTheTitleScreenHides) {
    // Dropping the button component makes the binding fail, and the helper then hides the title
    // elements.
    pageRootTemplateRoot.Find("RestartGame")->button.reset();
    EXPECT_FALSE(Show(ShowTitleMenu));
    EXPECT_FALSE(driver.IsShown("TitleMenu"));
    EXPECT_FALSE(driver.IsShown("Backdrop"));

    context.usePageRootPrefab = false;
    EXPECT_FALSE(ui::TryBindMainMenuPrefab(context));
}

TEST_F(TitleMenu, HidingTheTitleScreenAlsoClosesTheLeaderboardPanel) {
    engine::Element& panel = *pageRootTemplateRoot.Find("LeaderboardPanel");
    // Opened first, to show that even making the title screen visible closes the panel.
    panel.active = true;
    ui::SetMainMenuTemplateVisible(pageRootTemplateRoot, true);
    EXPECT_FALSE(panel.active);
    EXPECT_TRUE(pageRootTemplateRoot.Find("TitleScreen")->active);
    ui::SetMainMenuTemplateVisible(pageRootTemplateRoot, false);
    EXPECT_FALSE(pageRootTemplateRoot.Find("TitleScreen")->active);
    EXPECT_FALSE(pageRootTemplateRoot.Find("TitleFooterMessage")->active);
}

}  // namespace
}  // namespace zuvazoved::test
