/*
 * Checks the popup in which a player sets what quick select does by default: a preference for each
 * section and one option for each kind of event. The fixture opens it by flag, the page is shown
 * from its prefab, and a tap on a choice stores it in the game and on disk while the buttons are
 * repainted in place. Stored choices are indices, which are clamped or translated before they mark
 * a button. Second Game objects over the same files stand for a restart, and direct changes to
 * state or templates need a Rebind.
 */
#include "ui/popups/quick_select_settings_popup.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/events.h"
#include "content/palette.h"
#include "core/item_shop.h"
#include "core/save/quick_select_save.h"
#include "core/save/run_save.h"
#include "core/save/save_files.h"
#include "support/core/run_fixture.h"
#include "ui/binding/code_built.h"
#include "ui/pages/floor_event_page.h"
#include "ui/pages/run_page.h"

namespace zuvazoved::ui {
namespace {

using engine::Element;
using testing::ElementsAre;
using testing::IsEmpty;

// The fill by which IsChosen recognises a selected button. It is compared exactly, so it has to
// match the colour that the popup paints.
constexpr Color SelectedFill = Color::FromRgb(0x528838);

struct QuickSelectPopup : test::RunPage {
    QuickSelectPopup() {
        test::StartRunWithClass(game, 0);
        game.shell.currentPage = ScreenPage::FloorEvent;
        game.shell.quickSelectSettingsOpen = true;
    }

    std::string CardName(int index) {
        return driver.TextOf(fmt::format("QuickSelectEventCard{}/QuickSelectEventName", index));
    }

    // Finds a card by the end of its title, since the event's icon stands in front of the name.
    // The search stops at the first index that is not shown, so it relies on cards numbered
    // without gaps, and gives null when no title matches.
    Element* CardOf(std::string_view eventName) {
        for (int index = 0; driver.IsShown(fmt::format("QuickSelectEventCard{}", index)); ++index) {
            if (CardName(index).ends_with(eventName)) {
                return driver.Find(fmt::format("QuickSelectEventCard{}", index));
            }
        }
        return nullptr;
    }

