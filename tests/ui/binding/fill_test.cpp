/*
 * Checks the helpers that find parts of an element tree by name and fill them with text, bar
 * values and actions, along with the builders that create buttons, borders and texts in code. Each
 * test builds a small tree under one page, binds it, and then reads the elements back or taps them
 * through the stage driver. Taps show what a binding does at run time: the host records the cues,
 * and the trace string records the order of the actions.
 */
#include <gmock/gmock.h>

#include "content/palette.h"
#include "engine/stage.h"
#include "support/engine/stage_driver.h"
#include "support/engine/test_assets.h"
#include "support/state/test_game.h"
#include "ui/binding/code_built.h"
#include "ui/binding/controls.h"
#include "ui/binding/strings.h"

namespace zuvazoved::ui {
namespace {

using testing::ElementsAre;

// The driver and the page both refer to the stage, so the stage has to stay declared above them.
struct Binding : testing::Test {
    engine::Stage stage{test::SharedTestLibrary()};
    test::StageDriver driver{stage};
    test::RecordingHost host;
    Element& page = stage.Canvas().AddChild("Page");
    std::string trace;

    Element& AddButton(Element& parent, std::string name) {
        // Equal anchors with offsets from 0 to 200 and 100 give the button a fixed area that a tap
        // can hit.
        Element& button = CreateButton(std::move(name), parent, "旧", palette::bgPanel, palette::textMain, {0, 0},
                                       {0, 0}, {0, 0}, {200, 100});
        return button;
    }
};

TEST_F(Binding, TextIsShownRichAndFilledEvenWhenAbsent) {
    Element& card = page.AddChild("Card");
    Element& title = card.AddChild("Holder").AddChild("Title");
    title.text = engine::Text{{.color = palette::gold, .rich = false}, "旧"};
    // The title starts inactive, plain and two levels below the card, so the binding has to find
    // it, show it and turn on rich text. The colour is left out, and the gold stays.
    title.active = false;
    EXPECT_EQ(SetPrefabText(&page, "Card", "新", std::nullopt), &title);
    EXPECT_TRUE(title.active);
    EXPECT_TRUE(title.text->rich);
    EXPECT_EQ(title.text->value, "新");
    EXPECT_EQ(title.text->color, palette::gold);
    // An absent value writes an empty string instead of keeping the old text.
    SetPrefabText(&page, "Title", std::nullopt, palette::red);
    EXPECT_EQ(title.text->value, "");
    EXPECT_EQ(title.text->color, palette::red);
    EXPECT_EQ(SetPrefabText(&page, "Missing", "x"), nullptr);
}

TEST_F(Binding, BarsFillWithinRangeAndAlwaysGetTheirCaption) {
    Element& filled = page.AddChild("BarFrame");
    filled.AddChild("BarFill").image = engine::Image{.fillAmount = 0};
    filled.AddChild("Deep").AddChild("BarValue").text.emplace();
    // This bar's fill has no image, so its share is expressed by the right anchor: -0.2 is raised
    // to 0 and anchorMax becomes {0, 1}. The first bar has an image and uses fillAmount, where 1.7
    // is cut to 1.
    Element& stretched = page.AddChild("BarFrame1");
    Element& fill = stretched.AddChild("BarFill");
    Element& bare = page.AddChild("BarFrame2");
    bare.AddChild("BarValue").text.emplace();

    // Index 0 means the unnumbered BarFrame, 1 means BarFrame1 and so on. Index 3 has no frame and
    // is passed over without failing.
    BindPrefabStatusBarByIndex(&page, 0, 1.7f, "17/10");
    BindPrefabStatusBarByIndex(&page, 1, -0.2f, "0/10");
    BindPrefabStatusBarByIndex(&page, 2, 0.5f, "5/10");
    BindPrefabStatusBarByIndex(&page, 3, 0.5f, "ignored");
    EXPECT_EQ(filled.FindChild("BarFill")->image->fillAmount, 1);
    EXPECT_EQ(filled.Find("BarValue")->text->value, "17/10");
    EXPECT_EQ(filled.Find("BarValue")->text->color, palette::textMain);
    EXPECT_EQ(fill.placement.anchorMax, (engine::Vec2{0, 1}));
    // A bar without any fill element still gets its caption.
    EXPECT_EQ(bare.Find("BarValue")->text->value, "5/10");

    Element& hp = page.AddChild("HpFill");
    hp.image.emplace();
    BindPrefabFillStatusBar(&page, "HpFill", "BarValue", 0.25f, "25%");
    EXPECT_EQ(hp.image->fillAmount, 0.25f);
}

TEST_F(Binding, AButtonPlaysItsCueBeforeItsActionAndIsReplacedWhenBoundAgain) {
    Element& card = page.AddChild("Card");
    AddButton(card, "Go").active = false;
    // The action writes "early;" if no cue has been recorded when it runs, so a trace of "go;"
    // proves that the cue came first. The name given is the card's, and the button is found
    // beneath it and made active.
    Element* bound = BindPrefabButton(
        host, &page, "Card", [&] { trace += host.cues.empty() ? "early;" : "go;"; }, true, "出发", palette::gold, true,
        SfxCue::UiConfirm);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->name, "Go");
    EXPECT_EQ(bound->Find("Label")->text->value, "出发");
    EXPECT_EQ(bound->Find("Label")->text->color, palette::gold);
    ASSERT_TRUE(driver.Tap("Go"));
    EXPECT_EQ(trace, "go;");
    EXPECT_THAT(host.cues, ElementsAre(SfxCue::UiConfirm));

