/*
 * Cross-checks the class and growth tables with the tables derived from them. Promotions are tied
 * to their base class by position, and growth previews are looked up in the tree by id and
 * compared with the entry found.
 */
#include "content/classes.h"

#include <gmock/gmock.h>

#include "base/collections.h"
#include "content/growth.h"
#include "support/content/tables.h"

namespace zuvazoved::test {
namespace {

TEST(Classes, EveryBaseClassHasTwoPromotionsInItsOwnColor) {
    ASSERT_EQ(Count(ClassOptions()), BaseClassCount);
    ASSERT_EQ(Count(GetPromotionClasses()), 2 * BaseClassCount);
    // Promotions are numbered right after the base classes, two per base class in a row: index 5
    // has class index BaseClassCount + 5 and belongs to base class 5 / 2 = 2.
    for (int index = 0; index < Count(GetPromotionClasses()); ++index) {
        const PromotionClassDef& promotion = GetPromotionClasses()[index];
        EXPECT_EQ(promotion.ClassId.Index(), BaseClassCount + index);
        EXPECT_EQ(promotion.BaseClassId.Index(), index / 2) << promotion.ClassId;
        EXPECT_EQ(promotion.Option.Accent, ClassOptions()[index / 2].Accent) << promotion.ClassId;
        // Compares addresses, so the lookup has to return the table row itself and not a copy.
        EXPECT_EQ(TryGetPromotionClass(promotion.ClassId.Text()), &promotion);
    }
    EXPECT_EQ(TryGetPromotionClass("mage"), nullptr);
    EXPECT_EQ(TryGetPromotionClass(""), nullptr);
}

TEST(Growth, TheTreeHoldsEveryIdInOrderButNotTheRetiredOne) {
    EXPECT_EQ(Column(GrowthTree(), &GrowthEntry::Id), AllIds<GrowthId>());
    EXPECT_EQ(FindGrowthEntry(LegacyMercenaryRosterGrowthId), nullptr);
}

TEST(Growth, PreviewsAgreeWithTheTree) {
    EXPECT_EQ(PermanentGrowthPreviewEntries().size(), 5u);
    for (const PermanentGrowthPreviewEntry& preview : PermanentGrowthPreviewEntries()) {
        const GrowthEntry* entry = FindGrowthEntry(preview.GrowthId.Text());
        ASSERT_NE(entry, nullptr) << preview.RowName;
        // The space after the number closes it: a value of 3 needs "+3 " and is not satisfied by
        // "+30 ".
        EXPECT_TRUE(entry->Description.starts_with(fmt::format("每级额外+{} ", preview.ValuePerLevel))) << entry->Id;
    }
    EXPECT_EQ(GrowthLevelPreviewEntries().size(), 7u);
    for (const GrowthLevelPreviewEntry& preview : GrowthLevelPreviewEntries()) {
        const GrowthEntry* entry = FindGrowthEntry(preview.GrowthId.Text());
        ASSERT_NE(entry, nullptr) << preview.RowName;
        EXPECT_EQ(preview.Label, entry->Name);
        EXPECT_EQ(preview.MaxLevel, entry->MaxLevel) << entry->Id;
    }
}

}  // namespace
}  // namespace zuvazoved::test
