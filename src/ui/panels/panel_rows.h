#pragma once

#include <string_view>

#include "engine/asset_library.h"
#include "engine/element.h"

// Helpers that the footer panels and the tavern popup share: copying a template into place and clearing old rows.
namespace zuvazoved::ui {

/// The named template. Null, with a faulty template logged, when the name is empty or names no usable template.
const engine::Element* ResolvePanelTemplate(engine::AssetLibrary& assets, std::string_view templateName);

/// A copy of the named template as the last child of `parent`. Null, with a faulty template logged, when the name
/// is empty or names no usable template.
engine::Element* InstantiatePanelTemplate(engine::AssetLibrary& assets, std::string_view templateName,
                                          engine::Element& parent);

/// Destroys every descendant named `prefix` or `prefix` and a digit, the last first.
void DestroyNumberedDescendants(engine::Element& content, std::string_view prefix);

/// Makes `row` the child at `index` and names it `prefix` and the index.
void PlaceNumberedRow(engine::Element& row, std::string_view prefix, int index);

}  // namespace zuvazoved::ui
