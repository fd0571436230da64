/*
 * Checks the main city page: its two growth previews, the records it displays, and where its
 * buttons lead. Most tests put levels or records into game, show the page and read the result
 * through driver or Child; later changes to the state are followed by Rebind. The rest call the
 * height and text helpers, or the two preview binders, directly, so rounding at the edges and
 * reports of absent elements can be checked on their own.
 */
#include "ui/pages/main_city_page.h"

#include <gmock/gmock.h>

#include "content/palette.h"
#include "core/save/save_files.h"
#include "support/ui/page_harness.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The random source has a fixed seed, so repeated runs start from the same game.
struct MainCity : SeededPageHarness, testing::Test {
    MainCity() : SeededPageHarness(SeededRandom(5)) { game.shell.currentPage = ScreenPage::MainCity; }

    void SetGrowth(std::string_view id, int level) { game.meta.metaGrowthLevels[GrowthId::Find(id)] = level; }
    engine::Element& Child(std::string_view name) const { return *ui::FindDescendant(Page(), name); }
    // -1 stands for an element with no preferred height, which keeps that case apart from the 0 a
    // hidden card is given.
    float HeightOf(std::string_view name) const { return Child(name).sizing.preferredHeight.value_or(-1); }
};

TEST_F(MainCity, WithNoGrowthBoughtThePreviewShowsItsTipAndTheLevelCardHides) {
    ASSERT_TRUE(Show(ui::TryBuildMainCityPageFromPrefab));
    for (const char* row : {"GrowthHp", "GrowthAtk", "GrowthMatk", "GrowthDef", "GrowthSpd"}) {
        EXPECT_FALSE(driver.IsShown(row)) << row;
    }
    EXPECT_TRUE(driver.IsShown("TipsText"));
    EXPECT_TRUE(driver.IsShown("PermanentGrowthEmptySizer"));
    EXPECT_FALSE(driver.IsShown("PermanentGrowthRowsContainer"));
    // An empty preview keeps a card of 184 to hold the tip, whereas the level card below it is
    // hidden and gives up its height entirely.
    EXPECT_FLOAT_EQ(HeightOf("PermanentGrowthCard"), 184);
    EXPECT_FALSE(driver.IsShown("GrowthLevelCard"));
    EXPECT_FLOAT_EQ(HeightOf("GrowthLevelCard"), 0);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(MainCity, BoughtLevelsShowTheirBonusAndLevelAndSizeTheCards) {
    SetGrowth("g_hp", 3);
    ASSERT_TRUE(Show(ui::TryBuildMainCityPageFromPrefab));
    EXPECT_EQ(driver.TextOf("GrowthHp/GrowthHpLabel"), "生命");
    // Three levels at 10 HP apiece give the 30 in this text.
    EXPECT_EQ(driver.TextOf("GrowthHp/GrowthHpValue"), "每级+30");
    EXPECT_EQ(Child("GrowthHpValue").text->color, palette::green);
    EXPECT_FALSE(driver.IsShown("GrowthAtk"));
    EXPECT_FALSE(driver.IsShown("TipsText"));
    // One bought item means one row in either card: 271 for the preview and 220 for the levels,
    // the same figures the helpers return for a count of 1.
    EXPECT_FLOAT_EQ(HeightOf("PermanentGrowthCard"), 271);
    EXPECT_EQ(driver.TextOf("GrowthLevelHp/GrowthLevelHpValue"), "Lv.3/20");
    EXPECT_FLOAT_EQ(HeightOf("GrowthLevelCard"), 220);

    for (const GrowthId id : GrowthId::All()) {
        // 99 lies above the maxima of 20 and 10 seen in these tests, so this fills the rows and
        // checks the cap at once. The cards then reach their heights for five preview rows and
        // seven level rows.
        game.meta.metaGrowthLevels[id] = 99;
    }
    Rebind();
    EXPECT_FLOAT_EQ(HeightOf("PermanentGrowthCard"), 700);
    EXPECT_FLOAT_EQ(HeightOf("GrowthLevelCard"), 706);
    EXPECT_EQ(driver.TextOf("GrowthLevelInitSp/GrowthLevelInitSpValue"), "Lv.10/10") << "capped at the maximum";
    EXPECT_THAT(driver.OverflowingTexts(), IsEmpty());
}

TEST_F(MainCity, CardHeightsFollowTheirRows) {
    // A negative count is treated as no rows, giving the height of the empty card.
    EXPECT_FLOAT_EQ(ui::CalculateMainCityPermanentGrowthCardHeight(-1), 184);
    EXPECT_FLOAT_EQ(ui::CalculateMainCityPermanentGrowthCardHeight(1), 271);
    EXPECT_FLOAT_EQ(ui::CalculateMainCityPermanentGrowthCardHeight(5), 700);
    // No rows means no height at all, so the hidden card leaves no gap. From one row to seven the
    // height grows by 486, an average of 81 for each further row.
    EXPECT_FLOAT_EQ(ui::CalculateMainCityGrowthLevelCardHeight(0), 0);
    EXPECT_FLOAT_EQ(ui::CalculateMainCityGrowthLevelCardHeight(1), 220);
    EXPECT_FLOAT_EQ(ui::CalculateMainCityGrowthLevelCardHeight(7), 706);
    // Negative input is raised to zero in both texts, so no minus sign reaches the player.
    EXPECT_EQ(ui::FormatPermanentGrowthPreviewValue(-3), "每级+0");
    EXPECT_EQ(ui::FormatGrowthLevelPreviewValue(-1, 20), "Lv.0/20");
}

TEST_F(MainCity, AHardcoreRunShowsItsOwnRecordsAndLocksTheUpgrades) {
    SetGrowth("g_hp", 3);
    game.meta.metaTalentPoints = 40;
    game.meta.metaHardcoreBestFloor = 6;
    game.meta.metaHardcoreTotalRuns = 2;
    game.shell.currentRunHardcoreMode = true;
    ASSERT_TRUE(Show(ui::TryBuildMainCityPageFromPrefab));
    EXPECT_EQ(driver.TextOf("MainCityTitle"), "🏰 主城 · 硬核模式");
    // The 40 stored points and the bought HP levels are hidden in this mode, while the floor and
    // the run count come from the hardcore fields of the same state.
    EXPECT_EQ(driver.TextOf("TalentPointsValue"), "0 点");
    EXPECT_EQ(driver.TextOf("BestFloorValue"), "第 6 层");
    EXPECT_EQ(driver.TextOf("TotalRunsValue"), "2 次");
    EXPECT_FALSE(driver.IsShown("GrowthHp"));
    EXPECT_FALSE(driver.IsShown("GrowthLevelCard"));
    // Locked buttons stay in view but refuse the tap, so being shown and being interactable are
    // checked separately.
    for (const char* button : {"MainCityGrowth", "MainCityTalent"}) {
        EXPECT_TRUE(driver.IsShown(button));
        EXPECT_FALSE(Child(button).button->interactable) << button;
        EXPECT_FALSE(driver.Tap(button));
    }
}

TEST_F(MainCity, TheBestFloorCountsTheRunInProgress) {
    game.meta.metaBestFloor = 9;
    ASSERT_TRUE(Show(ui::TryBuildMainCityPageFromPrefab));
    EXPECT_EQ(driver.TextOf("BestFloorValue"), "第 9 层");

    // The run is set up as a save file plus a floor in memory. The file holds an empty object, so
    // the 12 can only come from runFloor, and it replaces the record of 9 because it is higher.
    files.Write(RunSaveFileName, "{}");
    game.run.runFloor = 12;
    Rebind();
    EXPECT_EQ(driver.TextOf("BestFloorValue"), "第 12 层");
}

TEST_F(MainCity, TheButtonsLeadToThePagesAndDepartureAndSettingsOnlyExplainItself) {
    ASSERT_TRUE(Show(ui::TryBuildMainCityPageFromPrefab));
    ASSERT_TRUE(driver.Tap("MainCitySettings"));
    EXPECT_EQ(game.shell.footerMessage, "⚙ 设置 功能暂未接入。");
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainCity);
    EXPECT_EQ(driver.TextOf("PageFooterMessage"), "⚙ 设置 功能暂未接入。");
    EXPECT_THAT(host.cues, ElementsAre(SfxCue::UiClick));

    ASSERT_TRUE(driver.Tap("MainCityGrowth"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Growth);
    // Put back by hand, since the tap has moved the shell to another page and the next expectation
    // should not start from that value.
    game.shell.currentPage = ScreenPage::MainCity;
    ASSERT_TRUE(driver.Tap("MainCityTalent"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::TalentEnhance);
    ASSERT_TRUE(driver.Tap("MainCityBack"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainMenu);
    game.shell.currentPage = ScreenPage::MainCity;
    Rebind();
    ASSERT_TRUE(driver.Tap("MainCityDepart"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent);
}

TEST_F(MainCity, AMissingPreviewRowIsReportedAndTheRestIsBound) {
    ASSERT_TRUE(Show(ui::TryBuildMainCityPageFromPrefab));
    // Renaming makes the lookup by name fail on a page that is otherwise complete, which imitates
    // a prefab lacking these elements.
    Child("GrowthDef").name = "Renamed";
    Child("GrowthLevelCard").name = "Renamed";
    // Clears what was logged up to here, so the exact list below holds just the messages of the
    // two binders, in the order of their calls.
    log.errors.clear();
    ui::BindMainCityPermanentGrowthPreview(game, *Page());
    ui::BindMainCityGrowthLevelPreview(game, *Page());
    EXPECT_THAT(log.errors,
                ElementsAre("MainCityPage prefab is missing GrowthDef for the permanent growth preview.",
                            "MainCityPage prefab is missing GrowthLevelCard for the growth level preview."));
}

}  // namespace
}  // namespace zuvazoved::test
