/*
 * Drives two pages, growth and talent enhancement, from state to drawn elements and back through
 * taps. A test writes levels, points or mode into game, calls Show to build the page from its
 * prefab, and then reads texts, colours and active flags out of the element tree. Taps go through
 * driver, whose result tells whether the button took them, and their effects are read from game,
 * host and the tree. State written after Show needs a Rebind before the page reflects it.
 */
#include "ui/pages/growth_pages.h"

#include <gmock/gmock.h>

#include "content/growth.h"
#include "content/palette.h"
#include "content/talents.h"
#include "core/growth.h"
#include "support/ui/page_harness.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::test {
namespace {

using testing::IsEmpty;

// Compared exactly, alpha included, with the caption of the upgrade button: the first colour for
// an item below its maximum, the second for one that has reached it.
constexpr Color UpgradeCaption{252, 248, 116, 255};
constexpr Color MaxedCaption{138, 113, 74, 255};

struct GrowthPage : PageHarness, testing::Test {
    GrowthPage() { game.shell.currentPage = ScreenPage::Growth; }

    // The first row carries no number, so index 0 looks up "GrowthRow" and index 1 looks up
    // "GrowthRow1". The result is dereferenced at once, so the page must be shown and the row must
    // exist.
    engine::Element& Row(int index) const {
        return *ui::FindDescendant(Page(), index == 0 ? std::string("GrowthRow") : fmt::format("GrowthRow{}", index));
    }
    static engine::Element& In(engine::Element& row, std::string_view name) { return *ui::FindDescendant(&row, name); }
};

TEST_F(GrowthPage, ShowsEveryItemOfTheTreeWithItsLevelAndCost) {
    game.meta.metaTalentPoints = 25;
    // Levels and points are in place before Show because the page takes its texts from them while
    // it is being bound.
    game.meta.metaGrowthLevels[GrowthId::Find("g_hp")] = 3;
    ASSERT_TRUE(Show(ui::TryBuildGrowthPageFromPrefab));
    EXPECT_EQ(driver.TextOf("GrowthTitle"), "⌁ 强化 — 永久成长");
    EXPECT_EQ(driver.TextOf("GrowthTalentPoints"), "天赋点: 25");
    // The count takes in the numbered rows too, although the name asked for is that of the first
    // one.
    ASSERT_EQ(ui::FindDescendantsByName(Page(), "GrowthRow").size(), GrowthTree().size());
    EXPECT_EQ(In(Row(0), "GrowthName").text->value, "生命强化 (Lv.3/20)");
    EXPECT_EQ(In(Row(0), "GrowthDesc").text->value, "每级额外+10 HP成长");
    // The 3 is the level set above. The cost is computed instead of written out, so this checks
    // that the page uses the shared formula, not what the formula yields.
    EXPECT_EQ(In(Row(0), "GrowthUpgradeLabel").text->value, fmt::format("升级({}点)", GetGrowthCost(2, 3)));
    EXPECT_EQ(In(Row(0), "GrowthUpgradeLabel").text->color, UpgradeCaption);
    EXPECT_TRUE(In(Row(0), "HighLightImg").active);
    EXPECT_EQ(In(Row(8), "GrowthName").text->value, "技能天赋 (Lv.0/10)");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(GrowthPage, AnItemAtItsMaximumOrBeyondThePointsCannotBeBought) {
    // 20 is the maximum of this item, as in the "Lv.3/20" of the test above. The points stay at
    // their starting value, which the second half of the test relies on being zero.
    game.meta.metaGrowthLevels[GrowthId::Find("g_hp")] = 20;
    ASSERT_TRUE(Show(ui::TryBuildGrowthPageFromPrefab));
    EXPECT_EQ(In(Row(0), "GrowthUpgradeLabel").text->value, "已满");
    EXPECT_EQ(In(Row(0), "GrowthUpgradeLabel").text->color, MaxedCaption);
    EXPECT_FALSE(In(Row(0), "HighLightImg").active);
    EXPECT_FALSE(In(Row(0), "GrowthUpgrade").button->interactable);

    // This row is below its maximum and lacks nothing but points. The button therefore stays
    // visible with its price and merely stops being interactable, which makes Tap return false.
    EXPECT_EQ(In(Row(1), "GrowthUpgradeLabel").text->value, "升级(2点)") << "with no points the cost still shows";
    EXPECT_FALSE(In(Row(1), "GrowthUpgrade").button->interactable);
    EXPECT_TRUE(In(Row(1), "GrowthUpgrade").active);
    EXPECT_FALSE(driver.Tap(In(Row(1), "GrowthUpgrade")));
}

TEST_F(GrowthPage, BuyingAndResettingGoThroughTheButtons) {
    ASSERT_TRUE(Show(ui::TryBuildGrowthPageFromPrefab));
    EXPECT_FALSE(driver.Find("GrowthResetAll")->button->interactable) << "nothing bought yet";

    game.meta.metaTalentPoints = 10;
    // The page was bound with no points, so the upgrade button is still disabled; binding again
    // lets it see the 10 points and accept the tap.
    Rebind();
    ASSERT_TRUE(driver.Tap(In(Row(1), "GrowthUpgrade")));
    EXPECT_EQ(game.meta.metaGrowthLevels[GrowthId::Find("g_atk")], 1);
    EXPECT_EQ(In(Row(1), "GrowthName").text->value, "力量强化 (Lv.1/20)") << "the page was drawn again";
    EXPECT_EQ(host.cues, std::vector{SfxCue::UiClick});

    // The first level of this row costs 2 points, so the purchase leaves 8 of the 10, and the
    // reset has to bring back those 2 as well as clear the level.
    ASSERT_TRUE(driver.Tap("GrowthResetAll"));
    EXPECT_EQ(game.meta.metaGrowthLevels[GrowthId::Find("g_atk")], 0);
    EXPECT_EQ(game.meta.metaTalentPoints, 10);
    ASSERT_TRUE(driver.Tap("GrowthBack"));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainCity);
}

// The stored level stays at 20 while the row reads 0, so the mode changes what is displayed and
// not the saved progress. The maximum in the text is still 20.
TEST_F(GrowthPage, AHardcoreRunShowsEveryLevelAsZero) {
    game.meta.metaGrowthLevels[GrowthId::Find("g_hp")] = 20;
    game.shell.currentRunHardcoreMode = true;
    ASSERT_TRUE(Show(ui::TryBuildGrowthPageFromPrefab));
    EXPECT_EQ(In(Row(0), "GrowthName").text->value, "生命强化 (Lv.0/20)");
}

struct TalentEnhancePage : PageHarness, testing::Test {
    TalentEnhancePage() { game.shell.currentPage = ScreenPage::TalentEnhance; }

