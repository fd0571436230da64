#pragma once

#include <string_view>
#include <vector>

#include "engine/element.h"

// Finding the children of a template by name. A scope is never a match for itself, and an absent scope finds nothing.
namespace zuvazoved::ui {

using engine::Element;

/// The first match in depth-first pre-order, inactive elements included.
Element* FindDescendant(const Element* parent, std::string_view childName);
Element* FindDirectChild(const Element* parent, std::string_view childName);

/// `expected` itself, or `expected` followed by a decimal digit: "OptBtn12" and "OptBtn1x" match "OptBtn".
bool IsPrefabNameMatch(std::string_view candidate, std::string_view expected);

/// Every match in pre-order, matches inside matches too, parents before their children.
std::vector<Element*> FindDescendantsByName(const Element* parent, std::string_view childName);
void CollectDescendantsByName(const Element* parent, std::string_view childName, std::vector<Element*>& results);

std::vector<Element*> FindDirectChildrenByName(const Element* parent, std::string_view childName);

/// The number that the trailing digits form, or -1 when there are none or they do not fit 32 bits.
int ExtractTrailingIndex(std::string_view value);

}  // namespace zuvazoved::ui
