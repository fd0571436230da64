/*
 * Checks how a page element is made from a template: copied, named, placed under pageRoot, and in
 * one case given a fixed layout. The tests call InstantiatePagePrefab directly with the harness
 * context instead of showing a bound page.
 */
#include "ui/pages/page_instance.h"

#include <gmock/gmock.h>

#include "support/ui/page_harness.h"

namespace zuvazoved::test {
namespace {

struct PageInstance : PageHarness, testing::Test {};

TEST_F(PageInstance, APageIsAFreshNamedCopyOfItsTemplateUnderThePageRoot) {
    engine::Element* page = ui::InstantiatePagePrefab(context, context.prefabs.growthPagePrefab, "GrowthPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Parent(), &pageRoot);
    EXPECT_EQ(page->name, "GrowthPage");
    // Writes into the first copy; a second copy with the original title proves that the two share
    // no text.
    page->Find("GrowthTitle")->text->value = "changed";
    engine::Element* again = ui::InstantiatePagePrefab(context, context.prefabs.growthPagePrefab, "GrowthPage");
    EXPECT_EQ(again->Find("GrowthTitle")->text->value, "⌁ 强化 — 永久成长") << "the template itself is untouched";
}

TEST_F(PageInstance, NoPageIsMadeWhenPagesAreOffOrTheTemplateIsNotThere) {
    // Three refusals: an empty template name, a name with no template behind it, and a good
    // template with page prefabs switched off. Each must return null and leave no child under the
    // root.
    EXPECT_EQ(ui::InstantiatePagePrefab(context, "", "GrowthPage"), nullptr);
    EXPECT_EQ(ui::InstantiatePagePrefab(context, "pages/no_such_page", "GrowthPage"), nullptr);
    context.usePagePrefabs = false;
    EXPECT_EQ(ui::InstantiatePagePrefab(context, context.prefabs.growthPagePrefab, "GrowthPage"), nullptr);
    EXPECT_TRUE(pageRoot.Children().empty());
}

TEST_F(PageInstance, TheFloorEventPageIsAlwaysACentredScreenWhateverItsTemplateSays) {
    engine::Element* page = ui::InstantiatePagePrefab(context, context.prefabs.growthPagePrefab, "FloorEventPage");
    ASSERT_NE(page, nullptr);
    // Moving one edge makes the root lopsided, so a page centred on the stage and one centred on
    // its parent come out differently.
    pageRoot.placement.offsetMin = {-300, 0};
    page->RebuildLayout();
    const engine::Rect& box = page->Bounds();
    EXPECT_FLOAT_EQ(box.Width(), 1080);
    EXPECT_FLOAT_EQ(box.Height(), 2340);
    const engine::Rect& parent = pageRoot.Bounds();
    // The sum of two opposite edges is twice the centre, so equal sums mean equal centres whatever
    // the widths are.
    EXPECT_FLOAT_EQ(box.min.x + box.max.x, parent.min.x + parent.max.x);
    EXPECT_FLOAT_EQ(box.min.y + box.max.y, parent.min.y + parent.max.y);
}

}  // namespace
}  // namespace zuvazoved::test
