/*
 * Lays out small element trees on a Stage and checks what the Pointer finds at a point and what
 * taps, drags and wheel turns do to buttons, toggles, sliders and scroll views. Input goes either
 * straight to the stage's pointer or through the StageDriver, which can also look a control up by
 * name. Button callbacks append to one shared trace string, so an expected trace shows both which
 * callbacks ran and in what order. Tests that work by coordinates lay out or refresh the stage
 * first, because hits are measured against laid-out boxes.
 */
#include <gmock/gmock.h>

#include "engine/stage.h"
#include "support/engine/stage_driver.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

using testing::ElementsAre;

struct PointerTest : testing::Test {
    // The stage must stay the first member, since the driver and the pointer reference are both
    // initialised from it.
    Stage stage{test::SharedTestLibrary()};
    test::StageDriver driver{stage};
    Pointer& pointer = stage.GetPointer();
    std::string trace;

    /// A child pinned at the bottom left of its parent.
    static Element& Box(Element& parent, std::string name, Rect rect) {
        // With both anchors and the pivot at zero, the rectangle reads directly in the parent's
        // units from its lower left corner. {{200, 200}, {300, 300}} becomes position (200, 200)
        // with size 100 by 100.
        Element& box = parent.AddChild(std::move(name));
        box.placement = Placement{.anchorMin = {}, .anchorMax = {}, .pivot = {0, 0}};
        box.placement.Set(rect.min, rect.Size());
        return box;
    }

    // The name is copied into Box rather than moved, because the click callback still needs it.
    // Each click adds the name and a semicolon to the trace, so two clicks on Card read
    // "Card;Card;".
    Element& ButtonBox(Element& parent, std::string name, Rect rect) {
        Element& button = Box(parent, name, rect);
        button.image = Image{.color = Color::FromRgb(0x806040)};
        button.button = Button{.onClick = [this, name] { trace += name + ';'; }};
        return button;
    }
};

// The element hit and the control that gets the tap can differ: the icon has an image but no
// button, so the tap climbs to its parent card. The label has only text and is not hit at all,
// which leaves the card as the element at (250, 250).
TEST_F(PointerTest, TheTopmostElementTakesTheTapForItsNearestButton) {
    Element& card = ButtonBox(stage.Canvas(), "Card", {{0, 0}, {400, 400}});
    Element& icon = Box(card, "Icon", {{0, 0}, {100, 100}});
    icon.image = Image{};
    Element& label = Box(card, "Label", {{200, 200}, {300, 300}});
    label.text = Text{{}, "卡片"};
    Element& cover = Box(stage.Canvas(), "Cover", {{300, 300}, {500, 500}});
    // A fully transparent image still takes taps. At (350, 350) the later sibling therefore hides
    // the card, and since neither the cover nor its ancestors have a button, the tap ends there.
    cover.image = Image{.color = Color{0, 0, 0, 0}};
    stage.Layout();

    EXPECT_EQ(pointer.ElementAt({50, 50}), &icon);
    EXPECT_EQ(pointer.ControlAt({50, 50}), &card);
    EXPECT_EQ(pointer.ElementAt({250, 250}), &card);
    EXPECT_EQ(pointer.ElementAt({350, 350}), &cover);
    EXPECT_EQ(pointer.ControlAt({350, 350}), nullptr);
    EXPECT_EQ(pointer.ElementAt({600, 600}), nullptr);

    driver.TapAt({50, 50});
    driver.TapAt({350, 350});
    EXPECT_EQ(trace, "Card;");

    // With takesTaps off the cover lets the same point through, and the card gets its second
    // click.
    cover.takesTaps = false;
    driver.TapAt({350, 350});
    EXPECT_EQ(trace, "Card;Card;");
}

TEST_F(PointerTest, ADisabledButtonSwallowsTheTap) {
    ButtonBox(stage.Canvas(), "Back", {{0, 0}, {400, 400}});
    Element& front = ButtonBox(stage.Canvas(), "Front", {{0, 0}, {200, 200}});
    // The disabled button still covers (100, 100), so the tap must not fall through to Back, which
    // lies under the same point. A tap by name on a disabled button is reported as a failure by
    // the driver.
    front.button->interactable = false;
    stage.Layout();
    driver.TapAt({100, 100});
    EXPECT_EQ(trace, "");
    EXPECT_EQ(pointer.StateOf(front), ButtonState::Disabled);
    EXPECT_FALSE(driver.Tap("Front"));
}

