#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "engine/element.h"

// The few elements that are made in code rather than read from a template. Each belongs to its parent.
namespace zuvazoved::ui {

using engine::Element;
using engine::Vec2;

/// Placed by the anchors and the offsets, with the pivot at the centre.
Element& CreateRect(std::string name, Element& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);

/// Rich, wrapped text that spills out of a box that is too low. With `preserveDefaultColor`, `color` is ignored.
Element& CreateText(std::string name, Element& parent, std::string_view content, int fontSize, Color color,
                    engine::Alignment anchor, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax,
                    bool preserveDefaultColor = false);

/// A box of that colour, without a sprite.
Element& CreatePanel(std::string name, Element& parent, Color color, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                     Vec2 offsetMax);

/// A panel that is a button, with states from its background and a centred caption "Label". The caller wires it.
Element& CreateButton(std::string name, Element& parent, std::string_view label, Color background, Color textColor,
                      Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);

/// A one-unit outline; called again, it only changes the colour.
void CreateBorder(Element& rect, Color color);

}  // namespace zuvazoved::ui
