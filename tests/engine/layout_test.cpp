/*
 * Checks the rectangles Stage::Layout gives to elements placed by anchors, in columns, rows and
 * grids, around text, in scroll views and in sliders. Boxes are pinned at the canvas origin and y
 * grows upwards, so expected values can be read as distances from the bottom left corner. Bounds
 * hold the result of the last Layout, so each test calls it again after changing anything.
 */
#include <gmock/gmock.h>

#include "engine/stage.h"
#include "engine/text/typesetter.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

struct Layout : testing::Test {
    Stage stage{test::SharedTestLibrary()};

    /// A child of the canvas pinned at the bottom left, of that size.
    Element& Box(Vec2 size, std::string name = "Box") {
        Element& box = stage.Canvas().AddChild(std::move(name));
        box.placement = Placement{.anchorMin = {}, .anchorMax = {}, .pivot = {0, 0}};
        box.placement.SetSizeDelta(size);
        return box;
    }

    // A side left without a value is for the layout to decide, and flex is the child's share of
    // the space left over.
    static Element& Child(Element& parent, std::optional<float> width, std::optional<float> height, float flex = 0) {
        Element& child = parent.AddChild("Child" + std::to_string(parent.Children().size()));
        child.sizing.preferredWidth = width;
        child.sizing.preferredHeight = height;
        child.sizing.flex = flex;
        return child;
    }
};

TEST_F(Layout, AnchorsOffsetsAndPivotPlaceAChild) {
    Element& box = Box({200, 100});
    Element& child = box.AddChild("Child");
    // Anchors are fractions of the parent and offsets are added to them: the left edge is 0.5 ·
    // 200 + 10 = 110 and the right edge 200 - 10 = 190.
    child.placement =
        Placement{.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .offsetMin = {10, 5}, .offsetMax = {-10, -5}};
    Element& pinned = box.AddChild("Pinned");
    // With anchor and pivot both in the top right corner, the size extends to the left and
    // downwards from there.
    pinned.placement = Placement{.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}};
    pinned.placement.SetSizeDelta({30, 20});
    stage.Layout();
    EXPECT_EQ(child.Bounds(), (Rect{{110, 5}, {190, 95}}));
    EXPECT_EQ(pinned.Bounds(), (Rect{{170, 80}, {200, 100}}));
}

TEST_F(Layout, AColumnStacksFromTheTopAndSharesWhatIsLeftByFlex) {
    Element& column = Box({300, 1000});
    column.layout = LayoutGroup{.padding = {10, 20, 10, 20}, .spacing = {0, 5}};
    Element& fixed = Child(column, std::nullopt, 100);
    Element& narrow = Child(column, 50, 40);
    Element& one = Child(column, std::nullopt, std::nullopt, 1);
    Element& three = Child(column, std::nullopt, std::nullopt, 3);
    // An inactive child takes neither height nor spacing; counted in, it would leave the flexible
    // children far less.
    Child(column, std::nullopt, 500).active = false;
    stage.Layout();
    // The first child starts below the top padding, 1000 - 10 = 990, and fills the width between
    // the side paddings. The next one begins 5 lower at 885 and keeps its own width of 50, at the
    // left.
    EXPECT_EQ(fixed.Bounds(), (Rect{{20, 890}, {280, 990}}));
    EXPECT_EQ(narrow.Bounds(), (Rect{{20, 845}, {70, 885}}));
    // 980 inside the padding, less 140 fixed and 15 of spacing, leaves 825.
    EXPECT_FLOAT_EQ(one.Bounds().Height(), 825.0f / 4);
    EXPECT_FLOAT_EQ(three.Bounds().Height(), 825.0f * 3 / 4);
    EXPECT_FLOAT_EQ(three.Bounds().min.y, 10);
}

TEST_F(Layout, ARowAlignsItsChildrenAndFitsItsOwnSize) {
    Element& row = Box({0, 0});
    row.layout = LayoutGroup{.kind = LayoutKind::Row, .padding = {5, 5, 5, 5}, .spacing = {10, 0}};
    row.sizing.fitWidth = row.sizing.fitHeight = true;
    Element& tall = Child(row, 100, 80);
    Element& low = Child(row, 50, 20);
    stage.Layout();
    // Width is 5 + 100 + 10 + 50 + 5 = 170, and height is the tallest child plus padding, 80 + 10
    // = 90.
    EXPECT_EQ(row.Bounds(), (Rect{{0, 0}, {170, 90}}));
    EXPECT_EQ(tall.Bounds(), (Rect{{5, 5}, {105, 85}}));
    EXPECT_EQ(low.Bounds(), (Rect{{115, 65}, {165, 85}}));

    row.layout->alignment = Alignment::MiddleRight;
    row.sizing.fitWidth = false;
    row.placement.SetSizeDelta({400, 0});
    stage.Layout();
    // The children now end at the right padding, 400 - 5 = 395. The height still follows the
    // taller child, so the low one is centred between 5 and 85, from 35 to 55.
    EXPECT_EQ(low.Bounds(), (Rect{{345, 35}, {395, 55}}));
}

