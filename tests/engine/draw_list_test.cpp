/*
 * Checks the flat list of draws a Stage makes from its element tree: order, boxes, alpha, clipping
 * and the scroll bar. Refresh lays out the tree, rebuilds the list and returns whether it changed,
 * so Draws is read only after a Refresh that follows the edits.
 */
#include <gmock/gmock.h>

#include "engine/stage.h"
#include "engine/text/typesetter.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

TEST(DrawList, ListsBackToFrontWithAlphaClipAndText) {
    Stage stage(test::SharedTestLibrary());
    Element& panel = stage.Canvas().AddChild("Panel");
    panel.placement = Placement{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}};
    panel.placement.SetSizeDelta({400, 200});
    panel.image = Image{.color = Color::FromRgb(0x3E2B19), .radius = 24};
    panel.outline = Outline{Color::FromRgb(0xD8A540)};
    panel.alpha = 0.5f;
    panel.mask = true;
    Element& label = panel.AddChild("Label");
    label.text = Text{TextStyle{.size = 40}, "金币"};
    // The label otherwise fills its parent, so this makes it 400 + 300 = 700 wide. Its box keeps
    // that width, while the panel's mask limits the clip to 400.
    label.placement.offsetMax = {300, 0};
    label.alpha = 0.5f;
    panel.AddChild("Hidden").image = Image{};
    panel.Children().back()->active = false;
    panel.AddChild("Faded").image = Image{};
    panel.Children().back()->alpha = 0;

    EXPECT_TRUE(stage.Refresh());
    const DrawList& draws = stage.Draws();
    // The panel's image, its outline and the label's text remain. The inactive child and the one
    // with zero alpha add nothing.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(std::get<Image>(draws[0].content).radius, 24);
    EXPECT_EQ(std::get<OutlineDraw>(draws[1].content).radius, 24);
    const Draw& text = draws[2];
    // Alpha multiplies down the tree: 0.5 · 0.5.
    EXPECT_EQ(text.alpha, 0.25f);
    EXPECT_EQ(text.box, (Rect{{0, 0}, {700, 200}}));
    EXPECT_EQ(text.clip, (Rect{{0, 0}, {400, 200}}));
    const TextDraw& shaped = std::get<TextDraw>(text.content);
    EXPECT_EQ(shaped.shaped, stage.Assets().GetTypesetter().Shape("金币", *label.text, {700, 200}));
    EXPECT_FALSE(stage.Refresh());

    // The text is changed in place with no call to announce it; Refresh has to notice by itself.
    label.text->value = "银币";
    EXPECT_TRUE(stage.Refresh());
}

TEST(DrawList, AScrollViewShowsItsPosition) {
    Stage stage(test::SharedTestLibrary());
    Element& view = stage.Canvas().AddChild("View");
    view.placement.offsetMin = {0, 1340};
    view.scroll = ScrollView{};
    view.mask = true;
    view.AddChild("Content").sizing.preferredHeight = 4000;
    stage.Refresh();
    ASSERT_EQ(stage.Draws().size(), 1u);
    const Rect top = stage.Draws().front().box;
    EXPECT_EQ(top.max.y, 2340);
    // The view is 2340 - 1340 = 1000 high and its content 4000, so the bar takes a quarter of the
    // view. It starts at the top, and position 0 puts it at the bottom.
    EXPECT_EQ(top.Height(), 250);
    view.scroll->position = 0;
    stage.Refresh();
    EXPECT_EQ(stage.Draws().front().box.min.y, 1340);
}

}  // namespace
}  // namespace zuvazoved::engine
