/*
 * Defines the hidden talents and looks up talents and rarity colours. Both id and name searches go
 * through one helper that walks four talent lists in a fixed order, and the hex text is derived
 * from the colour lookup, so the two cannot disagree.
 */
#include "content/talents.h"

#include "base/collections.h"

namespace zuvazoved {
namespace {

struct RarityColor {
    TalentRarity rarity;
    Color color;
};

// The first row doubles as the fallback for unknown rarities, so the grey entry has to stay first.
constexpr RarityColor RarityColors[] = {
    {.rarity = "普通", .color = Color::FromRgb(0xB4B4B4)}, {.rarity = "稀有", .color = Color::FromRgb(0x1EC850)},
    {.rarity = "史诗", .color = Color::FromRgb(0xA050FF)}, {.rarity = "传说", .color = Color::FromRgb(0xFFA500)},
    {.rarity = "神级", .color = Color::FromRgb(0xFF3232)}, {.rarity = "超神级", .color = Color::FromRgb(0xFFD700)},
};

// The member pointer chooses which text field is compared, so ids and names share one search. The
// list order decides duplicates: a current talent wins over a retired one with the same name. The
// legacy lists are not searched.
const TalentOption* FindTalent(std::string_view TalentOption::*field, std::string_view value) {
    // Only addresses are listed, so no talents are copied. All four lists are built by the first
    // search, even if the match is in the first.
    for (const auto* talents : {&HiddenTalents(), &NormalTalentPool(), &AdvancedTalents(), &UtilityTalents()}) {
        if (const TalentOption* talent = FindBy(*talents, field, value)) {
            return talent;
        }
    }
    return nullptr;
}

}  // namespace

// clang-format off

const std::vector<TalentOption>& HiddenTalents() {
    // The effect hangs on PassiveId, and no row sets a StatModifier. Numbers in a description are
    // only text and must be changed along with the rule.
    static const std::vector<TalentOption> talents = {
        {.Id = "ht_divine_hand", .Rarity = "超神级", .Name = "天罚之手",
         .Description = "神罚降临于指尖，每次<color=#E6563D>普攻</color>永久增加<color=#54D35E>+1最大生命</color>",
         .Icon = "🖐️", .PassiveId = "divine_hand"},
        {.Id = "ht_arcane_echo", .Rarity = "超神级", .Name = "奥术回响",
         .Description = "魔力在灵魂中回荡不息，"
                        "每次释放<color=#599CF0>攻击技能</color>永久增加<color=#599CF0>+1法术强度</color>",
         .Icon = "🔮", .PassiveId = "arcane_echo"},
        {.Id = "ht_iron_heart", .Rarity = "超神级", .Name = "铁壁之心",
         .Description = "钢铁意志铸就不朽之躯，"
                        "每层战斗开始时获得<color=#599CF0>+当前层数</color>的<color=#599CF0>防御</color>加成",
         .Icon = "🛡️", .PassiveId = "iron_heart"},
        {.Id = "ht_soul_harvest", .Rarity = "超神级", .Name = "灵魂收割",
         .Description = "以灵魂铸就无尽力量，击杀敌人<color=#E6563D>永久攻击+1</color>，"
                        "精英<color=#E6563D>+2</color>，Boss<color=#E6563D>+3</color>",
         .Icon = "👻", .PassiveId = "soul_harvest"},
        {.Id = "ht_gale_breath", .Rarity = "超神级", .Name = "疾风之息",
         .Description = "风之加护赋予极致迅捷，<color=#E6563D>每回合行动两次</color>",
         .Icon = "💨", .PassiveId = "gale_breath"},
    };
    return talents;
}

// clang-format on

const TalentOption* FindTalentById(std::string_view id) {
    return FindTalent(&TalentOption::Id, id);
}

const TalentOption* FindTalentByName(std::string_view name) {
    return FindTalent(&TalentOption::Name, name);
}

Color GetRarityColor(std::string_view rarity) {
    const RarityColor* row = FindBy(RarityColors, &RarityColor::rarity, rarity);
    // An unknown rarity gives a null row and falls back to 0xB4B4B4.
    return (row ? *row : RarityColors[0]).color;
}

std::string GetRarityHex(std::string_view rarity) {
    return GetRarityColor(rarity).ToHex();
}

}  // namespace zuvazoved
