/*
 * Keeps every consumable's icon, description, colour and drop weight in one constant table. The
 * three lookups by name go through GetConsumable, which falls back to a general entry, so they
 * return something usable for any text. ItemDropTable copies names and weights from the same rows,
 * so a new consumable needs only one row here besides its ItemId.
 */
#include "content/items.h"

#include "base/collections.h"

namespace zuvazoved {
namespace {

struct Consumable {
    ItemId name{};
    std::string_view icon{};
    std::string_view description{};
    Color color{};
    // The weights need not add up to 100. They now add up to 126, so 30 is about 24 percent of the
    // total and 5 about 4 percent.
    int dropWeight = 0;
};

constexpr Color Grey{180, 180, 180};
constexpr Color Green{30, 200, 80};
constexpr Color Blue{60, 130, 255};

// clang-format off

constexpr Consumable Consumables[] = {
    {.name = "恢复药水", .icon = "🧪", .description = "恢复40%最大生命值。", .color = Grey, .dropWeight = 30},
    {.name = "能量药剂", .icon = "⚡", .description = "恢复50点能量。", .color = Grey, .dropWeight = 25},
    {.name = "护盾卷轴", .icon = "📜", .description = "获得30%最大生命值的护盾。", .color = Green, .dropWeight = 18},
    {.name = "爆裂弹", .icon = "💣", .description = "对全体敌人造成其30%最大生命值的伤害，对Boss伤害减半。",
     .color = Green, .dropWeight = 15},
    {.name = "净化药水", .icon = "✨", .description = "移除自身所有减益效果。", .color = Green, .dropWeight = 15},
    {.name = "狂暴药剂", .icon = "🔥", .description = "3回合内伤害+30%。", .color = Blue, .dropWeight = 10},
    {.name = "群疗卷轴", .icon = "💚", .description = "全体友方恢复 20% 生命。", .color = Blue, .dropWeight = 8},
    {.name = "时停沙漏", .icon = "⏳", .description = "令全体敌人眩晕1回合。", .color = Blue, .dropWeight = 5},
};

// clang-format on

constexpr Consumable UnknownItem = {.icon = "🎒", .description = "战斗道具。", .color = Grey};

const Consumable& GetConsumable(std::string_view itemName) {
    const Consumable* item = FindBy(Consumables, &Consumable::name, itemName);
    // Both branches name constant objects that live as long as the program, so the result refers
    // to one of them and not to a temporary copy.
    return item ? *item : UnknownItem;
}

}  // namespace

const std::vector<ItemDrop>& ItemDropTable() {
    static const std::vector<ItemDrop> table = [] {
        std::vector<ItemDrop> drops;
        // Walking the rows in order is what keeps the drop table in the order of ItemId.
        for (const Consumable& item : Consumables) {
            drops.push_back({.Name = item.name, .Weight = item.dropWeight});
        }
        return drops;
    }();
    return table;
}

std::string_view GetItemIcon(std::string_view itemName) {
    return GetConsumable(itemName).icon;
}

std::string_view GetBagItemDescription(std::string_view itemName) {
    return GetConsumable(itemName).description;
}

Color GetItemRarityColor(std::string_view itemName) {
    return GetConsumable(itemName).color;
}

}  // namespace zuvazoved
