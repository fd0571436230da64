/*
 * Holds the table of advanced classes, two for each of six base classes, and finds an entry by its
 * class id. The table is built once, on the first call of GetPromotionClasses, and during that
 * build each entry fetches its accent colour from the base class options through AccentOf.
 * TryGetPromotionClass searches the same table, so a lookup made before anything else also
 * triggers the build. Afterwards the data is constant, and references or pointers to entries stay
 * valid until the program exits. Skills and passives appear here as display text, not as effects
 * that can be run.
 */
#include "base/collections.h"
#include "content/classes.h"

namespace zuvazoved {
namespace {

// Gives a promotion the colour of the class it grows from, so both promotions of a base class
// share one accent and a recoloured base class needs no edit here. The colour is returned by value
// and stored in the entry while the table is being built; a promotion therefore keeps the colour
// that ClassOptions held at that moment. The literals passed in the table, such as "warrior",
// convert to ClassId at the call.
Color AccentOf(ClassId baseClassId) {
    // The index of the id is used directly as a position, so ClassOptions must list its classes in
    // the same order as the ClassId indexes, and the id must be one that has a row there.
    // Inserting or moving a class in only one of the two would give promotions the accent of a
    // different class without any compile error.
    return ClassOptions()[baseClassId.Index()].Accent;
}

}  // namespace

// clang-format off

const std::vector<PromotionClassDef>& GetPromotionClasses() {
    // Initialising this static calls ClassOptions through AccentOf, so ClassOptions must not call
    // back into GetPromotionClasses: re-entering a static that is still being initialised is
    // undefined behaviour. ClassId is the key and must be unique, while BaseClassId repeats and
    // has to match the id given to AccentOf in the same entry. Stats are written out in full, with
    // nothing derived from the base class; Energy is 100 and EnergyRegen 10 throughout. CostText
    // and CooldownText are finished strings, so a rebalanced skill needs its text edited here by
    // hand, for example when a cost moves from 20 to 25.
    static const std::vector<PromotionClassDef> promotions = {
        {.ClassId = "berserker", .BaseClassId = "warrior",
         .Option = {.Name = "狂战士", .Icon = "🔥", .Description = "暴怒的战斗机器，以血换力。",
                    .PlaystyleHint = "高攻击吸血路线。", .Accent = AccentOf("warrior")},
         .Stats = {.Hp = 200, .Atk = 28, .Matk = 8, .Def = 12, .Crit = 10, .CritDmg = 60, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 12},
         .SkillA = {.Name = "嗜血斩",
                    .Description = "猛烈一击，吸取25%伤害为HP",
                    .CostText = "消耗:20", .CooldownText = "冷却:2回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "狂暴",
                    .Description = "攻击+30%暴击+15%，受伤+10%，3回合",
                    .CostText = "消耗:25", .CooldownText = "冷却:4回合", .UpgradeText = "转职技能"},
         .PassiveName = "血怒", .PassiveDesc = "HP低于50%时伤害+25%"},

        {.ClassId = "paladin", .BaseClassId = "warrior",
         .Option = {.Name = "圣骑士", .Icon = "⚜️", .Description = "神圣的守护者，以信仰为盾。",
                    .PlaystyleHint = "防护与治疗路线。", .Accent = AccentOf("warrior")},
         .Stats = {.Hp = 260, .Atk = 18, .Matk = 14, .Def = 20, .Crit = 5, .CritDmg = 50, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 10},
         .SkillA = {.Name = "神圣打击",
                    .Description = "神圣伤害+为全队恢复少量HP",
                    .CostText = "消耗:22", .CooldownText = "冷却:2回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "圣光庇护",
                    .Description = "全队护盾+减伤2回合",
                    .CostText = "消耗:30", .CooldownText = "冷却:4回合", .UpgradeText = "转职技能"},
         .PassiveName = "圣盾", .PassiveDesc = "溢出治疗转为40%护盾"},

        {.ClassId = "archmage", .BaseClassId = "mage",
         .Option = {.Name = "大法师", .Icon = "💫", .Description = "极致的元素毁灭者。",
                    .PlaystyleHint = "奥术爆发路线。", .Accent = AccentOf("mage")},
         .Stats = {.Hp = 120, .Atk = 8, .Matk = 35, .Def = 8, .Crit = 12, .CritDmg = 55, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 12},
         .SkillA = {.Name = "奥术弹幕",
                    .Description = "4段奥术能量轰击单体",
                    .CostText = "消耗:28", .CooldownText = "冷却:3回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "炼狱烈焰",
                    .Description = "群体烈焰+灼烧3回合",
                    .CostText = "消耗:30", .CooldownText = "冷却:3回合", .UpgradeText = "转职技能"},
         .PassiveName = "奥术增幅", .PassiveDesc = "法术伤害永久+12%"},

        {.ClassId = "chronomancer", .BaseClassId = "mage",
         .Option = {.Name = "时空法师", .Icon = "⏳", .Description = "操纵时间的奥秘掌控者。",
                    .PlaystyleHint = "控制和回溯路线。", .Accent = AccentOf("mage")},
         .Stats = {.Hp = 150, .Atk = 8, .Matk = 25, .Def = 10, .Crit = 8, .CritDmg = 50, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 16},
         .SkillA = {.Name = "时间锁定",
                    .Description = "冻结单体2回合+减速全体",
                    .CostText = "消耗:28", .CooldownText = "冷却:4回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "时光回溯",
                    .Description = "回复自身30%最大HP+重置1个CD",
                    .CostText = "消耗:25", .CooldownText = "冷却:5回合", .UpgradeText = "转职技能"},
         .PassiveName = "时间扭曲", .PassiveDesc = "击杀敌人时所有冷却-1回合"},

        {.ClassId = "shadowblade", .BaseClassId = "ranger",
         .Option = {.Name = "影刃", .Icon = "🗡️", .Description = "暗影中的致命杀手。",
                    .PlaystyleHint = "高暴击潜行路线。", .Accent = AccentOf("ranger")},
         .Stats = {.Hp = 140, .Atk = 28, .Matk = 10, .Def = 8, .Crit = 18, .CritDmg = 80, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 22},
         .SkillA = {.Name = "背刺",
                    .Description = "高爆发，潜行中暴击率100%",
                    .CostText = "消耗:25", .CooldownText = "冷却:3回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "消失",
                    .Description = "进入潜行2回合，闪避+50%",
                    .CostText = "消耗:20", .CooldownText = "冷却:4回合", .UpgradeText = "转职技能"},
         .PassiveName = "致命本能", .PassiveDesc = "暴击时恢复10能量"},

        {.ClassId = "beastmaster", .BaseClassId = "ranger",
         .Option = {.Name = "驯兽师", .Icon = "🐺", .Description = "与自然共鸣的野性战士。",
                    .PlaystyleHint = "剧毒和自然续航路线。", .Accent = AccentOf("ranger")},
         .Stats = {.Hp = 185, .Atk = 22, .Matk = 10, .Def = 14, .Crit = 8, .CritDmg = 55, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 16},
         .SkillA = {.Name = "野性撕咬",
                    .Description = "攻击+中毒2层+猎杀",
                    .CostText = "消耗:22", .CooldownText = "冷却:2回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "自然祝福",
                    .Description = "全队回复+再生3回合",
                    .CostText = "消耗:25", .CooldownText = "冷却:4回合", .UpgradeText = "转职技能"},
         .PassiveName = "野性共鸣", .PassiveDesc = "所有DoT伤害+30%"},

        {.ClassId = "archbishop", .BaseClassId = "priest",
         .Option = {.Name = "大主教", .Icon = "🏛️", .Description = "至高的治愈者，圣光之源。",
                    .PlaystyleHint = "强治疗防护路线。", .Accent = AccentOf("priest")},
         .Stats = {.Hp = 170, .Atk = 8, .Matk = 28, .Def = 14, .Crit = 6, .CritDmg = 50, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 11},
         .SkillA = {.Name = "强效治疗",
                    .Description = "大量治疗单体+护盾",
                    .CostText = "消耗:28", .CooldownText = "冷却:2回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "圣域",
                    .Description = "全队减伤20%+再生3回合",
                    .CostText = "消耗:30", .CooldownText = "冷却:5回合", .UpgradeText = "转职技能"},
         .PassiveName = "圣光恩泽", .PassiveDesc = "所有治疗效果+20%"},

        {.ClassId = "inquisitor", .BaseClassId = "priest",
         .Option = {.Name = "审判官", .Icon = "⚖️", .Description = "以圣光为剑的裁决者。",
                    .PlaystyleHint = "神圣伤害路线。", .Accent = AccentOf("priest")},
         .Stats = {.Hp = 145, .Atk = 16, .Matk = 26, .Def = 10, .Crit = 8, .CritDmg = 55, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 13},
         .SkillA = {.Name = "审判",
                    .Description = "神圣伤害+对亡灵额外50%",
                    .CostText = "消耗:22", .CooldownText = "冷却:2回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "神圣之火",
                    .Description = "全体神圣伤害+灼烧2回合",
                    .CostText = "消耗:28", .CooldownText = "冷却:3回合", .UpgradeText = "转职技能"},
         .PassiveName = "审判之光", .PassiveDesc = "造成伤害的15%治疗最低HP队友"},

        {.ClassId = "phantomblade", .BaseClassId = "assassin",
         .Option = {.Name = "幻影刺客", .Icon = "👻", .Description = "残影幻灭，刃舞无双。",
                    .PlaystyleHint = "无视防御连击路线。", .Accent = AccentOf("assassin")},
         .Stats = {.Hp = 145, .Atk = 35, .Matk = 5, .Def = 6, .Crit = 25, .CritDmg = 90, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 22},
         .SkillA = {.Name = "幻影突袭",
                    .Description = "瞬移至目标背后，造成2.2倍攻击伤害，无视30%防御",
                    .CostText = "消耗:28", .CooldownText = "冷却:3回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "刃风暴",
                    .Description = "对全体连击3次，每击概率闪避下次攻击",
                    .CostText = "消耗:30", .CooldownText = "冷却:4回合", .UpgradeText = "转职技能"},
         .PassiveName = "幻影连斩", .PassiveDesc = "击杀敌人时立即获得额外行动"},

        {.ClassId = "venomancer", .BaseClassId = "assassin",
         .Option = {.Name = "毒影师", .Icon = "☠️", .Description = "万毒之源，无声蚀骨。",
                    .PlaystyleHint = "剧毒DoT路线。", .Accent = AccentOf("assassin")},
         .Stats = {.Hp = 170, .Atk = 28, .Matk = 10, .Def = 9, .Crit = 18, .CritDmg = 70, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 19},
         .SkillA = {.Name = "瘟疫扩散",
                    .Description = "对全体施加剧毒3回合，已中毒目标额外+1层",
                    .CostText = "消耗:28", .CooldownText = "冷却:3回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "毒爆",
                    .Description = "引爆目标身上所有毒素，每层造成0.8倍攻击伤害",
                    .CostText = "消耗:25", .CooldownText = "冷却:3回合", .UpgradeText = "转职技能"},
         .PassiveName = "万毒归宗", .PassiveDesc = "中毒目标每层额外受到8%伤害"},

        {.ClassId = "bloodlord", .BaseClassId = "vampire",
         .Option = {.Name = "血裔领主", .Icon = "🩸", .Description = "古老血脉觉醒后的夜之贵族。",
                    .PlaystyleHint = "吸血续战与残血爆发路线。", .Accent = AccentOf("vampire")},
         .Stats = {.Hp = 255, .Atk = 30, .Matk = 10, .Def = 14, .Crit = 8, .CritDmg = 70, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 12},
         .SkillA = {.Name = "血宴斩",
                    .Description = "高额攻击伤害，吸取35%伤害为HP，目标有持续伤害时额外吸取",
                    .CostText = "消耗:24", .CooldownText = "冷却:2回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "猩红王令",
                    .Description = "攻击与吸血效果提升，生命低于50%时额外减伤，持续3回合",
                    .CostText = "消耗:28", .CooldownText = "冷却:4回合", .UpgradeText = "转职技能"},
         .PassiveName = "贵族血统", .PassiveDesc = "吸血溢出治疗转为护盾，HP低于35%时吸血效果提高"},

        {.ClassId = "nighthexer", .BaseClassId = "vampire",
         .Option = {.Name = "夜咒术士", .Icon = "🌙", .Description = "支配黑夜、血咒与灵魂的禁术师。",
                    .PlaystyleHint = "诅咒DoT与法术吸血路线。", .Accent = AccentOf("vampire")},
         .Stats = {.Hp = 180, .Atk = 14, .Matk = 30, .Def = 9, .Crit = 10, .CritDmg = 60, .Energy = 100,
                   .EnergyRegen = 10, .Spd = 14},
         .SkillA = {.Name = "血咒蔓延",
                    .Description = "对全体敌人施加血咒3回合，每回合造成法术伤害并治疗自身",
                    .CostText = "消耗:30", .CooldownText = "冷却:3回合", .UpgradeText = "转职技能"},
         .SkillB = {.Name = "夜幕降临",
                    .Description = "降低全体敌人攻击和速度，血咒目标额外受到一次法术伤害",
                    .CostText = "消耗:28", .CooldownText = "冷却:4回合", .UpgradeText = "转职技能"},
         .PassiveName = "暗夜汲魂", .PassiveDesc = "敌人每次受到DoT伤害时，自身回复少量生命和能量"},
    };
    // Later calls skip the initialiser and arrive straight here. If several threads make the first
    // call together, the language lets one of them build the table while the others wait, so no
    // caller sees a half-filled list.
    return promotions;
}

// clang-format on

const PromotionClassDef* TryGetPromotionClass(std::string_view classId) {
    // The member pointer picks the field to compare, here the promotion's own id. "berserker"
    // therefore matches the first entry, while a base id such as "warrior" matches none, because
    // it occurs only as BaseClassId. Searching by BaseClassId instead would be ambiguous, since
    // two entries share each value. The pointer from FindBy is returned as it is, with no default
    // entry put in for an unknown id, and an entry it points to belongs to the table, so callers
    // must not delete it.
    return FindBy(GetPromotionClasses(), &PromotionClassDef::ClassId, classId);
}

}  // namespace zuvazoved
