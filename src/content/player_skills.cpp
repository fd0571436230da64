/*
 * Defines the starting skills of four archetypes as data: what a skill costs, how long it cools
 * down, whom it targets and which effects it runs. Each accessor fills a function-local static
 * vector on its first call and returns the same vector from then on. A skill is a list of small
 * effects, so one entry can deal damage and then apply a debuff without code of its own. Fields
 * left out of an effect take the defaults of SkillEffect, such as one hit, one stack and the atk
 * stat.
 */
#include "content/player_skills.h"

namespace zuvazoved {

// clang-format off

const std::vector<SkillDef>& WarriorSkillSet() {
    // The first entry of each set costs nothing, has no cooldown and grants 10 energy, so it stays
    // usable at zero energy; two uses grant the 20 that the second skill here costs. It must stay
    // at the front, because the header promises the basic skill first. Shields in this set scale
    // with def: at 20 def, a Coeff of 0.6 gives 12 and a Coeff of 1.5 gives 30.
    static const std::vector<SkillDef> skills = {
        {.Name = "斩击", .Cost = 0, .Cooldown = 0, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1, .StatKey = "atk"},
                     {.Type = "energy", .Amount = 10}}},
        {.Name = "盾击", .Cost = 20, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.2f, .StatKey = "atk"},
                     {.Type = "stun", .Turns = 1, .Chance = 0.3f}}},
        {.Name = "嘲讽", .Cost = 20, .Cooldown = 3, .Targets = "self",
         .Effects = {{.Type = "shield", .Coeff = 0.6f, .StatKey = "def"},
                     {.Type = "buff", .BuffId = "taunt", .Turns = 2}}},
        {.Name = "反击姿态", .Cost = 25, .Cooldown = 3, .Targets = "self",
         .Effects = {{.Type = "buff", .BuffId = "counter_stance", .Turns = 2, .Stacks = 3}}},
        {.Name = "破甲打击", .Cost = 20, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.3f, .StatKey = "atk"},
                     {.Type = "debuff", .BuffId = "armor_break", .Turns = 3}}},
        {.Name = "战吼", .Cost = 25, .Cooldown = 4, .Targets = "self",
         .Effects = {{.Type = "buff", .BuffId = "strengthen", .Turns = 3},
                     {.Type = "buff", .BuffId = "fortify", .Turns = 3}}},
        {.Name = "不屈壁垒", .Cost = 45, .Cooldown = 6, .Targets = "self",
         .Effects = {{.Type = "shield", .Coeff = 1.5f, .StatKey = "def"},
                     {.Type = "buff", .BuffId = "cc_immune", .Turns = 1}}},
    };
    return skills;
}

const std::vector<SkillDef>& MageSkillSet() {
    // Each scaling effect has to name matk explicitly, including the burn, because an omitted
    // StatKey falls back to atk. Hits repeats the damage, so three hits at 0.6 add up to 1.8 times
    // matk before any other modifier. The burn takes its strength from DmgCoeff, not Coeff.
    static const std::vector<SkillDef> skills = {
        {.Name = "奥术弹", .Cost = 0, .Cooldown = 0, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 0.8f, .StatKey = "matk"},
                     {.Type = "energy", .Amount = 10}}},
        {.Name = "火球术", .Cost = 22, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.6f, .StatKey = "matk"},
                     {.Type = "dot", .StatKey = "matk", .BuffId = "burn", .Turns = 2, .DmgCoeff = 0.3f}}},
        {.Name = "冰霜新星", .Cost = 28, .Cooldown = 3, .Targets = "all",
         .Effects = {{.Type = "damage", .Coeff = 1, .StatKey = "matk"},
                     {.Type = "debuff", .BuffId = "slow", .Turns = 2}}},
        {.Name = "闪电链", .Cost = 25, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 0.6f, .StatKey = "matk", .Hits = 3}}},
        {.Name = "法力护盾", .Cost = 25, .Cooldown = 3, .Targets = "self",
         .Effects = {{.Type = "shield", .Coeff = 1, .StatKey = "matk"}}},
        {.Name = "元素共鸣", .Cost = 15, .Cooldown = 3, .Targets = "self",
         .Effects = {{.Type = "buff", .BuffId = "elemental_resonance", .Turns = 2}}},
        {.Name = "陨星", .Cost = 50, .Cooldown = 6, .Targets = "all",
         .Effects = {{.Type = "damage", .Coeff = 2.5f, .StatKey = "matk"}}},
    };
    return skills;
}