    static bool IsChosen(const Element* button) { return button->image->color == SelectedFill; }
};

TEST_F(QuickSelectPopup, ListsEveryEventThatQuickSelectMeets) {
    ASSERT_TRUE(Show(TryBuildFloorEventPageFromPrefab));
    const std::vector<TowerEventData>& pool = BuildTowerEventPool();
    // The cards after the pool are addressed by fixed numbers, here and in other tests: 29 for the
    // merchant, 30 to 32 for the fights. A change in the pool's size moves them, and stops this
    // test at once.
    ASSERT_EQ(pool.size(), 29u);
    for (int index = 0; index < 29; ++index) {
        EXPECT_EQ(CardName(index), fmt::format("{} {}", pool[index].Icon, pool[index].Name));
    }
    EXPECT_EQ(CardName(29), "🎒 行商");
    // With no shop open there is no stock to list, so the merchant offers just browsing and
    // leaving.
    EXPECT_EQ(driver.TextOf("QuickSelectEventCard29/QuickSelectEventOption0"), "🎒 浏览道具");
    EXPECT_EQ(driver.TextOf("QuickSelectEventCard29/QuickSelectEventOption1"), "离开");
    EXPECT_EQ(CardName(30), "⚔️ 遭遇战");
    EXPECT_EQ(CardName(31), "💀 精英遭遇");
    // Only the prefix is fixed; the boss's name depends on the run.
    EXPECT_THAT(CardName(32), testing::StartsWith("💀 Boss: "));
    EXPECT_FALSE(driver.IsShown("QuickSelectEventCard33"));
    EXPECT_EQ(driver.TextOf("QuickSelectEventTitle"), "📋 各事件默认选项");
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(QuickSelectPopup, AnOpenShopListsItsStock) {
    // The current event must be a shop, and stocked, before the card is made, because the card is
    // built from the game's present stock.
    game.run.floorEvents[game.run.currentEventIndex] = CreateItemShopEvent();
    EnsureItemShopStock(game);
    const TowerEventData card = CreateQuickSelectItemShopEvent(game);
    // The goods come first and leaving comes last, at index 2.
    ASSERT_EQ(card.Options.size(), 3u);
    const ItemId first = game.run.currentItemShopItems[0];
    EXPECT_EQ(card.Options[0].Text, fmt::format("购买 {}", first));
    EXPECT_EQ(card.Options[0].Cost, GetDiscountedItemShopPrice(game, first));
    EXPECT_EQ(card.Options[2].Text, "离开商店");
    EXPECT_EQ(card.Options[2].Cost, 0);

    Show(TryBuildFloorEventPageFromPrefab);
    // The label adds the price in brackets to the option's text; leaving costs 0 and gets no
    // brackets.
    EXPECT_EQ(driver.TextOf("QuickSelectEventCard29/QuickSelectEventOption0"),
              fmt::format("购买 {} [{}金]", first, card.Options[0].Cost));
    EXPECT_EQ(driver.TextOf("QuickSelectEventCard29/QuickSelectEventOption2"), "离开商店");
}

// With three options the valid indices are 0 to 2: nothing stored gives 0, 7 is brought down to 2,
// and -1 up to 0.
TEST_F(QuickSelectPopup, AStoredChoiceOutsideTheOptionsIsBroughtWithin) {
    const TowerEventData event{.Id = "evt_x", .Options = {{.Text = "一"}, {.Text = "二"}, {.Text = "三"}}};
    EXPECT_EQ(GetQuickSelectEventSelectedIndex(game, event), 0);
    game.quickSelect.quickEventChoiceIndices["evt_x"] = 7;
    EXPECT_EQ(GetQuickSelectEventSelectedIndex(game, event), 2);
    game.quickSelect.quickEventChoiceIndices["evt_x"] = -1;
    EXPECT_EQ(GetQuickSelectEventSelectedIndex(game, event), 0);
}

TEST_F(QuickSelectPopup, TheGridIsAsTallAsItsRowsOfOptions) {
    Element grid("QuickSelectEventGrid");
    ResizeQuickSelectEventGrid(&grid, 2);
    EXPECT_EQ(grid.sizing.preferredHeight, 34.0f);
    ResizeQuickSelectEventGrid(&grid, 7);
    // Without a layout the grid counts three columns: 7 options take 3 rows of 34 with 2 gaps of
    // 6, so 102 + 12 = 114.
    EXPECT_EQ(grid.sizing.preferredHeight, 114.0f);
    grid.layout =
        engine::LayoutGroup{.kind = engine::LayoutKind::Grid, .spacing = {8, 10}, .cellSize = {0, 40}, .columns = 3};
    ResizeQuickSelectEventGrid(&grid, 4);
    // With a layout its own sizes count: 4 options in 3 columns take 2 rows of 40 and one vertical
    // gap of 10, so 90.
    EXPECT_EQ(grid.sizing.preferredHeight, 90.0f);
    // A column count of 0 must not be divided by; the height stays that of two rows.
    grid.layout->columns = 0;
    ResizeQuickSelectEventGrid(&grid, 4);
    EXPECT_EQ(grid.sizing.preferredHeight, 90.0f);
}

TEST_F(QuickSelectPopup, APreferenceIsStoredAndRepaintedInPlace) {
    Show(TryBuildFloorEventPageFromPrefab);
    // Kept to show that the tap repaints the same popup: its address and the render count must not
    // change.
    const Element* popup = driver.Find("QuickSelectSettingsPanel");
    const int renders = host.renders;
    ASSERT_TRUE(driver.Tap("QuickSelectSection🍺 佣兵酒馆/QuickSelectPrefBtn1"));
    EXPECT_EQ(game.quickSelect.quickMercenaryPreference.Text(), "best");
    EXPECT_EQ(host.renders, renders);
    EXPECT_EQ(driver.Find("QuickSelectSettingsPanel"), popup);
    EXPECT_TRUE(IsChosen(driver.Find("QuickSelectSection🍺 佣兵酒馆/QuickSelectPrefBtn1")));
    EXPECT_FALSE(IsChosen(driver.Find("QuickSelectSection🍺 佣兵酒馆/QuickSelectPrefBtn0")));
    // The other section keeps its own first choice.
    EXPECT_TRUE(IsChosen(driver.Find("QuickSelectSection📦 获得装备时/QuickSelectPrefBtn0")));
    EXPECT_THAT(host.cues, IsEmpty());

    // A second game over the same files sees the preference only if the tap wrote it to disk.
    Game reloaded{random, clock, files, host};
    LoadQuickSelectSettings(reloaded);
    EXPECT_EQ(reloaded.quickSelect.quickMercenaryPreference.Text(), "best");

    ASSERT_TRUE(driver.Tap("QuickSelectSettingsClose"));
    EXPECT_FALSE(game.shell.quickSelectSettingsOpen);
    // The message set by the earlier tap is read on the page once the popup is closed.
    EXPECT_EQ(driver.TextOf("EventFeedback"), "已更新佣兵酒馆快选偏好。");
}

TEST_F(QuickSelectPopup, AChangedPreferenceOutlastsTheRunsOwnSave) {
    // Puts a run save with the old preferences on disk first. If a later change reached only the
    // settings file, loading this save after it would bring the old values back.
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    Show(TryBuildFloorEventPageFromPrefab);
    ASSERT_TRUE(driver.Tap("QuickSelectSection📦 获得装备时/QuickSelectPrefBtn2"));
    ASSERT_TRUE(driver.Tap(*CardOf("隐藏陷阱")->Find("QuickSelectEventOption1")));
    EXPECT_EQ(game.shell.footerMessage, "已更新【隐藏陷阱】的快选默认项。");

    // The next start reads the settings file and then the run's save, whose copy wins.
    Game restarted{random, clock, files, host};
    LoadQuickSelectSettings(restarted);
    ASSERT_TRUE(LoadRunStateFromDisk(restarted, false, false));
    EXPECT_EQ(restarted.quickSelect.quickEquipPreference.Text(), "discard");
    EXPECT_EQ(restarted.quickSelect.quickEventChoiceIndices.value_or("evt_trap", -1), 1);
}

TEST_F(QuickSelectPopup, AnEventChoiceIsStoredAndRepaintedInPlace) {
    Show(TryBuildFloorEventPageFromPrefab);
    // The pointer is used again after the tap, which works only because the card is repainted and
    // not rebuilt.
    Element* trap = CardOf("隐藏陷阱");
    ASSERT_NE(trap, nullptr);
    // Nothing is stored for this event yet, so its first option counts as chosen.
    EXPECT_TRUE(IsChosen(trap->Find("QuickSelectEventOption0")));
    ASSERT_TRUE(driver.Tap(*trap->Find("QuickSelectEventOption1")));
    EXPECT_EQ(game.quickSelect.quickEventChoiceIndices.value_or("evt_trap", -1), 1);
    EXPECT_TRUE(IsChosen(trap->Find("QuickSelectEventOption1")));
    EXPECT_FALSE(IsChosen(trap->Find("QuickSelectEventOption0")));
    EXPECT_TRUE(files.contents.contains(std::string(QuickSelectSettingsFileName)));
}

TEST_F(QuickSelectPopup, LeavingAnAbsentMerchantIsStoredAsTheStockSize) {
    Show(TryBuildFloorEventPageFromPrefab);
    ASSERT_TRUE(driver.Tap("QuickSelectEventCard29/QuickSelectEventOption1"));
    // The button has index 1 on this short card, but an open shop lists its goods first and
    // leaving after them. Storing the stock size keeps the choice meaning "leave" once a shop is
    // open.
    EXPECT_EQ(game.quickSelect.quickEventChoiceIndices.value_or("evt_item_shop", -1), ItemShopStockCount);
    Rebind();
    EXPECT_TRUE(IsChosen(driver.Find("QuickSelectEventCard29/QuickSelectEventOption1")));

    // Any other stored index means browsing.
    game.quickSelect.quickEventChoiceIndices["evt_item_shop"] = 1;
    Rebind();
    EXPECT_TRUE(IsChosen(driver.Find("QuickSelectEventCard29/QuickSelectEventOption0")));
    EXPECT_FALSE(IsChosen(driver.Find("QuickSelectEventCard29/QuickSelectEventOption1")));
}

TEST_F(QuickSelectPopup, AMissingTemplateLeavesOnlyItsOwnPartOut) {
    // Three templates are emptied in turn. The log is cleared between the steps, so each
    // expectation counts only the errors of its own Rebind.
    context.prefabs.quickSelectSectionPrefab = "";
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_EQ(log.errors.size(), 2u) << "one line for each section";
    EXPECT_FALSE(driver.IsShown("QuickSelectSectionRow"));
    EXPECT_TRUE(driver.IsShown("QuickSelectEventCard32"));

    log.errors.clear();
    // The section template is restored from a fresh default, so that the next step lacks the event
    // card alone.
    context.prefabs.quickSelectSectionPrefab = PagePrefabs{}.quickSelectSectionPrefab;
    context.prefabs.quickSelectEventCardPrefab = "";
    Rebind();
    // A single line for all the cards, unlike the sections, which report one each.
    EXPECT_THAT(log.errors, ElementsAre("The quick-select event card template is missing and must be assigned to "
                                        "quickSelectEventCardPrefab."));
    EXPECT_TRUE(driver.IsShown("QuickSelectPrefBtn0"));
    EXPECT_FALSE(driver.IsShown("QuickSelectEventCard0"));

    log.errors.clear();
    context.prefabs.quickSelectSettingsPanelPrefab = "";
    Rebind();
    EXPECT_THAT(log.errors, ElementsAre("QuickSelectSettingsPanel prefab binding failed."));
    EXPECT_TRUE(lastBindSucceeded) << "the page itself stands";
}

TEST_F(QuickSelectPopup, TheBackdropClosesAndTheCardKeepsItsTaps) {
    Show(TryBuildFloorEventPageFromPrefab);
    // The first point lies on the card and must change nothing; the second, near the screen's
    // edge, lies on the backdrop and closes the popup.
    driver.TapAt({200, 2250});
    EXPECT_TRUE(game.shell.quickSelectSettingsOpen);
    driver.TapAt({540, 30});
    EXPECT_FALSE(game.shell.quickSelectSettingsOpen);
    EXPECT_FALSE(driver.IsShown("QuickSelectSettingsPanel"));
}

}  // namespace
}  // namespace zuvazoved::ui
