/*
 * Holds the permanent growth tree and two lists of main-city rows that refer to it by id. Each
 * list is built on its first call and then shared by constant reference, so entries keep their
 * addresses. The row lists repeat step values and level caps as literals instead of reading them
 * from the tree, so a change to an item has to be made in each list that names it.
 */
#include "content/growth.h"

#include "base/collections.h"

namespace zuvazoved {

// clang-format off

const std::vector<GrowthEntry>& GrowthTree() {
    // By the header's formula, level 3 of "g_hp" costs 2 × 3 × 4 / 2 = 12 points.
    static const std::vector<GrowthEntry> tree = {
        {.Id = "g_hp", .Name = "生命强化", .Description = "每级额外+10 HP成长", .BaseCost = 2, .MaxLevel = 20},
        {.Id = "g_atk", .Name = "力量强化", .Description = "每级额外+3 攻击成长", .BaseCost = 2, .MaxLevel = 20},
        {.Id = "g_matk", .Name = "智力强化", .Description = "每级额外+3 法强成长", .BaseCost = 2, .MaxLevel = 20},
        {.Id = "g_def", .Name = "防御强化", .Description = "每级额外+1 防御成长", .BaseCost = 2, .MaxLevel = 20},
        {.Id = "g_spd", .Name = "敏捷强化", .Description = "每级额外+1 速度成长", .BaseCost = 2, .MaxLevel = 20},
        {.Id = "g_mythic_w", .Name = "稀有天赋概率", .Description = "提升稀有天赋出现概率", .BaseCost = 5,
         .MaxLevel = 20},
        {.Id = "g_pity", .Name = "保底加速", .Description = "每级减少1次保底所需轮数（初始15轮未出神级则保底）",
         .BaseCost = 25, .MaxLevel = 5},
        {.Id = "g_enhance", .Name = "强化上限", .Description = "装备强化上限+1（初始5级）", .BaseCost = 3,
         .MaxLevel = 10},
        {.Id = "g_init_sp", .Name = "技能天赋", .Description = "每级初始技能点+1", .BaseCost = 10, .MaxLevel = 10},
    };
    return tree;
}

const std::vector<PermanentGrowthPreviewEntry>& PermanentGrowthPreviewEntries() {
    // Only the five plain stat bonuses have a row. ValuePerLevel must agree with the tree's
    // description: at 10 per level, level 4 of "g_hp" stands for +40.
    static const std::vector<PermanentGrowthPreviewEntry> entries = {
        {.GrowthId = "g_hp", .RowName = "GrowthHp", .Label = "生命", .ValuePerLevel = 10},
        {.GrowthId = "g_atk", .RowName = "GrowthAtk", .Label = "攻击", .ValuePerLevel = 3},
        {.GrowthId = "g_matk", .RowName = "GrowthMatk", .Label = "魔攻", .ValuePerLevel = 3},
        {.GrowthId = "g_def", .RowName = "GrowthDef", .Label = "防御", .ValuePerLevel = 1},
        {.GrowthId = "g_spd", .RowName = "GrowthSpd", .Label = "速度", .ValuePerLevel = 1},
    };
    return entries;
}

const std::vector<GrowthLevelPreviewEntry>& GrowthLevelPreviewEntries() {
    // "g_pity" and "g_enhance" have no row here. MaxLevel must equal the cap in the tree, such as
    // 10 for "g_init_sp".
    static const std::vector<GrowthLevelPreviewEntry> entries = {
        {.GrowthId = "g_hp", .RowName = "GrowthLevelHp", .Label = "生命强化", .MaxLevel = 20},
        {.GrowthId = "g_atk", .RowName = "GrowthLevelAtk", .Label = "力量强化", .MaxLevel = 20},
        {.GrowthId = "g_matk", .RowName = "GrowthLevelMatk", .Label = "智力强化", .MaxLevel = 20},
        {.GrowthId = "g_def", .RowName = "GrowthLevelDef", .Label = "防御强化", .MaxLevel = 20},
        {.GrowthId = "g_spd", .RowName = "GrowthLevelSpd", .Label = "敏捷强化", .MaxLevel = 20},
        {.GrowthId = "g_mythic_w", .RowName = "GrowthLevelMythic", .Label = "稀有天赋概率", .MaxLevel = 20},
        {.GrowthId = "g_init_sp", .RowName = "GrowthLevelInitSp", .Label = "技能天赋", .MaxLevel = 10},
    };
    return entries;
}

// clang-format on

const GrowthEntry* FindGrowthEntry(std::string_view id) {
    // The pointer leads into the static tree, so it stays valid after the call.
    return FindBy(GrowthTree(), &GrowthEntry::Id, id);
}

}  // namespace zuvazoved