const std::vector<SkillDef>& RangerSkillSet() {
    // Buff ids are shared between sets, with strength and length chosen per skill: armor_break
    // lasts 3 turns both here and in the warrior set, but this one applies 2 stacks where the
    // warrior's takes the default of 1. The last skill hits three times at 0.7, which is 2.1 times
    // atk on each enemy before other modifiers.
    static const std::vector<SkillDef> skills = {
        {.Name = "射击", .Cost = 0, .Cooldown = 0, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1, .StatKey = "atk"},
                     {.Type = "energy", .Amount = 10}}},
        {.Name = "连射", .Cost = 22, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 0.5f, .StatKey = "atk", .Hits = 3}}},
        {.Name = "毒箭", .Cost = 18, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 0.8f, .StatKey = "atk"},
                     {.Type = "dot", .StatKey = "atk", .BuffId = "poison", .Turns = 3, .DmgCoeff = 0.25f}}},
        {.Name = "穿甲箭", .Cost = 22, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.2f, .StatKey = "atk"},
                     {.Type = "debuff", .BuffId = "armor_break", .Turns = 3, .Stacks = 2}}},
        {.Name = "翻滚", .Cost = 15, .Cooldown = 3, .Targets = "self",
         .Effects = {{.Type = "buff", .BuffId = "evasion", .Turns = 2},
                     {.Type = "buff", .BuffId = "fortify", .Turns = 1}}},
        {.Name = "猎杀标记", .Cost = 18, .Cooldown = 3, .Targets = "single",
         .Effects = {{.Type = "debuff", .BuffId = "hunted", .Turns = 3}}},
        {.Name = "风暴箭雨", .Cost = 48, .Cooldown = 6, .Targets = "all",
         .Effects = {{.Type = "damage", .Coeff = 0.7f, .StatKey = "atk", .Hits = 3}}},
    };
    return skills;
}

const std::vector<SkillDef>& PriestSkillSet() {
    // Helpful skills aim at "party_single" or "party", while "single" is kept for the damaging
    // ones. BonusMul applies on top of Coeff: at 20 matk the 1.4 strike deals 28, or 42 against an
    // undead target, before other modifiers. For a dispel, Amount counts the debuffs to remove, so
    // 1 lifts a single one and 99 is a ceiling high enough to act as "all" in practice.
    static const std::vector<SkillDef> skills = {
        {.Name = "圣光弹", .Cost = 0, .Cooldown = 0, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 0.7f, .StatKey = "matk"},
                     {.Type = "energy", .Amount = 10}}},
        {.Name = "治疗术", .Cost = 22, .Cooldown = 1, .Targets = "party_single",
         .Effects = {{.Type = "heal", .Coeff = 1.2f, .StatKey = "matk"}}},
        {.Name = "群体祷言", .Cost = 30, .Cooldown = 3, .Targets = "party",
         .Effects = {{.Type = "heal", .Coeff = 0.5f, .StatKey = "matk"},
                     {.Type = "shield", .Coeff = 0.3f, .StatKey = "matk"}}},
        {.Name = "驱散", .Cost = 15, .Cooldown = 2, .Targets = "party_single",
         .Effects = {{.Type = "dispel", .Amount = 1}}},
        {.Name = "神圣惩击", .Cost = 22, .Cooldown = 2, .Targets = "single",
         .Effects = {{.Type = "damage", .Coeff = 1.4f, .StatKey = "matk", .BonusTag = "undead", .BonusMul = 1.5f}}},
        {.Name = "祝福", .Cost = 22, .Cooldown = 4, .Targets = "party_single",
         .Effects = {{.Type = "buff", .BuffId = "haste", .Turns = 3},
                     {.Type = "buff", .BuffId = "versatile", .Turns = 3}}},
        {.Name = "神迹", .Cost = 50, .Cooldown = 7, .Targets = "party",
         .Effects = {{.Type = "heal", .Coeff = 1.5f, .StatKey = "matk"},
                     {.Type = "dispel", .Amount = 99},
                     {.Type = "buff", .BuffId = "fortify", .Turns = 2}}},
    };
    return skills;
}

// clang-format on

}  // namespace zuvazoved
