/*
 * Supplies the active skill cards of four classes as fixed tables of display text. Multipliers,
 * costs and cooldowns are written inside strings, so nothing in these tables ties them to the
 * numbers that a fight uses, and a change of balance has to be made in the wording too. The four
 * functions work alike and share no state: each builds its own list on the first call and hands
 * out the same list from then on. The lists also share one layout, a free basic skill first and
 * the others in the order in which they open up.
 */
#include "content/skill_trees.h"

namespace zuvazoved {

// clang-format off

const std::vector<SkillEntry>& WarriorActiveSkills() {
    // Each class has seven cards on the same steps: the basic skill, one learned for 1 SP, then
    // levels 3, 5, 7, 9 and 12. Only the basic skill sets `Unlocked`; the others leave it to the
    // default of `SkillEntry`. The named fields must keep the order in which `SkillEntry` declares
    // them, or the table does not compile.
    static const std::vector<SkillEntry> cards = {
        {.Name = "斩击", .Unlocked = true,
         .Description = "造成 <color=#E6563D>1.0 倍攻击</color> 伤害，恢复 <color=#599CF0>10 能量</color>",
         .CostText = "消耗:0", .CooldownText = "冷却:0回合", .UpgradeText = "固定基础技能"},
        {.Name = "盾击",
         .Description = "造成 <color=#E6563D>1.2 倍攻击</color> 伤害，"
                        "并有 <color=#E6563D>30%</color> 的概率使目标<color=#AD6FF6>眩晕</color>",
         .CostText = "消耗:20", .CooldownText = "冷却:2回合", .UpgradeText = "学习消耗:1SP"},
        {.Name = "嘲讽",
         .Description = "获得 <color=#599CF0>0.6 倍防御</color> 的护盾，并<color=#AD6FF6>嘲讽</color><color=#AD6FF6>全体敌人</color>",
         .CostText = "消耗:20", .CooldownText = "冷却:3回合", .UpgradeText = "Lv.3 解锁"},
        {.Name = "反击姿态",
         .Description = "进入反击姿态 <color=#AD6FF6>2 回合</color>，受到攻击时<color=#E6563D>反击</color>",
         .CostText = "消耗:25", .CooldownText = "冷却:3回合", .UpgradeText = "Lv.5 解锁"},
        {.Name = "破甲打击",
         .Description = "造成 <color=#E6563D>1.3 倍攻击</color> 伤害，并附加<color=#AD6FF6>破甲</color>",
         .CostText = "消耗:20", .CooldownText = "冷却:2回合", .UpgradeText = "Lv.7 解锁"},
        {.Name = "战吼",
         .Description = "自身攻击 <color=#E6563D>+20%</color>，受到的伤害 <color=#599CF0>-15%</color>，"
                        "持续 <color=#AD6FF6>3 回合</color>",
         .CostText = "消耗:25", .CooldownText = "冷却:4回合", .UpgradeText = "Lv.9 解锁"},
        {.Name = "不屈壁垒",
         .Description = "获得 <color=#599CF0>1.5 倍防御</color> 的护盾，并<color=#AD6FF6>免疫控制</color>",
         .CostText = "消耗:45", .CooldownText = "冷却:6回合", .UpgradeText = "Lv.12 解锁"},
    };
    // The list is a function-local static, so the reference stays good until the program shuts
    // down, and C++ makes the first call safe when several threads race for it. A caller that
    // wants to change a card has to copy the list.
    return cards;
}

const std::vector<SkillEntry>& MageActiveSkills() {
    // Colours carry meaning across the tables: #E6563D marks damage, #599CF0 energy, shields and
    // protection, #AD6FF6 effects, targets and counts. Keep to them in new cards, and close each
    // tag within its own description. By the wording, the +40% of "元素共鸣" lifts "火球术" from 1.6 to
    // 2.24 times.
    static const std::vector<SkillEntry> cards = {
        {.Name = "奥术弹", .Unlocked = true,
         .Description = "造成 <color=#E6563D>0.8 倍法强</color> 伤害，恢复 <color=#599CF0>10 能量</color>",
         .CostText = "消耗:0", .CooldownText = "冷却:0回合", .UpgradeText = "固定基础技能"},
        {.Name = "火球术",
         .Description = "造成 <color=#E6563D>1.6 倍法强</color> 伤害，并附加<color=#AD6FF6>灼烧</color>",
         .CostText = "消耗:22", .CooldownText = "冷却:2回合", .UpgradeText = "学习消耗:1SP"},
        {.Name = "冰霜新星",
         .Description = "对<color=#AD6FF6>全体敌人</color>造成 <color=#E6563D>1.0 倍法强</color> 伤害，"
                        "并附加<color=#AD6FF6>减速</color>",
         .CostText = "消耗:28", .CooldownText = "冷却:3回合", .UpgradeText = "Lv.3 解锁"},
        {.Name = "闪电链",
         .Description = "电击单个目标 <color=#AD6FF6>3 次</color>，每次造成 <color=#E6563D>0.6 倍法强</color> 伤害",
         .CostText = "消耗:25", .CooldownText = "冷却:2回合", .UpgradeText = "Lv.5 解锁"},
        {.Name = "法力护盾",
         .Description = "获得 <color=#599CF0>1.0 倍法强</color> 的护盾",
         .CostText = "消耗:25", .CooldownText = "冷却:3回合", .UpgradeText = "Lv.7 解锁"},
        {.Name = "元素共鸣",
         .Description = "下一个技能的伤害 <color=#E6563D>+40%</color>，施放后效果消失",
         .CostText = "消耗:15", .CooldownText = "冷却:3回合", .UpgradeText = "Lv.9 解锁"},
        {.Name = "陨星",
         .Description = "对<color=#AD6FF6>全体敌人</color>造成 <color=#E6563D>2.5 倍法强</color> 伤害",
         .CostText = "消耗:50", .CooldownText = "冷却:6回合", .UpgradeText = "Lv.12 解锁"},
    };
    return cards;
}

const std::vector<SkillEntry>& RangerActiveSkills() {
    // Cards with several hits state the multiplier of one hit: "连射" strikes 3 times at 0.5, which
    // is 1.5 times attack in all for 22 energy. "射击" restores 10 energy, so by the card texts
    // alone three uses pay for one "连射".
    static const std::vector<SkillEntry> cards = {
        {.Name = "射击", .Unlocked = true,
         .Description = "造成 <color=#E6563D>1.0 倍攻击</color> 伤害，恢复 <color=#599CF0>10 能量</color>",
         .CostText = "消耗:0", .CooldownText = "冷却:0回合", .UpgradeText = "固定基础技能"},
        {.Name = "连射",
         .Description = "快速射击 <color=#AD6FF6>3 次</color>，每次造成 <color=#E6563D>0.5 倍攻击</color> 伤害",
         .CostText = "消耗:22", .CooldownText = "冷却:2回合", .UpgradeText = "学习消耗:1SP"},
        {.Name = "毒箭",
         .Description = "造成 <color=#E6563D>0.8 倍攻击</color> 伤害，"
                        "并使目标<color=#AD6FF6>中毒</color>，持续 <color=#AD6FF6>3 回合</color>",
         .CostText = "消耗:18", .CooldownText = "冷却:2回合", .UpgradeText = "Lv.3 解锁"},
        {.Name = "穿甲箭",
         .Description = "造成 <color=#E6563D>1.2 倍攻击</color> 伤害，附加 <color=#AD6FF6>2 层破甲</color>",
         .CostText = "消耗:22", .CooldownText = "冷却:2回合", .UpgradeText = "Lv.5 解锁"},
        {.Name = "翻滚",
         .Description = "翻滚脱离险境，获得<color=#AD6FF6>闪避</color>与<color=#AD6FF6>坚韧</color>",
         .CostText = "消耗:15", .CooldownText = "冷却:3回合", .UpgradeText = "Lv.7 解锁"},
        {.Name = "猎杀标记",
         .Description = "<color=#AD6FF6>标记</color>目标 <color=#AD6FF6>3 回合</color>，使其受到的<color=#E6563D>所有伤害提高</color>",
         .CostText = "消耗:18", .CooldownText = "冷却:3回合", .UpgradeText = "Lv.9 解锁"},
        {.Name = "风暴箭雨",
         .Description = "向<color=#AD6FF6>全体敌人</color>降下箭雨，造成 <color=#AD6FF6>3 段</color> 伤害",
         .CostText = "消耗:48", .CooldownText = "冷却:6回合", .UpgradeText = "Lv.12 解锁"},
    };
    return cards;
}

const std::vector<SkillEntry>& PriestActiveSkills() {
    // The healing cards bring in a fourth colour, #54D35E, for restored health. Adjacent string
    // literals join with nothing between them, so punctuation or a space at a break has to stand
    // inside one of the two pieces.
    static const std::vector<SkillEntry> cards = {
        {.Name = "圣光弹", .Unlocked = true,
         .Description = "造成 <color=#E6563D>0.7 倍法强</color> 伤害，恢复 <color=#599CF0>10 能量</color>",
         .CostText = "消耗:0", .CooldownText = "冷却:0回合", .UpgradeText = "固定基础技能"},
        {.Name = "治疗术",
         .Description = "治疗生命比例最低的单个友方，回复 <color=#54D35E>1.2 倍法强</color> 生命值。",
         .CostText = "消耗:22", .CooldownText = "冷却:1回合", .UpgradeText = "学习消耗:1SP"},
        {.Name = "群体祷言",
         .Description = "全队恢复 <color=#54D35E>0.5 倍法强</color> 生命值，"
                        "并各获得 <color=#599CF0>0.3 倍法强</color> 的护盾",
         .CostText = "消耗:30", .CooldownText = "冷却:3回合", .UpgradeText = "Lv.3 解锁"},
        {.Name = "驱散",
         .Description = "为生命比例最低的友方移除 <color=#AD6FF6>1 个减益效果</color>",
         .CostText = "消耗:15", .CooldownText = "冷却:2回合", .UpgradeText = "Lv.5 解锁"},
        {.Name = "神圣惩击",
         .Description = "造成 <color=#E6563D>1.4 倍法强</color> 伤害，"
                        "对<color=#AD6FF6>亡灵</color>的伤害提高到 <color=#E6563D>1.5 倍</color>",
         .CostText = "消耗:22", .CooldownText = "冷却:2回合", .UpgradeText = "Lv.7 解锁"},
        {.Name = "祝福",
         .Description = "使生命比例最低的友方获得<color=#AD6FF6>加速</color>与<color=#AD6FF6>全属性提升</color>，"
                        "持续 <color=#AD6FF6>3 回合</color>",
         .CostText = "消耗:22", .CooldownText = "冷却:4回合", .UpgradeText = "Lv.9 解锁"},
        {.Name = "神迹",
         .Description = "全队恢复 <color=#54D35E>1.5 倍法强</color> 生命值，移除<color=#AD6FF6>所有减益效果</color>，"
                        "并获得<color=#AD6FF6>坚韧</color>，持续 <color=#AD6FF6>2 回合</color>",
         .CostText = "消耗:50", .CooldownText = "冷却:7回合", .UpgradeText = "Lv.12 解锁"},
    };
    // Callers share this one list, so pointers to its cards stay valid as long as the list does.
    return cards;
}

// clang-format on

}  // namespace zuvazoved
