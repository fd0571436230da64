/*
 * Holds the fixed data that equipment is built from: base stat lines per slot, stat and mechanic
 * affixes, set labels and display names. The lookup functions return spans and views into constant
 * tables, so the results stay valid for the whole run. A slot without a match falls back to the
 * ring's data, except for sets, where it yields an empty label.
 */
#include "rules/character/equipment_tables.h"

#include "base/collections.h"

namespace zuvazoved {
namespace {

// clang-format off
constexpr EquipStatTemplate WeaponLines[] = {{"atk", "攻击", 5, 10}, {"matk", "法强", 5, 10}};
constexpr EquipStatTemplate HelmetLines[] = {{"hp", "生命", 12, 25}, {"def", "防御", 2, 5}};
constexpr EquipStatTemplate ChestLines[] = {{"hp", "生命", 18, 35}, {"def", "防御", 3, 7}};
constexpr EquipStatTemplate AmuletLines[] = {{"atk", "攻击", 3, 6}, {"matk", "法强", 3, 6}, {"energyRegen", "能量回复", 1, 3}};
constexpr EquipStatTemplate RingLines[] = {{"crit", "暴击", 2, 5}, {"critDmg", "暴伤", 5, 12}, {"spd", "速度", 1, 3}};

// TryAddRandomAffixToEquippedItem draws a row of this table by index, so adding or repeating a row
// changes the odds of the others.
constexpr EquipStatTemplate StatAffixes[] = {
    {"atk", "攻击", 3, 12}, {"matk", "法强", 3, 12}, {"hp", "生命", 15, 55}, {"def", "防御", 3, 9},
    {"crit", "暴击", 3, 7}, {"critDmg", "暴伤", 8, 20}, {"spd", "速度", 2, 5}, {"energyRegen", "能量回复", 1, 3},
};

constexpr EquipMechanicTemplate MechanicAffixes[] = {
    {EquipmentDoubleCastMechanicName, "技能有15%概率免费再次施放"},
    {EquipmentComboStackMechanicName, "普攻命中+1层连击(每层+2%暴击,≤10)"},
    {EquipmentPassiveShieldMechanicName, "受击15%概率获得护盾(基于防御)"},
    {EquipmentLifestealMechanicName, "造成伤害回复8%HP"},
    {EquipmentCritBurstMechanicName, "暴击时额外造成目标最大HP5%伤害"},
    {EquipmentBurnSpreadMechanicName, "灼烧伤害有20%概率扩散到其他敌人"},
    {EquipmentEnergyOnKillMechanicName, "击杀敌人恢复20能量"},
    {EquipmentDodgeCounterMechanicName, "闪避攻击后自动反击(80%攻击伤害)"},
};

struct SetRow {
    ClassId classId;
    // The two rows open to a class share no slot, so the first match is the only one.
    EquipSlot slots[2];
    // The text before the colon repeats a set name constant of the header, so a renamed set must
    // change in both places.
    std::string_view label;
};

/// A class outside the first two rows takes the last two, promoted classes too.
constexpr SetRow SetRows[] = {
    {"warrior", {"helmet", "chest"}, "铁壁套装: 盾击必定眩晕小怪"},
    {"warrior", {"weapon", "ring"}, "狂战士套装: 反击额外触发+吸血10%"},
    {"mage", {"weapon", "amulet"}, "奥术套装: 法力护盾强度+50%"},
    {"mage", {"helmet", "ring"}, "地狱火套装: 灼烧伤害+40%"},
    {{}, {"weapon", "chest"}, "疾风套装: 连射次数+1"},
    {{}, {"amulet", "ring"}, "剧毒套装: 中毒伤害+40%"},
};

/// By rarity from white to orange.
struct NameRow {
    EquipSlot slot;
    std::string_view names[Quality::Count];
};

// The ring must stay last, because PickEquipName falls back to the last row just as
// GetEquipBaseTemplates falls back to the ring's lines.
constexpr NameRow NameRows[] = {
    {"weapon", {"铁剑", "锋刃长剑", "秘银弯刀", "龙牙巨剑", "天罚圣剑"}},
    {"helmet", {"铁盔", "锁甲头盔", "秘银头冠", "龙鳞战盔", "王者之冠"}},
    {"chest", {"皮甲", "锁子甲", "秘银铠甲", "龙鳞铠", "神圣铠甲"}},
    {"amulet", {"石头坠子", "翡翠挂坠", "月光宝石", "龙心坠", "神谕之心"}},
    {"ring", {"铜戒", "银戒", "秘银指环", "龙纹戒", "至尊魔戒"}},
};
// clang-format on

}  // namespace

std::span<const EquipStatTemplate> GetEquipBaseTemplates(EquipSlot slot) {
    if (slot == "weapon") {
        return WeaponLines;
    }
    if (slot == "helmet") {
        return HelmetLines;
    }
    if (slot == "chest") {
        return ChestLines;
    }
    if (slot == "amulet") {
        return AmuletLines;
    }
    return RingLines;
}

std::span<const EquipStatTemplate> GetPrototypeStatAffixes() {
    return StatAffixes;
}

std::span<const EquipMechanicTemplate> GetPrototypeMechanicAffixes() {
    return MechanicAffixes;
}

std::string_view PickPrototypeSet(ClassId classId, EquipSlot slot) {
    // Decided before the search so that a warrior or mage never falls through to the shared rows.
    // A mage's chest thus has no set, although the shared rows list a chest; a warrior's amulet
    // and any other class's helmet have none either.
    const bool ownRows = classId == "warrior" || classId == "mage";
    for (const SetRow& row : SetRows) {
        const bool classMatches = ownRows ? row.classId == classId : !row.classId;
        if (classMatches && (row.slots[0] == slot || row.slots[1] == slot)) {
            return row.label;
        }
    }
    return {};
}

std::string_view PickEquipName(EquipSlot slot, Quality rarity) {
    const NameRow* row = FindBy(NameRows, &NameRow::slot, slot);
    const NameRow& names = row ? *row : NameRows[std::size(NameRows) - 1];
    // A missing rarity takes the white name, so a chest without one is called 皮甲.
    return names.names[rarity ? rarity.Index() : 0];
}

}  // namespace zuvazoved
