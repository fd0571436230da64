/*
 * Brings the numbered rows of a template up to a wanted count and sorts elements by the number in
 * their names. EnsurePrefabRepeaterRowCount collects the rows, sorts them and copies the first
 * until there are enough. It neither removes nor hides a surplus, so the list it returns can be
 * longer than the count.
 */
#include "ui/binding/rows.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "base/text.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

std::string_view NameOf(const Element* element) {
    return element ? std::string_view(element->name) : std::string_view();
}

}  // namespace

std::vector<Element*> EnsurePrefabRepeaterRowCount(Element* scope, std::string_view prefix, int count) {
    std::vector<Element*> rows = FindDescendantsByName(scope, prefix);
    // The search gives tree order; sorting puts the lowest number in front as the template, and
    // "Row2" before "Row10".
    SortPrefabRowsByName(prefix, rows);
    if (count <= 0) {
        return rows;
    }
    if (rows.empty()) {
        LogError("{} prefab must declare one {} template row.", scope ? scope->name : "<null>", prefix);
        return rows;
    }
    Element& templateRow = *rows.front();
    Element* parent = templateRow.Parent();
    if (!parent) {
        LogError("{} template row must have a parent.", templateRow.name);
        return rows;
    }
    const int templateIndex = templateRow.SiblingIndex();
    // Numbering goes on from the rows found: with "Row" and "Row1" present and a count of 4,
    // "Row2" and "Row3" are added.
    for (int index = static_cast<int>(rows.size()); index < count; ++index) {
        Element& copy = parent->AddCopy(templateRow);
        copy.name = std::string(prefix) + std::to_string(index);
        CopyRectLayout(templateRow, copy);
        // With the template at sibling 2, row 3 goes to 5, directly behind rows 0 to 2 when those
        // stand side by side.
        copy.SetSiblingIndex(templateIndex + index);
        rows.push_back(&copy);
    }
    return rows;
}

int GetPrefabRowIndex(std::string_view prefix, std::string_view name) {
    if (name.empty()) {
        return NoRowIndex;
    }
    // The bare prefix counts as row 0, so an unnumbered template sorts ahead of "Row1".
    if (name == prefix) {
        return 0;
    }
    if (!name.starts_with(prefix) || name.size() <= prefix.size()) {
        return NoRowIndex;
    }
    std::string_view rest = name.substr(prefix.size());
    std::string digits;
    while (!rest.empty()) {
        std::string_view next = rest;
        const char32_t codePoint = PopCodePoint(next);
        if (!IsDecimalDigit(codePoint)) {
            break;
        }
        // A decimal digit of another script cannot be narrowed to an ASCII character below, so the
        // whole name gets no index.
        if (codePoint > U'9') {
            return NoRowIndex;
        }
        digits.push_back(static_cast<char>(codePoint));
        rest = next;
    }
    // "Row12b" gives 12, since reading stops at the first non-digit. "RowB" has no digits and
    // gives NoRowIndex, as does a number that fails to parse.
    return digits.empty() ? NoRowIndex : TryParseInt(digits).value_or(NoRowIndex);
}

void SortPrefabRowsByName(std::string_view prefix, std::vector<Element*>& rows) {
    // Stable, so rows with equal indexes, such as "Row" and "Row0", keep their tree order.
    std::stable_sort(rows.begin(), rows.end(), [prefix](const Element* left, const Element* right) {
        return GetPrefabRowIndex(prefix, NameOf(left)) < GetPrefabRowIndex(prefix, NameOf(right));
    });
}

int GetNumericSuffix(std::string_view value, std::string_view prefix) {
    if (value.empty() || prefix.empty() || !value.starts_with(prefix)) {
        return NoRowIndex;
    }
    std::string_view rest = value.substr(prefix.size());
    // "Row3(Clone)" is read as 3. Whatever else follows the prefix goes to TryParseInt whole, not
    // just its leading digits.
    if (rest.ends_with("(Clone)")) {
        rest.remove_suffix(7);
    }
    return TryParseInt(rest).value_or(NoRowIndex);
}

void SortRectsByNumericSuffix(std::vector<Element*>& rects, std::string_view prefix) {
    std::stable_sort(rects.begin(), rects.end(), [prefix](const Element* left, const Element* right) {
        return GetNumericSuffix(NameOf(left), prefix) < GetNumericSuffix(NameOf(right), prefix);
    });
}

void CopyRectLayout(const Element& source, Element& target) {
    target.placement = source.placement;
}

}  // namespace zuvazoved::ui
