#pragma once

#include <optional>
#include <string_view>

#include "base/color.h"
#include "engine/asset_library.h"
#include "engine/element.h"

// Filling the texts, images and bars of a template by name. A name that is not found changes nothing.
namespace zuvazoved::ui {

using engine::Element;

/// Absent keeps the colour that the template gave.
using OptionalColor = std::optional<Color>;

/// The text on the named descendant, or else the first below it: shown, rich, with the value and the colour.
/// Returns the element that carries the text, or null.
Element* SetPrefabText(const Element* scope, std::string_view name, std::optional<std::string_view> value,
                       OptionalColor color = std::nullopt);
Element* SetTextComponent(Element* target, std::optional<std::string_view> value, OptionalColor color = std::nullopt);

/// A null sprite leaves the template's.
void SetPrefabImageSprite(const Element* scope, std::string_view name, const engine::Sprite* sprite);
void SetPrefabImageColor(const Element* scope, std::string_view name, Color color);
void SetPrefabObjectActive(const Element* scope, std::string_view name, bool active);

/// The `index`-th "BarFrame" below the scope, in pre-order.
void BindPrefabStatusBarByIndex(const Element* scope, int index, float ratio, std::string_view value);
/// Fills "BarFill" to the ratio, within 0 to 1, and captions "BarValue".
void BindPrefabStatusBarFrame(Element* frame, float ratio, std::string_view value);
void BindPrefabFillStatusBar(const Element* scope, std::string_view fillName, std::string_view textName, float ratio,
                             std::string_view value);

/// Lays out at once, so that sizes are right in the same frame. Only for an element that is shown.
void RebuildPrefabLayout(Element* target);

/// Destroys the children at once, the last first.
void ClearChildren(Element& parent);

}  // namespace zuvazoved::ui
