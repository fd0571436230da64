/*
 * Checks that a list of numbered rows is grown from one template row and returned in number order.
 * The helper searches below a page, clones the template until the wanted count is reached, and
 * logs an error when there is nothing to clone. Each test fills the shared list first and then
 * compares the returned rows with the list's children and the captured log.
 */
#include "ui/binding/rows.h"

#include <gmock/gmock.h>

#include "support/base/captured_log.h"

namespace zuvazoved::ui {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesOf(const std::vector<Element*>& elements) {
    std::vector<std::string> names;
    for (const Element* element : elements) {
        // The sorting test puts a null pointer in its vector, so null needs a printable name here.
        names.push_back(element ? element->name : "null");
    }
    return names;
}

struct RowsTest : testing::Test {
    Element page{"GrowthPage"};
    Element& list = page.AddChild("List");
    test::CapturedLog log;

    Element& AddRow(std::string name) {
        Element& row = list.AddChild(std::move(name));
        // Offsets and scale differ from the usual defaults, so a clone that failed to carry them
        // over would be noticed.
        row.placement.offsetMin = {3, 4};
        row.placement.scale = {0.5f, 0.5f};
        row.AddChild("Name").text.emplace();
        return row;
    }
};

TEST_F(RowsTest, CopiesTheTemplateRowRightAfterItUntilThereAreEnough) {
    list.AddChild("Header");
    AddRow("GrowthRow");
    list.AddChild("Footer");
    const std::vector<Element*> rows = EnsurePrefabRepeaterRowCount(&page, "GrowthRow", 9);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[8]->name, "GrowthRow8");
    EXPECT_EQ(rows[8]->placement.offsetMin, (engine::Vec2{3, 4}));
    EXPECT_EQ(rows[8]->placement.scale, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_NE(rows[8]->Find("Name"), nullptr);
    // The clones go in directly behind the template and not at the end: Header is 0, the template
    // 1, the clones 2 to 9, and Footer stays last.
    EXPECT_EQ(list.Children()[2]->name, "GrowthRow1");
    EXPECT_EQ(list.Children()[9]->name, "GrowthRow8");
    EXPECT_EQ(list.Children().back()->name, "Footer");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(RowsTest, KeepsEveryDeclaredRowAndSortsThemByNumber) {
    AddRow("GrowthRow2");
    AddRow("GrowthRow");
    AddRow("GrowthRow1");
    // The count is a minimum. Asking for 1 removes nothing and returns all three, sorted by number
    // although the tree holds them as 2, 0, 1.
    EXPECT_THAT(NamesOf(EnsurePrefabRepeaterRowCount(&page, "GrowthRow", 1)),
                ElementsAre("GrowthRow", "GrowthRow1", "GrowthRow2"));
    EXPECT_EQ(list.Children().size(), 3u);
}

TEST_F(RowsTest, LogsOnlyWhenRowsAreWantedButThereIsNoneToCopy) {
    // Wanting no rows is no error, even without a template. A null page is reported as <null>
    // instead of being dereferenced.
    EXPECT_TRUE(EnsurePrefabRepeaterRowCount(&page, "GrowthRow", 0).empty());
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(EnsurePrefabRepeaterRowCount(&page, "GrowthRow", 3).empty());
    EXPECT_TRUE(EnsurePrefabRepeaterRowCount(nullptr, "GrowthRow", 3).empty());
    EXPECT_THAT(log.errors, ElementsAre("GrowthPage prefab must declare one GrowthRow template row.",
                                        "<null> prefab must declare one GrowthRow template row."));
}

TEST_F(RowsTest, SortsBySuffixWithUnnumberedAndAbsentLast) {
    Element& second = AddRow("Btn2(Clone)");
    Element& plain = AddRow("Btn");
    Element& first = AddRow("Btn1");
    std::vector<Element*> buttons{&second, nullptr, &plain, &first};
    SortRectsByNumericSuffix(buttons, "Btn");
    // Null and the unnumbered button share the last place and appear in the order they had in the
    // input.
    EXPECT_THAT(NamesOf(buttons), ElementsAre("Btn1", "Btn2(Clone)", "null", "Btn"));
}

}  // namespace
}  // namespace zuvazoved::ui