TEST_F(PointerTest, ADragCancelsTheClickAndMovesTheScrollView) {
    Element& view = Box(stage.Canvas(), "View", {{0, 0}, {400, 400}});
    view.scroll = ScrollView{};
    view.mask = true;
    Element& content = view.AddChild("Content");
    content.layout = LayoutGroup{};
    // Ten rows of 100 units make 1000 units of content in a view 400 high, which leaves 600 to
    // scroll.
    for (int row = 0; row < 10; ++row) {
        ButtonBox(content, "Row" + std::to_string(row), {}).sizing.preferredHeight = 100;
    }
    stage.Layout();
    EXPECT_EQ(view.ScrollRange(), 600);

    // The press lands on a row's button, yet moving on turns it into a drag and no click follows.
    // 300 units of travel over a range of 600 is half the range, hence 0.5.
    driver.Drag({200, 100}, {200, 400});
    EXPECT_EQ(trace, "");
    EXPECT_FLOAT_EQ(view.scroll->position, 0.5f);

    // One wheel step adds 0.2 to the position. The huge step the other way shows that the position
    // is clamped at 0.
    pointer.Wheel({200, 200}, 1);
    EXPECT_FLOAT_EQ(view.scroll->position, 0.7f);
    pointer.Wheel({200, 200}, -100);
    EXPECT_FLOAT_EQ(view.scroll->position, 0);

    // At position 1 the view shows the start of the list, where Row8 is out of sight. The driver
    // has to scroll before it can tap, so the position must end below 1.
    view.scroll->position = 1;
    ASSERT_TRUE(driver.Tap("Row8"));
    EXPECT_EQ(trace, "Row8;");
    EXPECT_LT(view.scroll->position, 1);
}

TEST_F(PointerTest, EveryTapIsObservedAfterWhatItDidButADragIsNot) {
    ButtonBox(stage.Canvas(), "Button", {{0, 0}, {200, 200}});
    Element& off = ButtonBox(stage.Canvas(), "Off", {{300, 0}, {500, 200}});
    off.button->interactable = false;
    // The observer writes to the same trace as the buttons, so the expected text proves that it
    // runs after the click. It also fires for a disabled button and for empty space at (700, 700),
    // but not for a drag that begins and ends inside the button.
    pointer.onTapped = [this] { trace += "tapped;"; };
    stage.Layout();
    driver.TapAt({100, 100});
    driver.TapAt({400, 100});
    driver.TapAt({700, 700});
    driver.Drag({100, 100}, {100, 180});
    EXPECT_EQ(trace, "Button;tapped;tapped;tapped;");
}

TEST_F(PointerTest, AMaskClipsTapsOutsideIt) {
    Element& frame = Box(stage.Canvas(), "Frame", {{0, 0}, {100, 100}});
    frame.mask = true;
    // The button is 300 wide in a masked frame of 100, so (200, 50) lies in the button but outside
    // the mask.
    ButtonBox(frame, "Wide", {{0, 0}, {300, 100}});
    stage.Layout();
    driver.TapAt({200, 50});
    driver.TapAt({50, 50});
    EXPECT_EQ(trace, "Wide;");
}

TEST_F(PointerTest, AHitMarginWidensTheTargetButNotOverLaterSiblingsOrPastAMask) {
    Element& frame = Box(stage.Canvas(), "Frame", {{0, 0}, {1000, 1000}});
    frame.mask = true;
    Element& cross = ButtonBox(frame, "Cross", {{100, 100}, {160, 160}});
    // The margin stretches the hit area from 100..160 to 70..190 on both axes, so 75 and 185 hit
    // while 65 misses.
    cross.hitMargin = {.top = 30, .right = 30, .bottom = 30, .left = 30};
    // Later begins at x 180, inside the margin of Cross. At (185, 130) both could claim the point,
    // and the later sibling wins.
    ButtonBox(frame, "Later", {{180, 100}, {300, 160}});
    Element& edge = ButtonBox(frame, "Edge", {{960, 500}, {1000, 540}});
    // The margin would reach x 1050, but the frame's mask ends at 1000, so (1020, 520) finds
    // nothing.
    edge.hitMargin = {.top = 0, .right = 50, .bottom = 0, .left = 0};
    stage.Layout();

    EXPECT_EQ(pointer.ControlAt({75, 130}), &cross);
    EXPECT_EQ(pointer.ControlAt({130, 185}), &cross);
    EXPECT_EQ(pointer.ControlAt({65, 130}), nullptr);
    EXPECT_EQ(pointer.ControlAt({185, 130}), frame.FindChild("Later"));
    EXPECT_EQ(pointer.ControlAt({1020, 520}), nullptr) << "the mask clips the margin";
}

TEST_F(PointerTest, ATapOnTheButtonItDestroysIsSafe) {
    Element& page = Box(stage.Canvas(), "Page", {{0, 0}, {400, 400}});
    Element& button = ButtonBox(page, "Close", {{0, 0}, {100, 100}});
    // Destroying the page also destroys the button that holds this callback, and the callback
    // reads its capture afterwards. It must therefore be kept alive until it returns. The 64
    // characters exceed the usual inline string buffers, so the text lives on the heap and a
    // premature release is more likely to show.
    button.button->onClick = [this, &page, keep = std::string(64, 'x')] {
        page.Destroy();
        trace += keep.substr(0, 1);
    };
    ASSERT_TRUE(driver.Tap("Close"));
    EXPECT_EQ(trace, "x");
    EXPECT_TRUE(stage.Canvas().Children().empty());
}

