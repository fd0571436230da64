/*
 * Builds elements in layers: a rect is a named child with a placement, text and panels add one
 * component to a rect, and a button is a panel with a button component and a text child. The
 * parent holds each new element, and the returned reference is there for further set-up.
 */
#include "ui/binding/code_built.h"

#include <utility>

namespace zuvazoved::ui {

namespace {

// Passed as it is for the highlighted state and negated for the pressed one.
constexpr int StateStep = 18;
constexpr Color DisabledButtonColor{70, 64, 56, 255};
constexpr int CaptionSize = 15;
constexpr float CaptionInset = 4;
constexpr float BorderWidth = 1;

}  // namespace

Element& CreateRect(std::string name, Element& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Element& rect = parent.AddChild(std::move(name));
    rect.placement.anchorMin = anchorMin;
    rect.placement.anchorMax = anchorMax;
    rect.placement.offsetMin = offsetMin;
    rect.placement.offsetMax = offsetMax;
    return rect;
}

Element& CreateText(std::string name, Element& parent, std::string_view content, int fontSize, Color color,
                    engine::Alignment anchor, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax,
                    bool preserveDefaultColor) {
    Element& element = CreateRect(std::move(name), parent, anchorMin, anchorMax, offsetMin, offsetMax);
    engine::Text& text = element.text.emplace();
    text.value = content;
    text.size = static_cast<float>(fontSize);
    // Skipping the assignment leaves the colour that a new engine::Text starts with.
    if (!preserveDefaultColor) {
        text.color = color;
    }
    text.alignment = anchor;
    text.rich = true;
    text.wrap = true;
    return element;
}

Element& CreatePanel(std::string name, Element& parent, Color color, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                     Vec2 offsetMax) {
    Element& panel = CreateRect(std::move(name), parent, anchorMin, anchorMax, offsetMin, offsetMax);
    panel.image = engine::Image{.color = color};
    return panel;
}

Element& CreateButton(std::string name, Element& parent, std::string_view label, Color background, Color textColor,
                      Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Element& panel = CreatePanel(std::move(name), parent, background, anchorMin, anchorMax, offsetMin, offsetMax);
    // The alpha is forced to 255, so a translucent background turns opaque while highlighted,
    // selected or pressed; only the normal state keeps the alpha it was given.
    const Color highlighted = engine::Brightened(background, StateStep).WithAlpha(255);
    panel.button = engine::Button{.colors = {.normal = background,
                                             .highlighted = highlighted,
                                             .pressed = engine::Brightened(background, -StateStep).WithAlpha(255),
                                             .selected = highlighted,
                                             .disabled = DisabledButtonColor}};
    // The anchors span the panel and the offsets pull each edge in by 4, so a 100 by 40 button
    // gets a 92 by 32 caption box, which follows the button when it is resized.
    CreateText("Label", panel, label, CaptionSize, textColor, engine::Alignment::MiddleCenter, {0, 0}, {1, 1},
               {CaptionInset, CaptionInset}, {-CaptionInset, -CaptionInset});
    return panel;
}

void CreateBorder(Element& rect, Color color) {
    rect.outline = engine::Outline{color, BorderWidth};
}

}  // namespace zuvazoved::ui
