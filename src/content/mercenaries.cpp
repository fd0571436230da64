/*
 * Supplies the fixed data for mercenaries: quality rows, quality chances by tier, and the name,
 * icon and name pool of each class. Lookups take plain text and answer unknown input with a
 * default instead of failing. The results are references or views into static tables, so they stay
 * valid after the call and callers need no copies.
 */
#include "content/mercenaries.h"

#include <array>

#include "base/collections.h"
#include "content/classes.h"

namespace zuvazoved {
namespace {

// Each set is in the order of Quality and adds up to 100, which must hold because the numbers are
// read as percentages. The early set gives "orange" 0, while "purple" or better rises from 3
// percent to 15 and then 35 across the tiers.
constexpr IdArray<Quality, int> EarlyQualityWeights{{50, 35, 12, 3, 0}};
constexpr IdArray<Quality, int> MidQualityWeights{{25, 35, 25, 12, 3}};
constexpr IdArray<Quality, int> LateQualityWeights{{10, 25, 30, 25, 10}};

struct MercClass {
    ClassId id;
    std::string_view name;
    std::string_view icon;
    // The size is fixed at six. A shorter list would compile and leave empty names at the end of
    // the pool.
    std::array<std::string_view, 6> namePool;
};

// clang-format off

constexpr MercClass MercClasses[] = {
    {.id = "warrior", .name = "战士", .icon = "⚔",
     .namePool = {"盾卫", "铁壁", "磐石", "重铠守", "裂盾者", "战吼者"}},
    {.id = "mage", .name = "法师", .icon = "⌛",
     .namePool = {"时空法师", "奥术师", "星火术士", "元素学者", "霜语者", "秘仪师"}},
    {.id = "ranger", .name = "游侠", .icon = "➹",
     .namePool = {"影刃", "追风者", "幽林猎手", "夜羽", "疾箭手", "穿林者"}},
    {.id = "priest", .name = "牧师", .icon = "✦",
     .namePool = {"圣言使", "净光者", "晨祷师", "暮歌祭司", "庇护者", "灵愈使"}},
    {.id = "assassin", .name = "刺客", .icon = "☠",
     .namePool = {"毒影师", "暗痕", "夜牙", "无声者", "裂喉者", "影袭者"}},
    {.id = "vampire", .name = "吸血鬼", .icon = "◆",
     .namePool = {"赤月子嗣", "绯夜伯爵", "暗血行者", "噬心者", "夜裔执事", "猩红典狱官"}},
};

// clang-format on

const MercClass* FindMercClass(std::string_view classId) {
    return FindBy(MercClasses, &MercClass::id, classId);
}

}  // namespace

// clang-format off

const std::vector<MercQualityDef>& MercQualityDefs() {
    // bonusText spells out the bonus fields by hand, so both have to change together. Bonuses that
    // a row leaves out stay 0, as all of them do for "white".
    static const std::vector<MercQualityDef> qualities = {
        {.id = "white", .displayName = "普通", .color = Color::FromRgb(0xB4B4B4), .outputMul = 0.5f,
         .recruitCostBase = 50, .bonusText = "无额外加成"},
        {.id = "green", .displayName = "精良", .color = Color::FromRgb(0x54D35E), .outputMul = 0.58f,
         .recruitCostBase = 100, .bonusText = "+1DEF +10HP",
         .hpBonus = 10, .defBonus = 1},
        {.id = "blue", .displayName = "稀有", .color = Color::FromRgb(0x599CF0), .outputMul = 0.65f,
         .recruitCostBase = 150, .bonusText = "+2DEF +25HP +1SPD",
         .hpBonus = 25, .defBonus = 2, .spdBonus = 1},
        {.id = "purple", .displayName = "史诗", .color = Color::FromRgb(0xA050FF), .outputMul = 0.75f,
         .recruitCostBase = 300, .bonusText = "+3ATK +3MATK +3DEF +40HP +2SPD",
         .hpBonus = 40, .atkBonus = 3, .matkBonus = 3, .defBonus = 3, .spdBonus = 2},
        {.id = "orange", .displayName = "传说", .color = Color::FromRgb(0xFFA500), .outputMul = 0.85f,
         .recruitCostBase = 500, .bonusText = "+5ATK +5MATK +5DEF +60HP +3SPD +3暴击",
         .hpBonus = 60, .atkBonus = 5, .matkBonus = 5, .defBonus = 5, .spdBonus = 3, .critBonus = 3},
    };
    return qualities;
}

// clang-format on

const MercQualityDef& GetMercQualityDef(std::string_view quality) {
    const MercQualityDef* definition = FindBy(MercQualityDefs(), &MercQualityDef::id, quality);
    // The fallback relies on "white" being the first row.
    return definition ? *definition : MercQualityDefs().front();
}

const IdArray<Quality, int>& MercQualityWeightsByTier(std::string_view tier) {
    if (tier == "late") {
        return LateQualityWeights;
    }
    // "early" is not tested for, so a misspelled tier also ends up with the early weights.
    return tier == "mid" ? MidQualityWeights : EarlyQualityWeights;
}

std::span<const ClassId> MercClassOrder() {
    // The returned span only points at this array. It has to be static, because a local one would
    // be gone when the function returns.
    static constexpr auto AllClasses = ClassId::All();
    return std::span(AllClasses).first(BaseClassCount);
}

std::string_view GetMercClassName(std::string_view classId) {
    const MercClass* mercClass = FindMercClass(classId);
    return mercClass ? mercClass->name : "佣兵";
}

std::string_view GetMercClassIcon(std::string_view classId) {
    const MercClass* mercClass = FindMercClass(classId);
    return mercClass ? mercClass->icon : "🗡️";
}

std::span<const std::string_view> GetMercNamePool(std::string_view classId) {
    const MercClass* mercClass = FindMercClass(classId);
    // The array turns into a span over the table's own names. The span is empty for an unknown
    // class, so a caller must check its size before picking a name.
    return mercClass ? mercClass->namePool : std::span<const std::string_view>();
}

}  // namespace zuvazoved