TEST_F(PointerTest, TogglesFlipAndAGroupKeepsOneOn) {
    Element& group = Box(stage.Canvas(), "Group", {{0, 0}, {300, 100}});
    group.toggleGroup = true;
    std::vector<std::string> changes;
    for (int index = 0; index < 3; ++index) {
        Element& toggle = Box(group, "Tab" + std::to_string(index), {{100.0f * index, 0}, {100.0f * index + 100, 100}});
        // Only Tab0 starts on. Tapping Tab2 first reports Tab0 going off and then Tab2 going on;
        // tapping Tab2 again reports nothing, because the group will not let its last toggle go
        // off. The loose toggle has no group and flips on both taps.
        toggle.toggle = Toggle{.isOn = index == 0, .onValueChanged = [&changes, index](bool on) {
                                   changes.push_back(std::to_string(index) + (on ? "+" : "-"));
                               }};
    }
    Element& loose = Box(stage.Canvas(), "Loose", {{500, 0}, {600, 100}});
    loose.toggle = Toggle{.onValueChanged = [&changes](bool on) { changes.push_back(on ? "L+" : "L-"); }};

    ASSERT_TRUE(driver.Tap("Tab2"));
    ASSERT_TRUE(driver.Tap("Tab2"));
    ASSERT_TRUE(driver.Tap("Loose"));
    ASSERT_TRUE(driver.Tap("Loose"));
    EXPECT_THAT(changes, ElementsAre("0-", "2+", "L+", "L-"));
    EXPECT_FALSE(group.FindChild("Tab0")->toggle->isOn);
    EXPECT_TRUE(group.FindChild("Tab2")->toggle->isOn);
}

TEST_F(PointerTest, ASliderKeepsThePointerAndReportsEachValue) {
    Element& view = Box(stage.Canvas(), "View", {{0, 0}, {1000, 500}});
    view.scroll = ScrollView{.position = 0.5f};
    Element& content = view.AddChild("Content");
    // Content of 2000 in a view of 500 gives the view room to scroll, so an unchanged position
    // later on means that the slider really held the pointer.
    content.sizing.preferredHeight = 2000;
    std::vector<float> values;
    Element& slider = Box(content, "Volume", {{0, 0}, {1000, 100}});
    slider.slider = Slider{.value = 0.5f, .onValueChanged = [&values](float value) { values.push_back(value); }};
    slider.image = Image{};
    stage.Layout();
    // The scroll position shifts the slider on the canvas, so its height is read from the laid-out
    // bounds.
    const float middle = slider.Bounds().Center().y;

    // The slider is 1000 wide, so x 200 gives 0.2 and x 900 gives 0.9. The first reported value is
    // that of the press itself. The 300 units of upward travel would scroll the view if it shared
    // the drag.
    driver.Drag({200, middle}, {900, middle + 300});
    EXPECT_FLOAT_EQ(slider.slider->value, 0.9f);
    EXPECT_FLOAT_EQ(values.front(), 0.2f);
    EXPECT_FLOAT_EQ(view.scroll->position, 0.5f);
    ASSERT_TRUE(driver.Slide("Volume", 0.25f));
    EXPECT_FLOAT_EQ(values.back(), 0.25f);
}

TEST_F(PointerTest, AButtonShowsItsStateColoursWithoutDarkeningItsOwn) {
    const Color own = Color::FromRgb(0x806040);
    Element& button = ButtonBox(stage.Canvas(), "Go", {{0, 0}, {200, 100}});
    button.button->colors.normal = own;
    button.button->colors.pressed = Color::FromRgb(0x102030);
    // Refreshing first makes the draw list reflect the latest pointer state. The button is the
    // only thing drawn, so the front entry is its image.
    const auto drawnColor = [this] {
        stage.Refresh();
        return std::get<Image>(stage.Draws().front().content).color;
    };
    // The image and the normal state have the same colour here, and multiplying the two would give
    // something darker than either.
    EXPECT_EQ(drawnColor(), own);
    pointer.Move({50, 50});
    EXPECT_EQ(drawnColor(), Brightened(own, 18));
    pointer.Press({50, 50});
    EXPECT_EQ(drawnColor(), Color::FromRgb(0x102030));
    // The press is dropped before the button is disabled. The disabled state then shows as a lower
    // alpha.
    pointer.Cancel();

    button.button->interactable = false;
    stage.Refresh();
    EXPECT_EQ(stage.Draws().front().alpha, 0.45f);
    EXPECT_EQ(pointer.StateOf(button), ButtonState::Disabled);
}

}  // namespace
}  // namespace zuvazoved::engine
