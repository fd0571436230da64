#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/stage.h"

namespace zuvazoved::test {

/// Uses a stage as a person would. A path is a name, or names joined by slashes, each somewhere below the one before:
/// "TalentCard1/SelectButton". Only elements that are active in the hierarchy are found.
class StageDriver {
public:
    explicit StageDriver(engine::Stage& drivenStage) : stage(drivenStage) {}

    /// Null when nothing active has that path.
    engine::Element* Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return Find(path) != nullptr; }

    /// Scrolls the control on, below or around the element into view and taps it through hit testing.
    /// Fails without tapping when it is missing or disabled, or when something else would take the tap.
    testing::AssertionResult Tap(std::string_view path);
    testing::AssertionResult Tap(engine::Element& element);
    /// `Tap` for a control that `TappableControls` has just listed, on the stage as that left it laid out.
    testing::AssertionResult TapListed(engine::Element& control);

    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);

    /// Drags the slider to a value from 0 to 1.
    testing::AssertionResult Slide(std::string_view path, float value);

    /// Every enabled button, toggle and slider that `Tap` would reach now, scrolling if need be.
    std::vector<engine::Element*> TappableControls();

    /// "path: W x H" for each control of `TappableControls` whose target is under `least` units either way. The
    /// target is measured as a finger meets it: how far from the control's centre, across and up and down, a tap
    /// still reaches it on the screen, so a hit margin counts and whatever covers the control does not.
    std::vector<std::string> SmallControls(float least);

    /// "control over element" for each control whose hit margin takes a tap where the eye sees another element:
    /// by hit testing, against what draws on top at each point (a text only where its lines are). What the control
    /// draws, what it sits on (its ancestors, and layers that hold its whole box or fill one of its ancestors) and a
    /// backdrop of the whole screen do not count.
    std::vector<std::string> MarginsOverOthers();

    /// "control: N % of outer" for each control inside another control that takes more than `share` of the taps
    /// on the outer one's face, such as a remove badge that takes taps meant to select its slot. A shade that holds
    /// its popup is no face.
    std::vector<std::string> InnerControlsOver(float share);

    /// Where the element lies on the canvas once the stage is laid out. Null when nothing active has that path.
    std::optional<engine::Rect> CanvasBox(std::string_view path);

    /// The first active text on or below the element, without its colour tags. Empty when there is none.
    std::string TextOf(std::string_view path) const;

    /// Every active text that is not empty, in drawing order and without colour tags, covered and scrolled ones too.
    std::vector<std::string> VisibleTexts() const;
    bool ShowsText(std::string_view fragment) const;

    /// "path: text" for each active text that leaves its box, and for each that is cut short by an ellipsis.
    std::vector<std::string> OverflowingTexts();
    std::vector<std::string> TruncatedTexts();
    /// "path: line / line" for each active text that wraps one character, with its punctuation, alone onto the last
    /// line of a paragraph, or that wraps between a number and what it counts, or inside a short bracket.
    std::vector<std::string> BadlyWrappedTexts();

    /// The characters of the text that no font has.
    std::string MissingGlyphs(std::string_view text) const;

    /// Creates the file's folder if need be.
    void SavePng(const std::filesystem::path& file, int width = 450, int height = 975);

private:
    testing::AssertionResult TapLaidOut(engine::Element& element);

    engine::Stage& stage;
};

}  // namespace zuvazoved::test
