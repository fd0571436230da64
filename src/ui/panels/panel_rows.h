#pragma once

#include <string_view>

#include "engine/element.h"

// The rows of the list panels: clearing the old ones and placing the new.
namespace zuvazoved::ui {

/// Destroys every descendant named `prefix` or `prefix` and a digit, the last first.
void DestroyNumberedDescendants(engine::Element& content, std::string_view prefix);

/// Makes `row` the child at `index` and names it `prefix` and the index.
void PlaceNumberedRow(engine::Element& row, std::string_view prefix, int index);

}  // namespace zuvazoved::ui