    // Binding again drops the earlier action: the tap still lands, but neither trace nor cues
    // grow. An absent caption leaves the label's text alone.
    BindPrefabButton(host, &page, "Go", nullptr, true, std::nullopt, std::nullopt, false);
    ASSERT_TRUE(driver.Tap("Go"));
    EXPECT_EQ(trace, "go;");
    EXPECT_EQ(host.cues.size(), 1u);
    EXPECT_EQ(bound->Find("Label")->text->value, "出发");

    // A button bound as not interactable refuses the tap, so its action has no chance to run.
    BindPrefabButton(
        host, &page, "Go", [&] { trace += "never;"; }, false);
    EXPECT_FALSE(driver.Tap("Go"));
    EXPECT_EQ(BindPrefabButton(host, &page, "Missing", [] {}), nullptr);

    // With no label to write to, the caption is skipped and the button is bound and returned all
    // the same.
    Element& plain = page.AddChild("Plain");
    plain.button.emplace();
    EXPECT_EQ(BindPrefabButton(
                  host, &page, "Plain", [] {}, true, "无字"),
              &plain);
}

TEST_F(Binding, AToggleShowsItsSelectionAndActsOnlyWhenTurnedOn) {
    Element& toggle = CreatePanel("Tab", page, palette::bgPanel, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    toggle.toggle.emplace();
    // The highlight starts hidden, so finding it shown after binding proves that the initial
    // selection was applied.
    toggle.AddChild("SelectBg").active = false;
    int actions = 0;
    BindPrefabToggle(
        &page, "Tab", [&] { ++actions; }, true);
    EXPECT_TRUE(toggle.toggle->isOn);
    EXPECT_TRUE(toggle.FindChild("SelectBg")->active);
    ASSERT_TRUE(driver.Tap("Tab"));
    EXPECT_FALSE(toggle.FindChild("SelectBg")->active);
    ASSERT_TRUE(driver.Tap("Tab"));
    EXPECT_TRUE(toggle.FindChild("SelectBg")->active);
    // One run in total covers the binding, the tap that turns it off and the tap that turns it on
    // again.
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(host.cues.empty());
}

TEST_F(Binding, CodeBuiltButtonsDeriveTheirStatesFromTheBackground) {
    Element& button = CreateButton("Recruit", page, "招募", Color{250, 10, 100, 200}, palette::textMain, {0, 0}, {1, 1},
                                   {0, 0}, {0, 0});
    const engine::ButtonColors& colors = button.button->colors;
    // Highlighted adds 18 to each colour channel and pressed subtracts 18, held within 0 to 255:
    // red 250 becomes 255 and 232, green 10 becomes 28 and 0. Both are fully opaque although the
    // background's alpha is 200.
    EXPECT_EQ(colors.normal, (Color{250, 10, 100, 200}));
    EXPECT_EQ(colors.highlighted, (Color{255, 28, 118, 255}));
    EXPECT_EQ(colors.pressed, (Color{232, 0, 82, 255}));
    EXPECT_EQ(colors.selected, colors.highlighted);
    EXPECT_EQ(colors.disabled, (Color{70, 64, 56, 255}));
    const Element& label = *button.FindChild("Label");
    EXPECT_EQ(label.text->size, 15);
    EXPECT_EQ(label.text->alignment, engine::Alignment::MiddleCenter);
    EXPECT_EQ(label.placement.offsetMin, (engine::Vec2{4, 4}));

    CreateBorder(button, palette::gold);
    // A second border replaces the first, so calling it repeatedly does not pile up outlines.
    CreateBorder(button, palette::red);
    EXPECT_EQ(button.outline, (engine::Outline{palette::red, 1}));

    // With the trailing true, the red passed in is not applied and the text has the default
    // style's colour.
    const Element& kept =
        CreateText("Kept", page, "字", 30, palette::red, engine::Alignment::UpperLeft, {0, 0}, {1, 1}, {}, {}, true);
    EXPECT_EQ(kept.text->color, engine::TextStyle{}.color);
}

// Colour, bold and size tags go whatever their case, but a sprite tag stays. An icon is cut
// together with all the spaces after it, while an opening bracket, full-width or square, does not
// count as an icon.
TEST(BindingStrings, StripTagsAndIconPrefixes) {
    EXPECT_EQ(StripRichTextTags("<color=#E6563D>1.0 倍攻击</color>"), "1.0 倍攻击");
    EXPECT_EQ(StripRichTextTags("<B>粗</b><SIZE=40>大</size><sprite=1>"), "粗大<sprite=1>");
    EXPECT_EQ(StripRichTextTags(""), "");
    EXPECT_EQ(StripUiIconPrefix("⚔️ 攻击"), "攻击");
    EXPECT_EQ(StripUiIconPrefix("（被动）"), "（被动）");
    EXPECT_EQ(StripUiIconPrefix("[稀有]"), "[稀有]");
    EXPECT_EQ(StripUiIconPrefix("🔥  10 层"), "10 层");
}

}  // namespace
}  // namespace zuvazoved::ui
