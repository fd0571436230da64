/*
 * Checks how elements are found by name and how numbers are read out of those names. Searches walk
 * the tree depth first below a given scope and accept either an exact name or, for numbered
 * families, a base name followed by a digit. The number readers differ in what they tolerate after
 * the digits and in what they return when there is no usable number.
 */
#include "ui/binding/lookup.h"

#include <gmock/gmock.h>

#include "ui/binding/rows.h"

namespace zuvazoved::ui {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesOf(const std::vector<Element*>& elements) {
    std::vector<std::string> names;
    for (const Element* element : elements) {
        names.push_back(element->name);
    }
    return names;
}

TEST(Lookup, FindsTheFirstMatchInPreOrderBelowTheScope) {
    Element page("Page");
    Element& first = page.AddChild("Card");
    // This Name is deeper than the one in Card2 and is inactive, yet it wins: the walk finishes
    // the first card before it reaches the second, and activity is not considered.
    first.AddChild("Body").AddChild("Name").active = false;
    Element& second = page.AddChild("Card2");
    Element& secondName = second.AddChild("Name");
    EXPECT_EQ(FindDescendant(&page, "Name"), first.Find("Name"));
    EXPECT_EQ(FindDescendant(&second, "Name"), &secondName);
    // The scope itself is not a candidate, so a page cannot be found from within itself.
    EXPECT_EQ(FindDescendant(&page, "Page"), nullptr);
    EXPECT_EQ(FindDescendant(nullptr, "Name"), nullptr);
    EXPECT_EQ(FindDirectChild(&page, "Name"), nullptr);
    EXPECT_EQ(FindDirectChild(&page, "Card2"), &second);
}

TEST(Lookup, NumberedNamesMatchTheirBase) {
    // The character right after the base decides: a digit matches, whatever follows it, and a
    // letter does not. Digits from other scripts count here, and case matters.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"Slot", "Slot", true},   {"Slot12", "Slot", true}, {"OptBtn1x", "OptBtn", true}, {"SlotText", "Slot", false},
        {"slot1", "Slot", false}, {"Slo", "Slot", false},   {"Slot٣", "Slot", true},      {"", "", true},
    };
    for (const auto& [candidate, expected, matches] : cases) {
        EXPECT_EQ(IsPrefabNameMatch(candidate, expected), matches) << candidate << " against " << expected;
    }
}

TEST(Lookup, CollectsNestedMatchesParentsFirst) {
    Element root;
    Element& row = root.AddChild("Row");
    // Row1 sits inside a row that already matched, so the search must go on below its matches.
    // RowLabel has no digit after the base and is left out.
    row.AddChild("Row1").AddChild("Label");
    row.AddChild("RowLabel");
    root.AddChild("Row2");
    EXPECT_THAT(NamesOf(FindDescendantsByName(&root, "Row")), ElementsAre("Row", "Row1", "Row2"));
    EXPECT_THAT(NamesOf(FindDirectChildrenByName(&root, "Row")), ElementsAre("Row", "Row2"));
    EXPECT_TRUE(FindDescendantsByName(nullptr, "Row").empty());
}

TEST(Lookup, NumbersInNamesThatDoNotFitGiveNoIndex) {
    // The digits must end the name and fit an int; otherwise the result is -1. A non-ASCII digit,
    // accepted by the name match above, gives no index here.
    const std::pair<std::string_view, int> trailing[] = {
        {"Slot0", 0}, {"Slot12", 12}, {"Slot", -1}, {"Slot3a", -1}, {"", -1}, {"Slot99999999999", -1}, {"Slot٣", -1},
    };
    for (const auto& [value, index] : trailing) {
        EXPECT_EQ(ExtractTrailingIndex(value), index) << value;
    }
    // The bare base name is row 0, and text after the digits is ignored. 4294967296 is 2 to the
    // power of 32, which would wrap to row 0 if it were cut to 32 bits.
    const std::pair<std::string_view, int> rows[] = {
        {"GrowthRow", 0},           {"GrowthRow0", 0}, {"GrowthRow2", 2},      {"GrowthRow2b", 2},
        {"GrowthRowX", NoRowIndex}, {"", NoRowIndex},  {"Other3", NoRowIndex}, {"GrowthRow4294967296", NoRowIndex},
    };
    for (const auto& [name, index] : rows) {
        EXPECT_EQ(GetPrefabRowIndex("GrowthRow", name), index) << name;
    }
    // This reader also allows spaces around the number, a minus sign and a trailing "(Clone)".
    const std::pair<std::string_view, int> suffixes[] = {
        {"QuickSelectPrefBtn2(Clone)", 2},  {"QuickSelectPrefBtn 7 ", 7},        {"QuickSelectPrefBtn-1", -1},
        {"QuickSelectPrefBtn", NoRowIndex}, {"QuickSelectPrefBtnA", NoRowIndex}, {"Other1", NoRowIndex},
    };
    for (const auto& [value, suffix] : suffixes) {
        EXPECT_EQ(GetNumericSuffix(value, "QuickSelectPrefBtn"), suffix) << value;
    }
}

}  // namespace
}  // namespace zuvazoved::ui
