#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "core/talent_pick.h"
#include "support/core/run_fixture.h"
#include "support/ui/page_harness.h"
#include "ui/pages/floor_event_page.h"
#include "ui/pages/title_menu.h"

namespace zuvazoved::ui {
namespace {

using testing::IsEmpty;

// Every page of the run, typical and crowded, laid out on the real stage: nothing may leave its box or be cut
// short. With ZUVAZOVED_SCREENS set to a folder, each screen is also written there as a PNG.
struct Screens : testing::Test {
    test::SeededPageHarness page{{SeededRandom(7)}};
    Game& game = page.game;

    void Show(PageBinder binder) {
        SetMainMenuTemplateVisible(page.pageRootTemplateRoot, false);
        page.Show(binder);
    }

    void Check(const std::string& screenName) {
        test::StageDriver& driver = page.driver;
        const bool lastBindSucceeded = page.lastBindSucceeded;
        const test::CapturedLog& log = page.log;
        EXPECT_TRUE(lastBindSucceeded) << screenName;
        EXPECT_THAT(driver.OverflowingTexts(), IsEmpty()) << screenName;
        EXPECT_THAT(driver.TruncatedTexts(), IsEmpty()) << screenName;
        EXPECT_THAT(log.errors, IsEmpty()) << screenName;
        if (const char* folder = std::getenv("ZUVAZOVED_SCREENS")) {
            driver.SavePng(std::filesystem::path(folder) / (screenName + ".png"));
        }
    }
};

TEST_F(Screens, FloorEvent) {
    test::StartRunWithClass(game, 0);
    Show(TryBuildFloorEventPageFromPrefab);
    Check("floor_event");
}

}  // namespace
}  // namespace zuvazoved::ui
