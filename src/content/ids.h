/*
 * Lists the texts that are valid for each kind of id and turns each list into a type of its own. A
 * table struct holds nothing but its Names, and CheckedId takes that struct as its parameter, so
 * two kinds of id are different types even where their texts agree. The position of a name matters
 * as well as its spelling, because content tables follow these orders and some of them are filled
 * by position. Before a name is moved, inserted or removed, the tables and saves that rely on its
 * order have to be checked.
 */
#pragma once

#include <string_view>

#include "base/checked_id.h"

namespace zuvazoved {

// clang-format off

struct TalentPassiveIdTable {
    // From "regen_1pct" on, the names follow the order of the talent rows in normal_talents.cpp,
    // rarity by rarity. The first five belong to no row there.
    static constexpr std::string_view Names[] = {
        "divine_hand", "arcane_echo", "iron_heart", "soul_harvest", "gale_breath", "regen_1pct", "gold_15pct",
        "potion_boost", "init_gold", "init_potion", "merc_hp", "thorn_minor", "battle_will", "scavenger",
        "first_strike", "shield_expert", "regen_2pct", "executioner", "thick_skin", "loot_luck", "counter_30pct",
        "armor_pierce", "dodge_master", "gold_30pct", "heal_boost", "item_saver", "merc_atk", "opening_shield",
        "vampiric", "bomb_expert", "lucky_dodge", "stun_extend", "sp_boost", "xp_boost", "multi_hit", "elem_chain",
        "crisis", "bloodthirst", "overcharge", "combo_master", "last_stand", "energy_drain", "burn_master",
        "double_strike", "merc_last_breath", "item_double", "fury_stack", "mana_burst", "overkill", "adapt",
        "chain_kill", "turn_accel", "affix_amp", "mastery_awake", "phoenix", "time_warp", "shield_reflect", "merc_fury",
        "item_magnet", "blood_pact", "mirror", "death_mark", "treasure_eye", "init_orange_merc", "reincarnation_admin",
        "meteor_spam", "undying", "venom_blast", "holy_echo", "god_slayer", "dmg_escalate", "war_council", "infinity",
        "chaos_lord", "sword_saint", "archmage", "hunter_eye", "death_sentence", "shadow_clone",
    };
};
/// The effect that a talent switches on.
using TalentPassiveId = CheckedId<TalentPassiveIdTable>;

struct TalentRarityTable {
    // The normal talent pool uses the first five. "超神级" is a valid rarity that no row of that pool
    // gets.
    static constexpr std::string_view Names[] = {"普通", "稀有", "史诗", "传说", "神级", "超神级"};
};
/// Lowest first.
using TalentRarity = CheckedId<TalentRarityTable>;

struct ClassIdTable {
    // New classes can't go among the first six: "vampire" has index 5, and a name put before it
    // would make a saved 5 mean another class. MercClassOrder also takes its classes from the
    // front of this list.
    static constexpr std::string_view Names[] = {
        "warrior", "mage", "ranger", "priest", "assassin", "vampire", "berserker", "paladin", "archmage",
        "chronomancer", "shadowblade", "beastmaster", "archbishop", "inquisitor", "phantomblade", "venomancer",
        "bloodlord", "nighthexer",
    };
};
/// The six base classes, where `Index()` is the saved class index, then their promotions.
using ClassId = CheckedId<ClassIdTable>;

struct GrowthIdTable {
    // GrowthTree lists its items in this same order, so a new item needs the same place in both.
    static constexpr std::string_view Names[] = {
        "g_hp", "g_atk", "g_matk", "g_def", "g_spd", "g_mythic_w", "g_pity", "g_enhance", "g_init_sp",
    };
};
/// An item of the permanent growth tree.
using GrowthId = CheckedId<GrowthIdTable>;

struct StatKeyTable {
    // The same five stats, in the same order, open the growth tree as "g_hp" to "g_spd".
    static constexpr std::string_view Names[] = {"hp", "atk", "matk", "def", "spd"};
};
using StatKey = CheckedId<StatKeyTable>;

struct SkillNameTable {
    // These texts are the ids themselves, not labels for them, so a changed character makes a
    // different id.
    static constexpr std::string_view Names[] = {
        "圣光弹", "治疗术", "群体祷言", "驱散", "神圣惩击", "祝福", "神迹", "射击", "连射", "毒箭", "穿甲箭", "翻滚",
        "猎杀标记", "风暴箭雨", "斩击", "盾击", "嘲讽", "反击姿态", "破甲打击", "战吼", "不屈壁垒", "奥术弹", "火球术",
        "冰霜新星", "闪电链", "法力护盾", "元素共鸣", "陨星", "嗜血斩", "狂暴", "神圣打击", "圣光庇护", "奥术弹幕",
        "炼狱烈焰", "时间锁定", "时光回溯", "背刺", "消失", "野性撕咬", "自然祝福", "强效治疗", "圣域", "审判",
        "神圣之火", "幻影突袭", "刃风暴", "瘟疫扩散", "毒爆", "血宴斩", "猩红王令", "血咒蔓延", "夜幕降临",
    };
};
/// An active skill of the player.
using SkillName = CheckedId<SkillNameTable>;

struct PassiveNameTable {
    static constexpr std::string_view Names[] = {
        "疾步", "致命瞄准", "闪避本能", "掠食本能", "弱点洞察", "钢铁意志", "荆棘铠甲", "孤注一掷", "复仇之怒",
        "坚韧不拔", "法力涌动", "咒语回响", "奥术精通", "魔力过载", "冰霜护甲", "内心平静", "殉道者", "神圣干预",
        "圣光灼烧", "祝福光环", "致命专注", "残影闪避", "淬毒大师", "幻影步", "死亡标记", "血怒", "圣盾", "奥术增幅",
        "时间扭曲", "致命本能", "野性共鸣", "圣光恩泽", "审判之光", "幻影连斩", "万毒归宗", "贵族血统", "暗夜汲魂",
    };
};
/// A passive of a base class or of a promotion.
using PassiveName = CheckedId<PassiveNameTable>;

struct SkillEffectTypeTable {
    // "stun" is also a BuffId. Here it is the kind of an effect, there the timed effect itself.
    static constexpr std::string_view Names[] = {
        "damage", "heal", "shield", "buff", "debuff", "dot", "stun", "energy", "dispel",
    };
};
using SkillEffectType = CheckedId<SkillEffectTypeTable>;

struct SkillTargetTable {
    static constexpr std::string_view Names[] = {"single", "all", "self", "party", "party_single"};
};
/// "party_single" is the ally with the lowest share of its maximum HP.
using SkillTarget = CheckedId<SkillTargetTable>;

struct BuffIdTable {
    static constexpr std::string_view Names[] = {
        "stun", "silence", "haste", "strengthen", "fortify", "versatile", "elemental_resonance", "cc_immune",
        "counter_stance", "evasion", "hunted", "death_marked", "armor_break", "burn", "poison", "weaken", "slow",
        "taunt", "regen",
    };
};
/// A timed effect of a battle, helpful or harmful.
using BuffId = CheckedId<BuffIdTable>;

struct EnemySkillIdTable {
    // The "e_" prefix keeps the plain texts apart from other ids: "e_soul_harvest" is an enemy
    // skill, "soul_harvest" a talent passive.
    static constexpr std::string_view Names[] = {
        "e_attack", "e_shield_bash", "e_bite", "e_backstab", "e_shadow_bolt", "e_curse", "e_heal_self", "e_warcry",
        "e_poison_dagger", "e_shield_self", "e_slam", "e_mega_slam", "e_fireball", "e_dragon_breath", "e_frost_nova",
        "e_lifedrain", "e_poison_cloud", "e_explode", "e_dark_ritual", "e_frenzy_strike", "e_shadow_nova", "e_meteor",
        "e_multi_shot", "e_iron_shell", "e_rally", "e_war_stomp", "e_thorns_aura", "e_devour", "e_soul_harvest",
        "e_death_coil", "e_titan_smash",
    };
};
using EnemySkillId = CheckedId<EnemySkillIdTable>;

struct CreatureTagTable {
    static constexpr std::string_view Names[] = {
        "beast", "undead", "plant", "humanoid", "demon", "construct", "elemental", "dragon",
    };
};
using CreatureTag = CheckedId<CreatureTagTable>;

struct BossMechanicTypeTable {
    // "silence" is a BuffId too, so the bare text doesn't tell which of the two is meant.
    static constexpr std::string_view Names[] = {
        "shield_phase", "enrage", "frenzy", "summon", "silence", "aoe_burn", "drain_life", "poison_cloud",
    };
};
using BossMechanicType = CheckedId<BossMechanicTypeTable>;

struct ItemIdTable {
    // The rows of Consumables in items.cpp use these exact texts and this order. ItemDropTable
    // copies that order, so both lists have to change together.
    static constexpr std::string_view Names[] = {
        "恢复药水", "能量药剂", "护盾卷轴", "爆裂弹", "净化药水", "狂暴药剂", "群疗卷轴", "时停沙漏",
    };
};
/// A consumable, in the order of the bag and of the drop table.
using ItemId = CheckedId<ItemIdTable>;

struct EquipSlotTable {
    // Moving a slot changes the order in which saves are walked, not just how the slots are
    // listed.
    static constexpr std::string_view Names[] = {"weapon", "helmet", "chest", "amulet", "ring"};
};
/// In the order in which rules and saves walk the slots.
using EquipSlot = CheckedId<EquipSlotTable>;

struct QualityTable {
    // Mercenary quality weights are filled by position, so the fifth number of each set belongs to
    // "orange". A quality inserted in the middle would shift the later weights to the wrong names.
    static constexpr std::string_view Names[] = {"white", "green", "blue", "purple", "orange"};
};
/// The rarity of equipment and the quality of a mercenary, lowest first.
using Quality = CheckedId<QualityTable>;

// clang-format on

}  // namespace zuvazoved
