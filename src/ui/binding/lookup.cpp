/*
 * Looks up template elements in two ways: the single finds hand the name to the element's own Find
 * and FindChild, while the list finds walk the children and also accept numbered names through
 * IsPrefabNameMatch. The pointers returned are borrowed from the tree and last only as long as
 * their elements.
 */
#include "ui/binding/lookup.h"

#include "base/text.h"

namespace zuvazoved::ui {

namespace {

/// The run of ASCII digits as a number; nothing when the run has other digits or is too long.
std::optional<int> ParseDigits(std::string_view digits) {
    for (const char digit : digits) {
        if (!IsAsciiDigit(digit)) {
            return std::nullopt;
        }
    }
    return digits.empty() ? std::nullopt : TryParseInt(digits);
}

}  // namespace

Element* FindDescendant(const Element* parent, std::string_view childName) {
    return parent ? parent->Find(childName) : nullptr;
}

Element* FindDirectChild(const Element* parent, std::string_view childName) {
    return parent ? parent->FindChild(childName) : nullptr;
}

bool IsPrefabNameMatch(std::string_view candidate, std::string_view expected) {
    if (candidate == expected) {
        return true;
    }
    if (candidate.size() <= expected.size() || !candidate.starts_with(expected)) {
        return false;
    }
    // Never empty here, since the size check above left at least one byte to pop.
    std::string_view rest = candidate.substr(expected.size());
    // A whole code point is tested, not a byte, so a digit that takes several bytes counts too. A
    // letter in this place is what keeps "OptBtnBg" from matching "OptBtn".
    return IsDecimalDigit(PopCodePoint(rest));
}

std::vector<Element*> FindDescendantsByName(const Element* parent, std::string_view childName) {
    std::vector<Element*> results;
    CollectDescendantsByName(parent, childName, results);
    return results;
}

// Appends to the results without clearing them, which lets the recursion share one list.
void CollectDescendantsByName(const Element* parent, std::string_view childName, std::vector<Element*>& results) {
    if (!parent) {
        return;
    }
    for (const auto& child : parent->Children()) {
        if (IsPrefabNameMatch(child->name, childName)) {
            results.push_back(child.get());
        }
        CollectDescendantsByName(child.get(), childName, results);
    }
}

std::vector<Element*> FindDirectChildrenByName(const Element* parent, std::string_view childName) {
    std::vector<Element*> results;
    if (parent) {
        for (const auto& child : parent->Children()) {
            if (IsPrefabNameMatch(child->name, childName)) {
                results.push_back(child.get());
            }
        }
    }
    return results;
}

int ExtractTrailingIndex(std::string_view value) {
    // Decoded first, so that stepping back moves by whole characters and cannot cut one in half.
    std::u32string codePoints = ToCodePoints(value);
    std::size_t start = codePoints.size();
    while (start > 0 && IsDecimalDigit(codePoints[start - 1])) {
        --start;
    }
    const std::string digits = ToUtf8(std::u32string_view(codePoints).substr(start));
    // "Row12" gives 12, and "Row12b" gives -1 because its trailing run is empty. A run with a
    // non-ASCII digit gives -1 as well.
    return ParseDigits(digits).value_or(-1);
}

}  // namespace zuvazoved::ui
