#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/element.h"

// Lists of rows grown from one template row and ordered by the numbers in their names.
namespace zuvazoved::ui {

using engine::Element;

/// The index of a name that carries none.
inline constexpr int NoRowIndex = std::numeric_limits<int>::max();

/// The rows named `prefix` or `prefix` and a digit, sorted, with copies of the first added after it, named `prefix`
/// and their number, until there are `count`. Logs an error and copies nothing when there is no row to copy.
std::vector<Element*> EnsurePrefabRepeaterRowCount(Element* scope, std::string_view prefix, int count);

/// "GrowthRow" and "GrowthRow0" give 0, "GrowthRow2b" 2, "GrowthRowX" `NoRowIndex`.
int GetPrefabRowIndex(std::string_view prefix, std::string_view name);
void SortPrefabRowsByName(std::string_view prefix, std::vector<Element*>& rows);

/// The whole number after the prefix, with a copy's "(Clone)" cut off; `NoRowIndex` when there is none.
int GetNumericSuffix(std::string_view value, std::string_view prefix);
void SortRectsByNumericSuffix(std::vector<Element*>& rects, std::string_view prefix);

/// Anchors, offsets, pivot, rotation and scale.
void CopyRectLayout(const Element& source, Element& target);

}  // namespace zuvazoved::ui
