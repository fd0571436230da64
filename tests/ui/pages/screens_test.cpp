/*
 * Walks through the pages of a run and applies one common set of checks to each. Show hides the
 * title menu, selects the page and binds it; Check then judges whatever is laid out at that
 * moment. A test that changes state between two checks therefore calls Rebind first.
 */
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "content/talents.h"
#include "core/floors.h"
#include "core/talent_pick.h"
#include "core/talent_rolls.h"
#include "support/core/run_fixture.h"
#include "support/ui/page_harness.h"
#include "ui/pages/class_select_page.h"
#include "ui/pages/floor_event_page.h"
#include "ui/pages/skill_tree_page.h"
#include "ui/pages/talent_pages.h"
#include "ui/pages/title_menu.h"

namespace zuvazoved::ui {
namespace {

using testing::IsEmpty;

// Every page of the run, typical and crowded, laid out on the real stage: nothing may leave its box or be cut
// short, and nothing may be logged. With ZUVAZOVED_SCREENS set to a folder, each screen is also written there as
// a PNG.
struct Screens : testing::Test {
    // Must stay above game, which is a reference into it and is initialised in declaration order.
    // The fixed seed makes the random rolls, and so the texts being measured, repeatable.
    test::SeededPageHarness page{{SeededRandom(7)}};
    Game& game = page.game;

    // The result of binding is not returned; Check reads it from lastBindSucceeded.
    void Show(ScreenPage screen, PageBinder binder) {
        SetMainMenuTemplateVisible(page.pageRootTemplateRoot, false);
        game.shell.currentPage = screen;
        page.Show(binder);
    }

    // These are expectations and not assertions, so one failing check hides none of the others and
    // the picture is still written for a screen that fails.
    void Check(const std::string& screenName) {
        EXPECT_TRUE(page.lastBindSucceeded) << screenName;
        EXPECT_THAT(page.driver.OverflowingTexts(), IsEmpty()) << screenName;
        EXPECT_THAT(page.driver.TruncatedTexts(), IsEmpty()) << screenName;
        EXPECT_THAT(page.log.errors, IsEmpty()) << screenName;
        EXPECT_THAT(page.log.warnings, IsEmpty()) << screenName;
        if (const char* folder = std::getenv("ZUVAZOVED_SCREENS")) {
            page.driver.SavePng(std::filesystem::path(folder) / (screenName + ".png"));
        }
    }

    /// The longest name, the largest numbers and twenty talents.
    void Crowd() {
        game.shell.playerDisplayName = "一个名字特别特别长的冒险者玩家";
        game.run.runFloor = 9999;
        game.run.runLevel = 999;
        game.run.runGold = 2000000000;
        // A number of 185 digits, far beyond the built-in integers, which is why it is parsed from
        // text.
        game.character.playerMaxHp = CombatNumber::Parse("1234" + std::string(181, '0'));
        game.character.playerHp = game.character.playerMaxHp;
        // Counting starts from the talents already chosen, so the total becomes twenty: with four
        // chosen, sixteen are added. It stays lower if the pool runs out first.
        int added = Count(game.character.selectedTalents);
        for (const TalentOption& talent : NormalTalentPool()) {
            if (added == 20) {
                break;
            }
            // Skips duplicates and talents tied to a class, so the list is one that any character
            // could hold.
            if (!IsTalentAlreadySelected(game, talent.Name) && !talent.ClassReq) {
                game.character.selectedTalents.push_back(talent);
                ++added;
            }
        }
    }
};

TEST_F(Screens, TalentPages) {
    Show(ScreenPage::Talent, TryBuildTalentPageFromPrefab);
    Check("talent_first_pick");
    // The confirm page is laid out with three talents picked, so it has something to list.
    test::SelectStartupTalents(game, 3);
    Show(ScreenPage::TalentConfirm, TryBuildTalentConfirmPageFromPrefab);
    Check("talent_confirm");
}

TEST_F(Screens, ClassSelect) {
    test::SelectStartupTalents(game, 4);
    Show(ScreenPage::ClassSelect, TryBuildClassSelectPageFromPrefab);
    Check("class_select");
}

TEST_F(Screens, SkillTree) {
    test::StartRunWithClass(game, 1);
    Show(ScreenPage::SkillTree, TryBuildSkillTreePageFromPrefab);
    Check("skill_tree_active");
    game.shell.currentSkillTab = SkillTab::Passive;
    page.Rebind();
    Check("skill_tree_passive");
}

TEST_F(Screens, FloorEvent) {
    test::StartRunWithClass(game, 0);
    Show(ScreenPage::FloorEvent, TryBuildFloorEventPageFromPrefab);
    Check("floor_event");
    // The crowded state lasts to the end of the test, so the panels opened below are checked on
    // top of the fullest page.
    Crowd();
    page.Rebind();
    Check("floor_event_crowded");
    game.shell.settingsPanelOpen = true;
    page.Rebind();
    Check("floor_event_settings");
    // One panel is closed before the next is opened, so a failure points to the panel named in
    // that check.
    game.shell.settingsPanelOpen = false;
    game.shell.reincarnateConfirmOpen = true;
    page.Rebind();
    Check("floor_event_reincarnate");
    game.shell.reincarnateConfirmOpen = false;
    game.shell.quickSelectSettingsOpen = true;
    page.Rebind();
    Check("floor_event_quick_select");
}

TEST_F(Screens, PromotionChoice) {
    // Uses a fresh run of its own, so the popup is checked without the crowded state or the open
    // panels of the test above.
    test::StartRunWithClass(game, 0);
    game.run.promotionPopupOpen = true;
    Show(ScreenPage::FloorEvent, TryBuildFloorEventPageFromPrefab);
    Check("floor_event_promotion");
}

}  // namespace
}  // namespace zuvazoved::ui
