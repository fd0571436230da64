/*
 * Supplies one fixed list of passives for each of five classes, as plain data that other code can
 * show and look up. Each accessor builds its list on the first call and hands out a const
 * reference to the same vector afterwards, so entries keep their addresses until the program
 * exits. The lists share no state and can be requested in any order. An entry carries two
 * identifiers: Id with a per-class prefix, and PassiveId without that prefix. The size of an
 * effect appears just inside the Description text, not in a field of its own.
 */
#include "content/skill_trees.h"

namespace zuvazoved {

// clang-format off

const std::vector<PassiveSkillEntry>& WarriorPassiveSkills() {
    // Tiers here run 1, 2, 3, 2, 2, so list position says nothing about tier. SpCost equals Tier
    // in each entry of the five lists, which makes this whole list cost 1+2+3+2+2 = 10, against 9
    // for each of the others. The two health thresholds overlap as worded: at 25% health both the
    // 30% and the 50% condition hold.
    static const std::vector<PassiveSkillEntry> passives = {
        {.Id = "wp_iron_will", .PassiveId = "iron_will", .Name = "钢铁意志", .Icon = "🛡️",
         .ClassId = "warrior", .Tier = 1, .SpCost = 1,
         .Description = "生命低于<color=#54D35E>30%</color>时，受到的所有伤害<color=#599CF0>-15%</color>"},
        {.Id = "wp_thorns", .PassiveId = "thorns_armor", .Name = "荆棘铠甲", .Icon = "🌿",
         .ClassId = "warrior", .Tier = 2, .SpCost = 2,
         .Description = "将所受伤害的<color=#E6563D>8%</color>反弹给攻击者"},
        {.Id = "wp_last_stand", .PassiveId = "warrior_last_stand", .Name = "孤注一掷", .Icon = "💀",
         .ClassId = "warrior", .Tier = 3, .SpCost = 3,
         .Description = "每场战斗首次受到致死伤害时，"
                        "保留<color=#E6563D>1HP</color>并获得<color=#599CF0>20%最大生命</color>的护盾"},
        {.Id = "wp_vengeful", .PassiveId = "vengeful_strike", .Name = "复仇之怒", .Icon = "💢",
         .ClassId = "warrior", .Tier = 2, .SpCost = 2,
         .Description = "生命低于<color=#54D35E>50%</color>时，造成的伤害<color=#E6563D>+15%</color>"},
        {.Id = "wp_fortitude", .PassiveId = "fortitude", .Name = "坚韧不拔", .Icon = "🏔️",
         .ClassId = "warrior", .Tier = 2, .SpCost = 2,
         .Description = "每回合开始时，恢复<color=#54D35E>3%最大生命</color>"},
    };
    // The reference points at the static vector, so callers need not copy it and must not expect
    // to modify it.
    return passives;
}

const std::vector<PassiveSkillEntry>& MagePassiveSkills() {
    // Designated initializers have to follow the declaration order of PassiveSkillEntry, so a
    // reordered struct breaks these lists at compile time. A Description split over two lines is a
    // single string: the compiler joins adjacent literals, and a comma between them would end the
    // field early.
    static const std::vector<PassiveSkillEntry> passives = {
        {.Id = "mp_mana_flow", .PassiveId = "mana_flow", .Name = "法力涌动", .Icon = "🌀",
         .ClassId = "mage", .Tier = 1, .SpCost = 1,
         .Description = "每回合开始时，额外恢复<color=#599CF0>5能量</color>"},
        {.Id = "mp_spell_echo", .PassiveId = "spell_echo", .Name = "咒语回响", .Icon = "🔁",
         .ClassId = "mage", .Tier = 2, .SpCost = 2,
         .Description = "施放法术技能时，有<color=#E6563D>20%</color>概率<color=#AD6FF6>不进入冷却</color>"},
        {.Id = "mp_arcane_mastery", .PassiveId = "arcane_mastery", .Name = "奥术精通", .Icon = "✨",
         .ClassId = "mage", .Tier = 3, .SpCost = 3,
         .Description = "所有法术伤害<color=#E6563D>+15%</color>"},
        {.Id = "mp_overload", .PassiveId = "mana_overload", .Name = "魔力过载", .Icon = "⚡",
         .ClassId = "mage", .Tier = 2, .SpCost = 2,
         .Description = "<color=#599CF0>能量全满</color>时施放法术，伤害<color=#E6563D>+25%</color>，"
                        "随后<color=#FFA500>能量归零</color>"},
        {.Id = "mp_frost_armor", .PassiveId = "frost_armor", .Name = "冰霜护甲", .Icon = "❄️",
         .ClassId = "mage", .Tier = 1, .SpCost = 1,
         .Description = "战斗开始时，获得<color=#599CF0>30%法强</color>的护盾"},
    };
    return passives;
}

const std::vector<PassiveSkillEntry>& RangerPassiveSkills() {
    // Icons are not unique across classes: the wind and target symbols used here appear again in
    // the assassin list. Id and PassiveId are the fields that tell entries apart, and Icon cannot
    // serve as a key.
    static const std::vector<PassiveSkillEntry> passives = {
        {.Id = "rp_swift_foot", .PassiveId = "swift_foot", .Name = "疾步", .Icon = "💨",
         .ClassId = "ranger", .Tier = 1, .SpCost = 1,
         .Description = "永久提升<color=#54D35E>速度+3</color>，提高行动顺序优先级"},
        {.Id = "rp_deadly_aim", .PassiveId = "deadly_aim", .Name = "致命瞄准", .Icon = "🎯",
         .ClassId = "ranger", .Tier = 2, .SpCost = 2,
         .Description = "永久提升<color=#E6563D>暴击伤害+20%</color>"},
        {.Id = "rp_evasion", .PassiveId = "evasion_instinct", .Name = "闪避本能", .Icon = "🌪️",
         .ClassId = "ranger", .Tier = 3, .SpCost = 3,
         .Description = "受到攻击时，有<color=#E6563D>15%</color>概率<color=#AD6FF6>完全闪避</color>"},
        {.Id = "rp_predator", .PassiveId = "predator_instinct", .Name = "掠食本能", .Icon = "🐾",
         .ClassId = "ranger", .Tier = 2, .SpCost = 2,
         .Description = "击杀敌人时，恢复<color=#599CF0>15能量</color>"},
        {.Id = "rp_weak_spot", .PassiveId = "weak_spot", .Name = "弱点洞察", .Icon = "👁️",
         .ClassId = "ranger", .Tier = 1, .SpCost = 1,
         .Description = "普攻和技能有<color=#E6563D>10%</color>概率<color=#E6563D>无视全部防御</color>"},
    };
    return passives;
}

const std::vector<PassiveSkillEntry>& PriestPassiveSkills() {
    // The shield texts scale with different sources. With a heal of 50, the 10% in pp_martyr reads
    // as a shield of 5, while pp_blessed_aura takes 15% of spell power, so 20 spell power reads as
    // 3 for each party member.
    static const std::vector<PassiveSkillEntry> passives = {
        {.Id = "pp_inner_peace", .PassiveId = "inner_peace", .Name = "内心平静", .Icon = "🕊️",
         .ClassId = "priest", .Tier = 1, .SpCost = 1,
         .Description = "所有治疗效果<color=#54D35E>+10%</color>"},
        {.Id = "pp_martyr", .PassiveId = "martyr_spirit", .Name = "殉道者", .Icon = "🙏",
         .ClassId = "priest", .Tier = 2, .SpCost = 2,
         .Description = "治疗友方时，获得相当于<color=#599CF0>10%治疗量</color>的护盾"},
        {.Id = "pp_divine_intervention", .PassiveId = "divine_intervention", .Name = "神圣干预", .Icon = "👼",
         .ClassId = "priest", .Tier = 3, .SpCost = 3,
         .Description = "友方濒死时，有<color=#E6563D>30%</color>概率将其救回并恢复<color=#54D35E>30%生命</color>，"
                        "每场战斗限<color=#AD6FF6>1次</color>"},
        {.Id = "pp_holy_light", .PassiveId = "holy_light", .Name = "圣光灼烧", .Icon = "☀️",
         .ClassId = "priest", .Tier = 2, .SpCost = 2,
         .Description = "对<color=#AD6FF6>亡灵</color>和<color=#AD6FF6>恶魔</color>敌人的伤害"
                        "<color=#E6563D>+25%</color>"},
        {.Id = "pp_blessed_aura", .PassiveId = "blessed_aura", .Name = "祝福光环", .Icon = "💫",
         .ClassId = "priest", .Tier = 1, .SpCost = 1,
         .Description = "战斗开始时，全队获得<color=#599CF0>15%法强</color>的护盾"},
    };
    return passives;
}

const std::vector<PassiveSkillEntry>& AssassinPassiveSkills() {
    // PassiveId cannot be derived by stripping the prefix from Id: ap_swift maps to swift_blade
    // and ap_deathmark to death_mark_passive. Two of the texts build on each other, since
    // swift_blade grants a 12% chance to dodge and phantom_step answers a dodge with a
    // counterattack.
    static const std::vector<PassiveSkillEntry> passives = {
        {.Id = "ap_lethal", .PassiveId = "lethal_focus", .Name = "致命专注", .Icon = "🎯",
         .ClassId = "assassin", .Tier = 1, .SpCost = 1,
         .Description = "永久提升<color=#E6563D>暴击率+8%</color>、<color=#E6563D>暴击伤害+15%</color>"},
        {.Id = "ap_swift", .PassiveId = "swift_blade", .Name = "残影闪避", .Icon = "💨",
         .ClassId = "assassin", .Tier = 1, .SpCost = 1,
         .Description = "有<color=#E6563D>12%</color>概率<color=#AD6FF6>闪避</color>攻击，"
                        "闪避后的下次攻击<color=#E6563D>必定暴击</color>"},
        {.Id = "ap_toxic", .PassiveId = "toxic_master", .Name = "淬毒大师", .Icon = "☠️",
         .ClassId = "assassin", .Tier = 2, .SpCost = 2,
         .Description = "<color=#AD6FF6>中毒</color>的持续伤害<color=#E6563D>+50%</color>"},
        {.Id = "ap_phantom", .PassiveId = "phantom_step", .Name = "幻影步", .Icon = "👻",
         .ClassId = "assassin", .Tier = 2, .SpCost = 2,
         .Description = "<color=#AD6FF6>闪避</color>后立即反击<color=#AD6FF6>1次</color>，造成<color=#E6563D>0.8倍攻击</color>伤害"},
        {.Id = "ap_deathmark", .PassiveId = "death_mark_passive", .Name = "死亡标记", .Icon = "💀",
         .ClassId = "assassin", .Tier = 3, .SpCost = 3,
         .Description = "暴击时<color=#AD6FF6>标记</color>目标<color=#AD6FF6>2回合</color>，"
                        "被标记的目标受到的伤害<color=#E6563D>+15%</color>"},
    };
    return passives;
}

// clang-format on

}  // namespace zuvazoved