TEST_F(Layout, AGridFillsRowsAndFollowsTheTallestChild) {
    Element& grid = Box({320, 1000});
    grid.layout = LayoutGroup{.kind = LayoutKind::Grid, .spacing = {20, 10}, .columns = 3};
    grid.sizing.fitHeight = true;
    for (const float height : {30.0f, 60.0f, 10.0f, 40.0f}) {
        Child(grid, std::nullopt, height);
    }
    stage.Layout();
    const auto& cells = grid.Children();
    // Each row is as high as its tallest child: 60 + 10 + 40 = 110.
    EXPECT_EQ(grid.Bounds().Height(), 110);
    // Three columns share what two gaps leave, (320 - 40) / 3 = 93.33. The child asked for a
    // height of 30 but is stretched to its row's 60.
    EXPECT_EQ(cells[0]->Bounds(), (Rect{{0, 50}, {93.333336f, 110}}));
    EXPECT_EQ(cells[2]->Bounds().min.x, 226.66667f);
    EXPECT_EQ(cells[3]->Bounds(), (Rect{{0, 0}, {93.333336f, 40}}));

    grid.layout->cellSize = {100, 50};
    // With no column count given, the cell width decides: two cells and a gap take 220 of the 320,
    // and a third would need 340. The third child therefore starts the second row.
    grid.layout->columns = 0;
    stage.Layout();
    EXPECT_EQ(cells[3]->Bounds(), (Rect{{120, 0}, {220, 50}}));
    EXPECT_EQ(cells[2]->Bounds().min.x, 0);
    EXPECT_EQ(cells[1]->Bounds().min.x, 120);
}

TEST_F(Layout, TextAsksForTheHeightOfItsWrappedLines) {
    Element& column = Box({200, 2000});
    column.layout = LayoutGroup{};
    Element& text = column.AddChild("Text");
    text.text = Text{TextStyle{.size = 40}, "这是一段需要换行才能放下的很长的中文文字"};
    stage.Layout();
    const Vec2 measured = stage.Assets().GetTypesetter().Measure(text.text->value, *text.text, 200);
    // Makes sure that the text really wraps, since a single line would not test the height.
    EXPECT_GT(measured.y, 100);
    EXPECT_FLOAT_EQ(text.Bounds().Height(), measured.y);
    EXPECT_EQ(text.Bounds().Width(), 200);

    Element& tag = Box({0, 0}, "Tag");
    tag.text = Text{TextStyle{.size = 40}, "标签"};
    tag.sizing.fitWidth = tag.sizing.fitHeight = true;
    stage.Layout();
    // The tag fits itself on both sides, so there is no given width to wrap at and 0 is passed in
    // its place.
    EXPECT_EQ(tag.Bounds().Size(), stage.Assets().GetTypesetter().Measure("标签", *tag.text, 0));
}

TEST_F(Layout, AScrollViewHugsItsContentUpToTheMaximumThenScrolls) {
    Element& card = Box({500, 0});
    card.layout = LayoutGroup{};
    card.sizing.fitHeight = true;
    card.sizing.maxHeight = 600;
    Child(card, std::nullopt, 100);
    Element& view = Child(card, std::nullopt, std::nullopt, 1);
    view.scroll = ScrollView{};
    view.mask = true;
    Element& content = view.AddChild("Content");
    content.layout = LayoutGroup{};
    for (int row = 0; row < 3; ++row) {
        Child(content, std::nullopt, 100);
    }
    stage.Layout();
    // 100 for the fixed child and 300 for the rows stay below the maximum of 600, so the view is
    // as high as its content and has nothing to scroll.
    EXPECT_EQ(card.Bounds().Height(), 400);
    EXPECT_EQ(view.ScrollRange(), 0);
    EXPECT_EQ(content.Bounds().Width(), 500) << "content that fits needs no room for a bar";

    for (int row = 0; row < 5; ++row) {
        Child(content, std::nullopt, 100);
    }
    stage.Layout();
    // Eight rows would need 100 + 800, so the card stops at 600. That leaves the view 500, and the
    // remaining 300 of the content become the scroll range.
    EXPECT_EQ(card.Bounds().Height(), 600);
    EXPECT_EQ(view.Bounds(), (Rect{{0, 0}, {500, 500}}));
    EXPECT_EQ(view.ScrollRange(), 300);
    // Content starts scrolled to its top, so its upper edge meets the view's. Position 0 below is
    // the other end, where the lower edges meet.
    EXPECT_EQ(content.Bounds().max.y, 500);
    EXPECT_EQ(content.Bounds().max.x, 500 - ScrollView::Gutter) << "the bar lies beside the rows, not over them";

    view.scroll->position = 0;
    stage.Layout();
    EXPECT_EQ(content.Bounds().min.y, 0);
}

TEST_F(Layout, ASliderMovesItsFillAndHandle) {
    Element& slider = Box({400, 40});
    slider.slider = Slider{.value = 0.25f};
    Element& fill = slider.AddChild("Fill");
    Element& handle = slider.AddChild("Handle");
    // These offsets make the handle 40 wide around the slider's value. At a quarter of 400 that is
    // 100, so it spans 80 to 120 and the fill ends at 100.
    handle.placement.offsetMin = {-20, 0};
    handle.placement.offsetMax = {20, 0};
    stage.Layout();
    EXPECT_EQ(fill.Bounds(), (Rect{{0, 0}, {100, 40}}));
    EXPECT_EQ(handle.Bounds(), (Rect{{80, 0}, {120, 40}}));
}

TEST_F(Layout, ScaleAndRotationTurnTheBoundsOnTheCanvas) {
    Element& box = Box({100, 100});
    box.placement.scale = {2, 2};
    box.placement.pivot = {0, 0};
    Element& child = box.AddChild("Child");
    child.placement.rotation = 180;
    stage.Layout();
    // Bounds ignore scale and rotation, which are applied only by the transform to the canvas.
    // Half a turn about the child's centre covers the same square, and the parent's scale doubles
    // it to 200 from the bottom left corner.
    EXPECT_EQ(child.Bounds(), (Rect{{0, 0}, {100, 100}}));
    const Rect shown = child.CanvasTransform().Apply(child.Bounds());
    EXPECT_NEAR(shown.max.x, 200, 1e-3);
    EXPECT_NEAR(shown.min.y, 0, 1e-3);
}

}  // namespace
}  // namespace zuvazoved::engine
