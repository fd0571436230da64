/*
 * Drives the talent pick page and the confirmation after it, from the first of three picks to the
 * step into class selection. A test prepares the game state (picks, flags, current page), binds a
 * page with Show, then reads texts and taps elements by name. Taps change that same game state,
 * which the checks read back. After a test edits the state directly it calls Rebind so that the
 * shown page catches up, and it lays the stage out before it reads bounds. The trail text is also
 * checked alone, without a page.
 */
#include "ui/pages/talent_pages.h"

#include <gmock/gmock.h>

#include "core/talent_rolls.h"
#include "support/core/run_fixture.h"
#include "ui/pages/opening_flow.h"
#include "ui/pages/run_page.h"
#include "ui/panels/talent_panel.h"

namespace zuvazoved::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TalentPages : test::RunPage {
    bool Interactable(std::string_view name) {
        // Both lookups are dereferenced unchecked, so the name has to belong to a page already
        // shown and lead to an element with a button.
        return driver.Find(name)->FindWith(&engine::Element::button)->button->interactable;
    }
};

TEST_F(TalentPages, TheFirstPickCountsOneOfThreeAndOffersNoWayBackOrAhead) {
    // Set before the page is built, because the trail puts its brackets around the step that
    // matches the current page.
    game.shell.currentPage = ScreenPage::Talent;
    ASSERT_TRUE(Show(TryBuildTalentPageFromPrefab));
    EXPECT_EQ(driver.TextOf("TalentTitle"), "选择天赋 (1/3)");
    EXPECT_EQ(driver.TextOf("SelectedSummary"), "已选天赋：暂无");
    EXPECT_EQ(driver.TextOf("FlowTrail"), "流程: [天赋] -> 确认 -> 职业 -> 事件 -> 战斗");
    EXPECT_FALSE(driver.IsShown("BackAction"));
    EXPECT_TRUE(Interactable("天赋Nav"));
    EXPECT_FALSE(Interactable("职业Nav"));
    EXPECT_FALSE(Interactable("事件Nav"));
    EXPECT_FALSE(Interactable("战斗Nav"));

    // Three hidden talents, so the fourth card is hidden.
    EXPECT_TRUE(driver.IsShown("TalentCard2"));
    EXPECT_FALSE(driver.IsShown("TalentCard3"));
    // Read before the tap: the pick moves the page on to the next round, and the card may then
    // show another talent.
    const std::string name = driver.TextOf("TalentCard1/Name");
    ASSERT_TRUE(driver.Tap("TalentCard1/SelectButton"));
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(Count(game.character.selectedTalents), 1);
    EXPECT_EQ(game.character.selectedTalents[0].Name, name);
    EXPECT_EQ(driver.TextOf("TalentTitle"), "选择天赋 (2/3)");

    // The undo waits above the cards, away from a thumb that rests low.
    stage.Layout();
    // Y grows upwards here, so the button's lower edge has to lie above the upper edge of the
    // cards.
    EXPECT_GT(driver.Find("BackAction")->Bounds().min.y, driver.Find("TalentCards")->Bounds().max.y);
    ASSERT_TRUE(driver.Tap("BackAction"));
    EXPECT_THAT(game.character.selectedTalents, IsEmpty());
    EXPECT_EQ(driver.TextOf("TalentTitle"), "选择天赋 (1/3)");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TalentPages, EachCardShowsItsTalentsMarkAndKeepsItsPlaceFromPickToPick) {
    game.shell.currentPage = ScreenPage::Talent;
    ASSERT_TRUE(Show(TryBuildTalentPageFromPrefab));
    stage.Layout();
    // Kept as a value from the first round, when no back button is shown, to compare after the
    // pick has brought that button in.
    const engine::Rect firstRound = driver.Find("TalentCard2/SelectButton")->Bounds();
    ASSERT_TRUE(driver.Tap("TalentCard0/SelectButton"));
    stage.Layout();
    EXPECT_EQ(driver.Find("TalentCard2/SelectButton")->Bounds(), firstRound) << "the back button came in above";

    // The hidden talents of the first round carry icons of their own; the pool's mostly show their rarity's.
    for (const TalentOption& talent : {game.character.selectedTalents[0], GetCurrentTalentOptions(game)[0]}) {
        // The loop runs over copies in a braced list, so replacing the candidates does not disturb
        // the talents still to be checked. A single candidate puts the talent on card 0.
        game.run.currentTalentCandidates = {talent};
        Rebind();
        // A talent without an icon of its own falls back to the icon of its rarity.
        const std::string_view mark = talent.Icon.empty() ? GetRarityIcon(talent.Rarity.Text()) : talent.Icon;
        EXPECT_EQ(driver.TextOf("TalentCard0/Icon"), mark) << talent.Name;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TalentPages, TheTitleNeverCountsBeyondTheRequiredPicks) {
    test::SelectStartupTalents(game, 3);
    Show(TryBuildTalentPageFromPrefab);
    // Counting the picks made plus one would give 4/3 here, so the number is held at the required
    // three.
    EXPECT_EQ(driver.TextOf("TalentTitle"), "选择天赋 (3/3)");
    // The class step leads to the confirmation first, not straight to class selection.
    ASSERT_TRUE(driver.Tap("职业Nav"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::TalentConfirm);
}

TEST_F(TalentPages, AFloorAwakeningCannotBeLeft) {
    test::StartRunWithClass(game);
    game.run.floorTalentPickActive = true;
    game.run.floorTalentPickFloor = 5;
    Show(TryBuildTalentPageFromPrefab);
    EXPECT_EQ(driver.TextOf("TalentTitle"), "第 5 层 — 天赋觉醒");
    EXPECT_EQ(driver.TextOf("SelectedSummary"), "已觉醒 3 个天赋");
    EXPECT_FALSE(driver.IsShown("PageNav"));
    // The button stays visible but disabled, and its label tells the player why there is no way
    // back.
    EXPECT_EQ(driver.TextOf("BackAction"), "必须选择一个天赋");
    EXPECT_FALSE(Interactable("BackAction"));
}

TEST_F(TalentPages, TheExtraPickReturnsToTheConfirmationAndLeavesTheStepsUnbound) {
    test::SelectStartupTalents(game, 3);
    game.run.startupExtraTalentPickActive = true;
    Show(TryBuildTalentPageFromPrefab);
    EXPECT_EQ(driver.TextOf("TalentTitle"), "额外选择天赋");
    EXPECT_EQ(driver.TextOf("BackAction"), "返回确认");
    EXPECT_TRUE(driver.IsShown("PageNav"));
    // The step has no handler at all, and the loop below checks that it also looks disabled.
    EXPECT_FALSE(driver.Find("事件Nav")->button->onClick);
    for (const std::string_view step : {"天赋Nav", "职业Nav", "事件Nav", "战斗Nav"}) {
        EXPECT_FALSE(driver.Find(step)->button->interactable) << step << " must not look tappable";
    }
    ASSERT_TRUE(driver.Tap("BackAction"));
    EXPECT_FALSE(game.run.startupExtraTalentPickActive);
}

TEST_F(TalentPages, AFooterThatReportsASavedRunIsLeftOut) {
    game.shell.footerMessage = "本地存档成功：/data/zuvazoved_run_save.json";
    Show(TryBuildTalentPageFromPrefab);
    EXPECT_FALSE(driver.IsShown("FooterHint"));
    // The success words without a path do not count as a save path message.
    EXPECT_FALSE(IsRunSavePathFooterMessage("存档成功"));
}

TEST_F(TalentPages, TheConfirmationShowsTheFourthSlotOnlyForAFourthTalent) {
    test::SelectStartupTalents(game, 3);
    game.shell.currentPage = ScreenPage::TalentConfirm;
    game.shell.footerMessage = "广告暂不可用，请稍后再试。";
    ASSERT_TRUE(Show(TryBuildTalentConfirmPageFromPrefab));
    EXPECT_EQ(driver.TextOf("SelectedCount"), "已选择 3 个天赋");
    EXPECT_EQ(driver.TextOf("PageFooterMessage"), "广告暂不可用，请稍后再试。") << "a refused ad says so";
    // Slots count from zero, so slot 2 holds the third talent.
    EXPECT_EQ(driver.TextOf("SelectedTalentSlot2/Name"), game.character.selectedTalents[2].Name);
    EXPECT_EQ(driver.TextOf("SelectedTalentSlot2/Icon"),
              GetRarityIcon(game.character.selectedTalents[2].Rarity.Text()));
    EXPECT_FALSE(driver.IsShown("SelectedTalentSlot3"));
    EXPECT_EQ(driver.TextOf("AdExtraTalentButton"), "看广告额外+1次天赋选择");

    // This adds to the three talents already held, so the new one is the fourth and fills slot 3.
    test::SelectStartupTalents(game, 1);
    // With the extra pick spent, the ad button changes its label and is disabled.
    game.run.startupExtraTalentPickUsed = true;
    Rebind();
    EXPECT_TRUE(driver.IsShown("SelectedTalentSlot3/SelectedState"));
    EXPECT_FALSE(driver.IsShown("SelectedTalentSlot3/EmptyState"));
    EXPECT_EQ(driver.TextOf("AdExtraTalentButton"), "额外天赋选择已使用");
    EXPECT_FALSE(Interactable("AdExtraTalentButton"));

    ASSERT_TRUE(driver.Tap("ContinueToClassButton"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::ClassSelect);
}

TEST_F(TalentPages, TheConfirmationRefusesToShowBeforeThePicksAreDone) {
    // One pick short of three: the builder returns false and logs exactly one error.
    test::SelectStartupTalents(game, 2);
    EXPECT_FALSE(Show(TryBuildTalentConfirmPageFromPrefab));
    EXPECT_THAT(log.errors, ElementsAre("TalentConfirmPage was requested before all startup talents were selected."));
}

TEST_F(TalentPages, TheTrailMarksOnlyAnOpeningStep) {
    game.shell.currentPage = ScreenPage::ClassSelect;
    EXPECT_EQ(BuildFlowTrailText(game), "流程: 天赋 -> 确认 -> [职业] -> 事件 -> 战斗");
    // The main city is not one of the opening steps, so no step gets brackets.
    game.shell.currentPage = ScreenPage::MainCity;
    EXPECT_EQ(BuildFlowTrailText(game), "流程: 天赋 -> 确认 -> 职业 -> 事件 -> 战斗");
}

}  // namespace
}  // namespace zuvazoved::ui
