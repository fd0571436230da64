/*
 * Keeps talents that only old saves refer to, in two ways. The advanced and utility lists are
 * written out by hand, while the legacy lists are derived on first use from the current hidden and
 * normal talents. Both ways give "rarity:name" ids and leave passive, class and stat fields at
 * their defaults.
 */
#include <deque>

#include "base/collections.h"
#include "content/talents.h"

namespace zuvazoved {
namespace {

// Picks the icon by the rarity's index. A rarity with no entry among the five icons keeps the
// talent's own icon.
std::string_view GetLegacyIcon(const TalentOption& talent) {
    static constexpr std::string_view NormalIconsByRarity[] = {"⚪", "●", "◆", "⏳", "★"};
    const int rarity = talent.Rarity.Index();
    return IsValidIndex(NormalIconsByRarity, rarity) ? NormalIconsByRarity[rarity] : talent.Icon;
}

// Owns the generated ids together with the talents that view them. A copy of this struct would
// still view the ids of the source, so it should stay in place, as the two statics below do.
struct LegacyTalents {
    explicit LegacyTalents(const std::vector<TalentOption>& current) {
        for (const TalentOption& talent : current) {
            // The id string is stored first and the talent then views it. Rarity 稀有 and name 先手护盾
            // would give "稀有:先手护盾".
            talents.push_back({.Id = ids.emplace_back(fmt::format("{}:{}", talent.Rarity, talent.Name)),
                               .Rarity = talent.Rarity,
                               .Name = talent.Name,
                               .Description = talent.Description,
                               .Icon = GetLegacyIcon(talent)});
        }
    }

    std::deque<std::string> ids;  ///< The talents view these, and a deque never moves them.
    std::vector<TalentOption> talents;
};

}  // namespace

// clang-format off

const std::vector<TalentOption>& AdvancedTalents() {
    // These ids are literals, so they need no separate storage. They must keep matching what old
    // saves hold.
    static const std::vector<TalentOption> talents = {
        {.Id = "神级:猎手之眼", .Rarity = "神级", .Name = "猎手之眼",
         .Description = "暴击率 <color=#E6563D>+10%</color>，每次暴击攻击力 <color=#E6563D>+5%</color>（本场战斗累计）",
         .Icon = "🏹"},
        {.Id = "神级:全军出击", .Rarity = "神级", .Name = "全军出击",
         .Description = "佣兵技能冷却 <color=#E6563D>-1</color>，佣兵攻击和法强 <color=#E6563D>+25%</color>，"
                        "开局全队获得 <color=#599CF0>护盾</color>",
         .Icon = "⚔️"},
        {.Id = "传说:时间扭曲", .Rarity = "传说", .Name = "时间扭曲",
         .Description = "前 <color=#E6563D>3 回合</color> 伤害 <color=#E6563D>+15%</color>，"
                        "全属性 <color=#D8A540>+5</color>",
         .Icon = "⏳"},
    };
    return talents;
}

const std::vector<TalentOption>& UtilityTalents() {
    static const std::vector<TalentOption> talents = {
        {.Id = "史诗:多段狂热", .Rarity = "史诗", .Name = "多段狂热",
         .Description = "攻击 <color=#E6563D>12%</color> 概率追击造成 <color=#E6563D>50%</color> 伤害，"
                        "每回合至多 <color=#D8A540>2 次</color>",
         .Icon = "⚡"},
        {.Id = "稀有:天资聪颖", .Rarity = "稀有", .Name = "天资聪颖",
         .Description = "升级时额外获得 <color=#599CF0>1 技能点</color>",
         .Icon = "📘"},
        {.Id = "稀有:先手护盾", .Rarity = "稀有", .Name = "先手护盾",
         .Description = "战斗开始时获得 <color=#599CF0>10% 最大生命</color> 的护盾",
         .Icon = "🛡️"},
    };
    return talents;
}

// clang-format on

const std::vector<TalentOption>& LegacyHiddenTalents() {
    // The talents are rebuilt from the current list once, on the first call; later calls share the
    // result.
    static const LegacyTalents legacy(HiddenTalents());
    return legacy.talents;
}

const std::vector<TalentOption>& LegacyNormalTalentPool() {
    static const LegacyTalents legacy(NormalTalentPool());
    return legacy.talents;
}

}  // namespace zuvazoved
