/*
 * Shows the class selection page from its prefab and checks the talent lines, the look of the
 * chosen card and the steadiness of the layout. The tests change the game's talents first and then
 * call Show or Rebind, which carries the state over to the elements that the driver reads. The
 * slot count test builds a small element tree of its own instead and needs no page.
 */
#include "ui/pages/class_select_page.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/classes.h"
#include "content/palette.h"
#include "support/core/run_fixture.h"
#include "ui/binding/strings.h"
#include "ui/pages/run_page.h"

namespace zuvazoved::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ClassSelectPage : test::RunPage {};

TEST_F(ClassSelectPage, ShowsTheFirstFourAwakenedTalentsOnly) {
    test::SelectStartupTalents(game, 3);
    ASSERT_TRUE(Show(TryBuildClassSelectPageFromPrefab));
    EXPECT_TRUE(driver.IsShown("AwakeName3"));
    EXPECT_FALSE(driver.IsShown("AwakeName4"));
    const TalentOption& first = game.character.selectedTalents[0];
    EXPECT_EQ(driver.TextOf("AwakeName1"), fmt::format("[{}] {}", first.Rarity, first.Name));
    EXPECT_EQ(driver.TextOf("AwakeName1/AwakeDesc"), StripRichTextTags(first.Description));

    // This call adds to the first three talents, so index 3 now exists. The lines count from 1,
    // which makes it AwakeName4.
    test::SelectStartupTalents(game, 3);
    Rebind();
    EXPECT_TRUE(driver.IsShown("AwakeName4"));
    EXPECT_EQ(driver.TextOf("AwakeName4/AwakeTitleLine"),
              fmt::format("[{}] {}", game.character.selectedTalents[3].Rarity, game.character.selectedTalents[3].Name));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ClassSelectPage, TheChosenCardStandsOut) {
    test::SelectStartupTalents(game, 3);
    Show(TryBuildClassSelectPageFromPrefab);
    // Before a choice no card may stand out, so the loop checks the plain look on every card,
    // including the one tapped below.
    for (int k = 0; k < BaseClassCount; ++k) {
        const std::string card = fmt::format("ClassCard{}", k);
        EXPECT_EQ(driver.TextOf(card + "/SelectButton"), "选择");
        EXPECT_EQ(driver.Find(card)->image->color, palette::bgPanel);
        EXPECT_EQ(driver.TextOf(card + "/Name"), ClassOptions()[k].Name);
    }
    ASSERT_TRUE(driver.Tap("ClassCard2/SelectButton"));
    EXPECT_EQ(game.character.selectedClassIndex, 2);
    EXPECT_EQ(driver.TextOf("ClassCard2/SelectButton"), "已选");
    EXPECT_EQ(driver.Find("ClassCard2/SelectButton/Label")->text->color, palette::bgDark);
    EXPECT_EQ(driver.Find("ClassCard2")->image->color, Color::FromRgb(0x4E351D));
    EXPECT_EQ(driver.TextOf("ClassCard1/SelectButton"), "选择");
}

TEST_F(ClassSelectPage, TheCardsStayPutHoweverManyTalentsAreAwakened) {
    // Lays out the stage before measuring, so that the boxes belong to the talents bound last and
    // not to an earlier layout.
    const auto buttons = [this] {
        stage.Layout();
        std::vector<engine::Rect> boxes;
        for (int k = 0; k < BaseClassCount; ++k) {
            boxes.push_back(driver.Find(fmt::format("ClassCard{}/SelectButton", k))->Bounds());
        }
        return boxes;
    };
    test::SelectStartupTalents(game, 3);
    ASSERT_TRUE(Show(TryBuildClassSelectPageFromPrefab));
    const std::vector<engine::Rect> withThree = buttons();
    test::SelectStartupTalents(game, 3);
    Rebind();
    EXPECT_EQ(buttons(), withThree);
}

TEST_F(ClassSelectPage, TooFewSlotsAreReportedAndThoseThereAreUsed) {
    engine::Element root("ClassSelectPage");
    // Each card sits under a Grid of its own, so the slots have to be found below the root's
    // direct children.
    for (int k = 0; k < 5; ++k) {
        root.AddChild("Grid").AddChild(fmt::format("ClassCard{}", k));
    }
    // Shares the prefix but has no number after it, so it must not count as the sixth slot.
    root.AddChild("ClassCardFrame");
    EXPECT_EQ(EnsurePrefabSlotCount(&root, "ClassCard", 6).size(), 5u);
    EXPECT_THAT(log.errors, ElementsAre("ClassSelectPage prefab has 5 ClassCard slots, but 6 are required. Add "
                                        "explicit ClassCard objects to the prefab."));
    // A null root gives an empty list and a logged error instead of a crash.
    EXPECT_EQ(EnsurePrefabSlotCount(nullptr, "ClassCard", 1).size(), 0u);
    EXPECT_THAT(log.errors.back(), testing::StartsWith("<null> prefab has 0 ClassCard slots"));
}

}  // namespace
}  // namespace zuvazoved::ui
