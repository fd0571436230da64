/*
 * Checks the keyed lookups for items, mercenaries, equipment and rarity colours. The first tests
 * compare whole tables with their id lists and totals; the last two call the lookup functions with
 * known keys and then with unknown ones, where a default is expected in place of an error.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "content/equipment.h"
#include "content/items.h"
#include "content/mercenaries.h"
#include "content/palette.h"
#include "content/talents.h"
#include "support/content/tables.h"

namespace zuvazoved::test {
namespace {

using testing::IsEmpty;

TEST(Items, EveryConsumableDropsAndHasItsOwnLook) {
    EXPECT_EQ(Column(ItemDropTable(), &ItemDrop::Name), AllIds<ItemId>());
    int totalWeight = 0;
    // Starts with the icon that unknown items get, so an item without an icon of its own shows up
    // as a repeat.
    std::vector<std::string> icons = {"🎒"};
    for (const ItemDrop& drop : ItemDropTable()) {
        totalWeight += drop.Weight;
        icons.emplace_back(GetItemIcon(drop.Name.Text()));
    }
    EXPECT_EQ(totalWeight, 126);
    EXPECT_THAT(Repeats(icons), IsEmpty());
}

TEST(Mercenaries, QualitiesStandInOrderAndTheirChancesAddUpInEveryTier) {
    EXPECT_EQ(Column(MercQualityDefs(), &MercQualityDef::id), AllIds<Quality>());
    const std::pair<std::string_view, int> orangeChances[] = {{"early", 0}, {"mid", 3}, {"late", 10}, {"", 0}};
    for (const auto& [tier, orangeChance] : orangeChances) {
        const IdArray<Quality, int>& weights = MercQualityWeightsByTier(tier);
        // Each tier's weights add up to 100 and can be read as percentages. A raised weight has to
        // be taken from another quality of the same tier.
        EXPECT_EQ(std::accumulate(weights.values.begin(), weights.values.end(), 0), 100) << tier;
        EXPECT_EQ(weights["orange"], orangeChance) << tier;
    }
}

TEST(Mercenaries, EveryClassHasSixNamesOfItsOwn) {
    std::vector<std::string> names;
    for (const ClassId classId : MercClassOrder()) {
        const std::span<const std::string_view> pool = GetMercNamePool(classId.Text());
        names.insert(names.end(), pool.begin(), pool.end());
    }
    // Empty entries are dropped first, so they neither count towards the 36 nor appear as repeats
    // of one another.
    std::erase(names, "");
    EXPECT_EQ(names.size(), 36u);
    EXPECT_THAT(Repeats(names), IsEmpty());
}

TEST(Lookups, FindTheRowOfAKnownKey) {
    EXPECT_EQ(GetBagItemDescription("能量药剂"), "恢复50点能量。");
    EXPECT_EQ(GetItemRarityColor("时停沙漏"), (Color{60, 130, 255}));
    EXPECT_EQ(GetMercQualityDef("purple").recruitCostBase, 300);
    EXPECT_EQ(GetMercClassName("vampire"), "吸血鬼");
    // This icon is the bare U+2694, while the weapon slot's icon below adds the variation selector
    // U+FE0F. The two strings differ in bytes and cannot be swapped.
    EXPECT_EQ(GetMercClassIcon("warrior"), "\u2694");
    EXPECT_EQ(GetEquipSlotIcon("weapon"), "\u2694\uFE0F");
    EXPECT_EQ(GetEquipSlotName("ring"), "戒指");
    EXPECT_EQ(GetEquipRarityName("green"), "精良");
    EXPECT_EQ(GetEquipRarityColor("white"), Color::FromRgb(0xC8C8C8));
    EXPECT_EQ(GetRarityHex("超神级"), "#FFD700");
}

TEST(Lookups, FallBackForAnUnknownKey) {
    // The last two keys are near misses, one with a leading space and one with a capital letter:
    // keys are matched exactly, without trimming or case folding.
    for (const std::string_view key : {"", "berserker", " 狂暴药剂", "Orange"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(GetItemIcon(key), "🎒");
        EXPECT_EQ(GetBagItemDescription(key), "战斗道具。");
        EXPECT_EQ(GetItemRarityColor(key), (Color{180, 180, 180}));
        EXPECT_EQ(GetMercQualityDef(key).id, Quality("white"));
        EXPECT_EQ(GetMercClassName(key), "佣兵");
        EXPECT_EQ(GetMercClassIcon(key), "🗡️");
        EXPECT_TRUE(GetMercNamePool(key).empty());
        // An unknown slot name is handed back as it came, unlike the fixed defaults of the other
        // lookups.
        EXPECT_EQ(GetEquipSlotName(key), key);
        EXPECT_EQ(GetEquipSlotIcon(key), "");
        EXPECT_EQ(GetEquipRarityName(key), "白色");
        EXPECT_EQ(GetEquipRarityColor(key), palette::textMain);
        EXPECT_EQ(GetRarityHex(key), "#B4B4B4");
    }
}

}  // namespace
}  // namespace zuvazoved::test
