/*
 * Holds the table of promotion skills as plain data: cost, cooldown, targeting and a list of
 * effects for each skill. Nothing is computed here; callers get a read-only reference to one
 * shared list and interpret the text tags, such as "damage" or "dot", themselves. An active
 * skill's card is tied to its definition by name alone, so a renamed row must be renamed on its
 * card as well. The tags, stat keys and buff ids are text or keys that have to be spelled as the
 * rules that read them expect.
 */
#include "content/player_skills.h"

namespace zuvazoved {

// clang-format off

const std::vector<SkillDef>& PromotionSkillSet() {
    // Built on the first call and kept until the program ends. Which fields a row fills depends on
    // its effect type: damage, heal and shield give Coeff and StatKey; buff and debuff give BuffId
    // and Turns; dot gives StatKey, BuffId, Turns and DmgCoeff, not Coeff; stun gives Turns and
    // Chance. Fields left out keep the defaults of their struct. For example, 炼狱烈焰 costs 30, has
    // cooldown 3, hits "all" with 1.2 of matk, then adds a 3-turn "burn" with DmgCoeff 0.35.
    // Designated initializers must follow the declaration order of the members, so a new field
    // cannot be put just anywhere in a row.
    static const std::vector<SkillDef> skills = {
        {.Name = "嗜血斩", .Cost = 20, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.5f, .StatKey = "atk"},
                     {.Type = "heal", .Coeff = 0.375f, .StatKey = "atk"}}},
        {.Name = "狂暴", .Cost = 25, .Cooldown = 4, .Targets = "self",
         .Effects = {{.Type = "buff", .BuffId = "strengthen", .Turns = 3}}},
        {.Name = "神圣打击", .Cost = 22, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.1f, .StatKey = "atk"},
                     {.Type = "heal", .Coeff = 0.3f, .StatKey = "matk"}}},
        {.Name = "圣光庇护", .Cost = 30, .Cooldown = 4, .Targets = "self",
         .Effects = {{.Type = "shield", .Coeff = 0.5f, .StatKey = "def"},
                     {.Type = "buff", .BuffId = "fortify", .Turns = 2}}},
        {.Name = "奥术弹幕", .Cost = 28, .Cooldown = 3, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 0.55f, .StatKey = "matk", .Hits = 4}}},
        {.Name = "炼狱烈焰", .Cost = 30, .Cooldown = 3, .Targets = "all",
         .Effects = {{.Type = "damage", .Coeff = 1.2f, .StatKey = "matk"},
                     {.Type = "dot", .StatKey = "matk", .BuffId = "burn", .Turns = 3, .DmgCoeff = 0.35f}}},
        {.Name = "时间锁定", .Cost = 28, .Cooldown = 4, .Targets = "single",
         .Effects = {{.Type = "stun", .Turns = 2, .Chance = 1},
                     {.Type = "debuff", .BuffId = "slow", .Turns = 2}}},
        {.Name = "时光回溯", .Cost = 25, .Cooldown = 5, .Targets = "self",
         .Effects = {{.Type = "heal", .Coeff = 0.3f, .StatKey = "hp"}}},
        {.Name = "背刺", .Cost = 25, .Cooldown = 3, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 2, .StatKey = "atk"}}},
        {.Name = "消失", .Cost = 20, .Cooldown = 4, .Targets = "self",
         .Effects = {{.Type = "buff", .BuffId = "evasion", .Turns = 2}}},
        {.Name = "野性撕咬", .Cost = 22, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1, .StatKey = "atk"},
                     {.Type = "dot", .StatKey = "atk", .BuffId = "poison", .Turns = 3, .DmgCoeff = 0.25f},
                     {.Type = "debuff", .BuffId = "hunted", .Turns = 2}}},
        {.Name = "自然祝福", .Cost = 25, .Cooldown = 4, .Targets = "self",
         .Effects = {{.Type = "heal", .Coeff = 0.4f, .StatKey = "atk"},
                     {.Type = "buff", .BuffId = "regen", .Turns = 3}}},
        {.Name = "强效治疗", .Cost = 28, .Cooldown = 2, .Targets = "self",
         .Effects = {{.Type = "heal", .Coeff = 1.8f, .StatKey = "matk"},
                     {.Type = "shield", .Coeff = 0.4f, .StatKey = "matk"}}},
        {.Name = "圣域", .Cost = 30, .Cooldown = 5, .Targets = "self",
         .Effects = {{.Type = "buff", .BuffId = "fortify", .Turns = 3},
                     {.Type = "buff", .BuffId = "regen", .Turns = 3}}},
        {.Name = "审判", .Cost = 22, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.5f, .StatKey = "matk"}}},
        {.Name = "神圣之火", .Cost = 28, .Cooldown = 3, .Targets = "all",
         .Effects = {{.Type = "damage", .Coeff = 0.9f, .StatKey = "matk"},
                     {.Type = "dot", .StatKey = "matk", .BuffId = "burn", .Turns = 2, .DmgCoeff = 0.3f}}},
        {.Name = "幻影突袭", .Cost = 28, .Cooldown = 3, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 2.2f, .StatKey = "atk"}}},
        {.Name = "刃风暴", .Cost = 30, .Cooldown = 4, .Targets = "all",
         .Effects = {{.Type = "damage", .Coeff = 0.6f, .StatKey = "atk", .Hits = 3},
                     {.Type = "buff", .BuffId = "evasion", .Turns = 1}}},
        {.Name = "瘟疫扩散", .Cost = 28, .Cooldown = 3, .Targets = "all",
         .Effects = {{.Type = "dot", .StatKey = "atk", .BuffId = "poison", .Turns = 3, .DmgCoeff = 0.4f}}},
        {.Name = "毒爆", .Cost = 25, .Cooldown = 3, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 0.8f, .StatKey = "atk"}}},
        {.Name = "血宴斩", .Cost = 24, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.65f, .StatKey = "atk"},
                     {.Type = "heal", .Coeff = 0.55f, .StatKey = "atk"}}},
        {.Name = "猩红王令", .Cost = 28, .Cooldown = 4, .Targets = "self",
         .Effects = {{.Type = "buff", .BuffId = "strengthen", .Turns = 3},
                     {.Type = "buff", .BuffId = "fortify", .Turns = 3}}},
        {.Name = "血咒蔓延", .Cost = 30, .Cooldown = 3, .Targets = "all",
         .Effects = {{.Type = "dot", .StatKey = "matk", .BuffId = "poison", .Turns = 3, .DmgCoeff = 0.35f},
                     {.Type = "heal", .Coeff = 0.35f, .StatKey = "matk"}}},
        {.Name = "夜幕降临", .Cost = 28, .Cooldown = 4, .Targets = "all",
         .Effects = {{.Type = "damage", .Coeff = 1.05f, .StatKey = "matk"},
                     {.Type = "debuff", .BuffId = "slow", .Turns = 2}}},
    };
    // The reference avoids copying the 24 rows on each call. Since the list is const and never
    // grows after it is built, pointers to its elements stay valid between calls for as long as
    // the program runs normally.
    return skills;
}

// clang-format on

}  // namespace zuvazoved