    engine::Element& Tab(int index) const {
        return *ui::FindDescendant(Page(), fmt::format("TalentEnhanceTab{}", index));
    }
    // Leaves out inactive rows, so the size of the result can be compared with the number of
    // talents in the selected rarity. The rows keep the order in which the lookup returns them,
    // and the tests match that order with the entries by index.
    std::vector<engine::Element*> ShownRows() const {
        std::vector<engine::Element*> shown;
        for (engine::Element* row : ui::FindDescendantsByName(Page(), "TalentEnhanceRow")) {
            if (row->active) {
                shown.push_back(row);
            }
        }
        return shown;
    }
    // FindWith goes from the named element to one that carries a text, so a button can be named
    // here and its caption read.
    static std::string TextIn(engine::Element* row, std::string_view name) {
        return ui::FindDescendant(row, name)->FindWith(&engine::ElementProperties::text)->text->value;
    }
};

TEST_F(TalentEnhancePage, ListsTheTalentsOfTheSelectedRarityWithTheirFactors) {
    const std::vector<TalentOption> commons = GetTalentEnhanceEntries("普通");
    game.meta.metaTalentPoints = 1000;
    // Three talents cover the three cases: the first at level 1, the second at its maximum of 2,
    // the third untouched. A level adds 0.5 to the factor, so they stand at x1.5, x2.0 and x1.0.
    // The 1000 points keep cost from disabling an upgrade.
    game.meta.metaTalentEnhanceLevels[std::string(commons[0].Id)] = 1;
    game.meta.metaTalentEnhanceLevels[std::string(commons[1].Id)] = 2;
    ASSERT_TRUE(Show(ui::TryBuildTalentEnhancePageFromPrefab));

    const std::vector<engine::Element*> rows = ShownRows();
    ASSERT_EQ(rows.size(), commons.size());
    const int cost = GetTalentEnhanceCost(game, commons[0]);
    EXPECT_EQ(TextIn(rows[0], "TalentEnhanceEffect"), fmt::format("效果 x1.5 → x2.0  {}点", cost));
    EXPECT_EQ(TextIn(rows[0], "TalentEnhanceLevel"), "+1/2");
    EXPECT_EQ(ui::FindDescendant(rows[0], "TalentEnhanceName")->text->color, GetRarityColor("普通"));
    EXPECT_EQ(TextIn(rows[1], "TalentEnhanceEffect"), "效果 x2.0  已满级");
    EXPECT_EQ(ui::FindDescendant(rows[1], "TalentEnhanceLevel")->text->color, palette::green);
    EXPECT_EQ(TextIn(rows[1], "TalentEnhanceUpgrade"), "已满级");
    EXPECT_FALSE(ui::FindDescendant(rows[1], "TalentEnhanceUpgrade")->button->interactable);
    EXPECT_EQ(TextIn(rows[2], "TalentEnhanceEffect"),
              fmt::format("效果 x1.0 → x1.5  {}点", GetTalentEnhanceCost(game, commons[2])));
    // Without a level the name keeps the ordinary text colour, while the dot shows the rarity in
    // either case.
    EXPECT_EQ(ui::FindDescendant(rows[2], "TalentEnhanceName")->text->color, palette::textMain);
    EXPECT_EQ(ui::FindDescendant(rows[2], "TalentEnhanceDot")->image->color, GetRarityColor("普通"));

    ASSERT_TRUE(driver.Tap(*ui::FindDescendant(ShownRows()[2], "TalentEnhanceUpgrade")));
    EXPECT_EQ(game.meta.metaTalentEnhanceLevels[std::string(commons[2].Id)], 1);
    EXPECT_TRUE(driver.Tap("TalentEnhanceResetAll"));
    // Both ways of resetting are accepted: the entries are gone altogether, or the entry is there
    // at level zero.
    EXPECT_TRUE(game.meta.metaTalentEnhanceLevels.empty() ||
                game.meta.metaTalentEnhanceLevels[std::string(commons[2].Id)] == 0);
}

TEST_F(TalentEnhancePage, ATabTapSwitchesTheRarityAndColoursTheTab) {
    ASSERT_TRUE(Show(ui::TryBuildTalentEnhancePageFromPrefab));
    ASSERT_TRUE(driver.Tap("TalentEnhanceTab2"));
    EXPECT_EQ(game.shell.currentTalentEnhanceRarity.Text(), "史诗");
    EXPECT_EQ(game.shell.footerMessage, "已切换到【史诗】天赋。");
    EXPECT_TRUE(host.cues.empty()) << "the tabs play no cue";
    EXPECT_EQ(ShownRows().size(), GetTalentEnhanceEntries("史诗").size());

    EXPECT_TRUE(Tab(2).toggle->isOn);
    EXPECT_EQ(Tab(2).image->color, GetRarityColor("史诗"));
    EXPECT_EQ(Tab(0).image->color, palette::bgPanelSoft);
    EXPECT_TRUE(ui::FindDescendant(&Tab(2), "SelectBg")->active);
    EXPECT_FALSE(ui::FindDescendant(&Tab(0), "SelectBg")->active);
    // The caption of the selected tab has a colour of its own for this rarity. The two calls below
    // show that a selected 普通 tab and an unselected 神级 tab share another one.
    EXPECT_EQ(Tab(2).FindWith(&engine::ElementProperties::text)->text->color, (Color{160, 80, 255, 255}));
    EXPECT_EQ(ui::GetTalentEnhanceTabLabelColor("普通", true), (Color{236, 224, 207, 255}));
    EXPECT_EQ(ui::GetTalentEnhanceTabLabelColor("神级", false), (Color{236, 224, 207, 255}));
}

TEST_F(TalentEnhancePage, TappingTheSelectedTabKeepsItOn) {
    ASSERT_TRUE(Show(ui::TryBuildTalentEnhancePageFromPrefab));
    const std::string footer = game.shell.footerMessage;
    // The footer and the render count are taken after Show, so the first drawing is not counted.
    // The tap must then change neither, and must not switch the toggle off as a tap on a lone
    // toggle would.
    const int renders = host.renders;
    driver.Tap("TalentEnhanceTab0");
    EXPECT_TRUE(Tab(0).toggle->isOn);
    EXPECT_TRUE(ui::FindDescendant(&Tab(0), "SelectBg")->active);
    EXPECT_EQ(game.shell.currentTalentEnhanceRarity.Text(), "普通");
    EXPECT_EQ(game.shell.footerMessage, footer);
    EXPECT_EQ(host.renders, renders);
}

}  // namespace
}  // namespace zuvazoved::test
