/*
 * Checks the test helper that finds, reads and taps elements on a Stage by name. Each test builds
 * a few elements whose place, order or state decides whether the driver should report them. Paths
 * in its messages start at the root, while Find takes them from further down, as in "Card1/Name".
 */
#include "support/engine/stage_driver.h"

#include <gmock/gmock.h>

#include "engine/stage.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

using testing::ElementsAre;

struct StageDriverTest : testing::Test {
    Stage stage{test::SharedTestLibrary()};
    test::StageDriver driver{stage};

    // Zero anchors and pivot make the rectangle count from the parent's lower left corner, so
    // overlaps can be read straight from the numbers.
    Element& Pinned(Element& parent, std::string name, Rect rect) {
        Element& element = parent.AddChild(std::move(name));
        element.placement = Placement{.anchorMin = {}, .anchorMax = {}, .pivot = {0, 0}};
        element.placement.Set(rect.min, rect.Size());
        return element;
    }
};

TEST_F(StageDriverTest, FindsByPathAmongActiveElementsOnly) {
    Element& card = stage.Canvas().AddChild("Card1");
    card.AddChild("Name").text = Text{{}, "<color=#FF0000>火</color>球"};
    Element& hidden = stage.Canvas().AddChild("Card2");
    hidden.AddChild("Name").text = Text{{}, "冰"};
    // Only the parent is switched off. Its child is still active itself, yet must be missing from
    // searches and from the visible texts.
    hidden.active = false;
    EXPECT_EQ(driver.Find("Card1/Name"), card.FindChild("Name"));
    EXPECT_EQ(driver.Find("Card2/Name"), nullptr);
    // The text is found on a child of the named element, and its colour markup is stripped.
    EXPECT_EQ(driver.TextOf("Card1"), "火球");
    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("火球"));
    EXPECT_FALSE(driver.ShowsText("冰"));
}

TEST_F(StageDriverTest, ListsOnlyTheControlsThatATapWouldReach) {
    Element& open = Pinned(stage.Canvas(), "Open", {{0, 0}, {200, 100}});
    open.button.emplace();
    Pinned(stage.Canvas(), "Off", {{300, 0}, {500, 100}}).button = Button{.interactable = false};
    Pinned(stage.Canvas(), "Under", {{600, 0}, {800, 100}}).toggle.emplace();
    // Added last and spanning x 550 to 900, this lies over Under and takes its taps. Open is left
    // as the only reachable control, since Off is disabled.
    Pinned(stage.Canvas(), "Cover", {{550, 0}, {900, 200}}).image.emplace();
    EXPECT_THAT(driver.TappableControls(), ElementsAre(&open));
    // The failed tap names the covering element by its full path.
    EXPECT_THAT(std::string(driver.Tap("Under").message()), testing::HasSubstr("covered by Root/Canvas/Cover"));
}

TEST_F(StageDriverTest, ReportsTextsThatLeaveTheirBoxOrAreCutShort) {
    // Thirteen characters of about 40 units need some 520 in a box 100 wide. With wrapping they
    // run to several lines and leave a box one line high.
    Element& tight = Pinned(stage.Canvas(), "Tight", {{0, 0}, {100, 40}});
    tight.text = Text{{.size = 40}, "一段放不下的很长很长的文字"};
    Element& cut = Pinned(stage.Canvas(), "Cut", {{0, 100}, {100, 160}});
    // Without wrapping the same text stays on one line and is cut short, so it belongs in the
    // other list.
    cut.text = Text{{.size = 40, .wrap = false}, "一段放不下的很长很长的文字"};
    Pinned(stage.Canvas(), "Roomy", {{0, 200}, {1000, 300}}).text = Text{{.size = 40}, "够"};
    EXPECT_THAT(driver.OverflowingTexts(), ElementsAre("Root/Canvas/Tight: 一段放不下的很长很长的文字"));
    EXPECT_THAT(driver.TruncatedTexts(), ElementsAre("Root/Canvas/Cut: 一段放不下的很长很长的文字"));
    // The line break and the emoji's joining parts are not reported; only the private-use
    // character without a glyph is.
    EXPECT_EQ(driver.MissingGlyphs("攻击 ⚔️\n\U000F0000"), "\U000F0000");
}

}  // namespace
}  // namespace zuvazoved::engine
