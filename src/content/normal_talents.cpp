/*
 * Holds the talents of five rarities and joins them into one pool. Five functions each return the
 * rows of one rarity, without rarity or icon; AppendRarity copies each row, stamps both on the
 * copy and adds it to the pool. NormalTalentPool runs this once, on its first call, and hands out
 * the same constant vector from then on. A row carries stat changes in StatModifier, a PassiveId
 * that names an effect, or both. The rich text in Description is written by hand, so it has to be
 * kept in step with those values.
 */
#include "content/talents.h"

namespace zuvazoved {
namespace {

// clang-format off

std::vector<TalentOption> CommonTalents() {
    // Each of these 20 rows has either a StatModifier or a PassiveId, never both: 11 change stats
    // and 9 name a passive. Fields ending in Pct take fractions, so 0.06f is the +6% of the text,
    // while Hp, Def, Matk, Energy and EnergyRegen take plain amounts, so 15 is +15. Writing 6 in a
    // Pct field would mean +600%. Two fields can be set at once, as in "t_tough_body" with 25 HP
    // and 7 defence. A changed number needs the same change in the description, because nothing
    // ties the two together.
    return {
        {.Id = "t_hp_up", .Name = "轮回适应",
         .Description = "轮回赐予的坚韧体魄，生命值<color=#54D35E>+10%</color>",
         .StatModifier = {.HpPct = 0.1f}},
        {.Id = "t_atk_up", .Name = "锋利",
         .Description = "千锤百炼的锋刃，攻击<color=#E6563D>+10%</color>",
         .StatModifier = {.AtkPct = 0.1f}},
        {.Id = "t_matk_up", .Name = "法术涌动",
         .Description = "魔力如潮水般奔涌，法强<color=#E6563D>+10%</color>",
         .StatModifier = {.MatkPct = 0.1f}},
        {.Id = "t_spd_up", .Name = "迅捷",
         .Description = "身轻如燕，速度<color=#54D35E>+6%</color>",
         .StatModifier = {.SpdPct = 0.06f}},
        {.Id = "t_def_up", .Name = "铁壁",
         .Description = "坚不可摧的防线，防御<color=#599CF0>+10%</color>",
         .StatModifier = {.DefPct = 0.1f}},
        {.Id = "t_energy_up", .Name = "精力充沛",
         .Description = "仿佛永远不知疲倦，能量上限<color=#599CF0>+15</color>",
         .StatModifier = {.Energy = 15}},
        {.Id = "t_regen1", .Name = "生命汲取",
         .Description = "汲取天地间的生机，每回合恢复<color=#54D35E>1%最大生命</color>",
         .PassiveId = "regen_1pct"},
        {.Id = "t_gold_up", .Name = "财运",
         .Description = "财神眷顾之人，战斗获得的金币<color=#D8A540>+15%</color>",
         .PassiveId = "gold_15pct"},
        {.Id = "t_potion_up", .Name = "药剂强化",
         .Description = "深谙药理之道，道具的治疗效果<color=#54D35E>+20%</color>",
         .PassiveId = "potion_boost"},
        {.Id = "t_init_gold", .Name = "启程资金",
         .Description = "兵马未动，粮草先行，立即获得<color=#D8A540>100金币</color>",
         .PassiveId = "init_gold"},
        {.Id = "t_crit_up", .Name = "鹰眼",
         .Description = "目光锐利如鹰，暴击率<color=#E6563D>+5%</color>",
         .StatModifier = {.CritPct = 0.05f}},
        {.Id = "t_eregen_up", .Name = "冥想",
         .Description = "心如止水，能量回复<color=#599CF0>+3</color>",
         .StatModifier = {.EnergyRegen = 3}},
        {.Id = "t_init_potion", .Name = "行囊充裕",
         .Description = "有备方能无患，开局获得<color=#D8A540>2个</color>随机道具",
         .PassiveId = "init_potion"},
        {.Id = "t_merc_hp", .Name = "同袍之谊",
         .Description = "同生共死的羁绊，佣兵生命值<color=#54D35E>+12%</color>",
         .PassiveId = "merc_hp"},
        {.Id = "t_thorn_minor", .Name = "荆棘体质",
         .Description = "浑身遍布尖刺，反弹所受伤害的<color=#E6563D>5%</color>",
         .PassiveId = "thorn_minor"},
        {.Id = "t_tough_body", .Name = "铜皮铁骨",
         .Description = "天生异禀的体魄，防御<color=#599CF0>+7</color>，生命<color=#54D35E>+25</color>",
         .StatModifier = {.Hp = 25, .Def = 7}},
        {.Id = "t_sharp_eye", .Name = "锐利",
         .Description = "招招直指要害，暴击伤害<color=#E6563D>+8%</color>",
         .StatModifier = {.CritDmgPct = 0.08f}},
        {.Id = "t_battle_will", .Name = "战意",
         .Description = "斗志越战越盛，每回合攻击<color=#E6563D>+1</color>（本场战斗）",
         .PassiveId = "battle_will"},
        {.Id = "t_mana_skin", .Name = "法力亲和",
         .Description = "与魔力天生契合，法强<color=#E6563D>+8</color>，能量上限<color=#599CF0>+12</color>",
         .StatModifier = {.Matk = 8, .Energy = 12}},
        {.Id = "t_scavenger", .Name = "拾荒者",
         .Description = "不放过战场的每个角落，战后道具掉落率<color=#D8A540>+10%</color>",
         .PassiveId = "scavenger"},
    };
}

// Of these 22 rows, 20 name a passive; only "t_crit_train" and "t_energy_flow" change stats
// directly. For the others, percentages and turn counts appear in the text alone, so editing a
// description changes what the player reads and not the data in the row. "t_thick_skin" shows how
// such a text is meant: with 1000 maximum HP the threshold is 150, so a hit of 250 is described as
// 150 + 100 × 0.7 = 220 damage.
std::vector<TalentOption> RareTalents() {
    // C++ joins neighbouring string literals without adding anything between them, so a
    // description split over several lines must carry its own punctuation. A comma between the
    // pieces would end the initializer for Description, and the row would no longer compile.
    return {
        {.Id = "t_crit_train", .Name = "暴击训练",
         .Description = "日复一日的苦练，暴击率<color=#E6563D>+8%</color>，暴击伤害<color=#E6563D>+10%</color>",
         .StatModifier = {.CritPct = 0.08f, .CritDmgPct = 0.1f}},
        {.Id = "t_first_strike", .Name = "先发制人",
         .Description = "先下手为强，前<color=#E6563D>3回合</color>所有伤害<color=#E6563D>+12%</color>",
         .PassiveId = "first_strike"},
        {.Id = "t_shield_exp", .Name = "护盾专家",
         .Description = "精研守护之术，所有护盾效果<color=#599CF0>+25%</color>",
         .PassiveId = "shield_expert"},
        {.Id = "t_sustain", .Name = "续航",
         .Description = "生命之力源源不绝，每回合恢复<color=#54D35E>2%最大生命</color>",
         .PassiveId = "regen_2pct"},
        {.Id = "t_executioner", .Name = "处刑者",
         .Description = "冷酷无情的终结者，对生命低于<color=#54D35E>30%</color>的目标伤害<color=#E6563D>+20%</color>",
         .PassiveId = "executioner"},
        {.Id = "t_thick_skin", .Name = "厚皮",
         .Description = "皮糙肉厚不惧重击，"
                        "单次受到的伤害超过<color=#54D35E>15%最大生命</color>时，超出部分<color=#599CF0>减少30%</color>",
         .PassiveId = "thick_skin"},
        {.Id = "t_energy_flow", .Name = "能量涌流",
         .Description = "能量在体内奔流不息，能量回复<color=#599CF0>+5</color>",
         .StatModifier = {.EnergyRegen = 5}},
        {.Id = "t_loot_luck", .Name = "探宝直觉",
         .Description = "总能嗅到宝物的气息，掉落装备品质提升的概率<color=#D8A540>+20%</color>",
         .PassiveId = "loot_luck"},
        {.Id = "t_counter_atk", .Name = "以牙还牙",
         .Description = "睚眦必报，受击时<color=#E6563D>25%</color>概率反击，"
                        "造成<color=#E6563D>50%攻击</color>伤害",
         .PassiveId = "counter_30pct"},
        {.Id = "t_armor_pierce", .Name = "破甲强化",
         .Description = "再厚的铠甲也有缝隙，每次攻击附加<color=#E6563D>1层破甲</color>",
         .PassiveId = "armor_pierce"},
        {.Id = "t_dodge_master", .Name = "闪避大师",
         .Description = "身法飘忽不定，<color=#E6563D>10%</color>概率<color=#599CF0>完全闪避</color>攻击",
         .PassiveId = "dodge_master"},
        {.Id = "t_gold_mult", .Name = "点金术",
         .Description = "点石成金的秘术，战斗获得的金币<color=#D8A540>+30%</color>",
         .PassiveId = "gold_30pct"},
        {.Id = "t_heal_boost", .Name = "治愈之力",
         .Description = "沐浴在治愈的光辉中，受到的治疗<color=#54D35E>+20%</color>",
         .PassiveId = "heal_boost"},
        {.Id = "t_item_saver", .Name = "节俭",
         .Description = "精打细算的冒险者，使用道具时<color=#E6563D>25%</color>概率<color=#D8A540>不消耗道具</color>",
         .PassiveId = "item_saver"},
        {.Id = "t_merc_atk", .Name = "军团指挥",
         .Description = "运筹帷幄的统帅，佣兵攻击和法强<color=#E6563D>+15%</color>",
         .PassiveId = "merc_atk"},
        {.Id = "t_opening_shield", .Name = "先手护盾",
         .Description = "未雨绸缪的守护，战斗开始时获得<color=#599CF0>10%最大生命</color>的护盾",
         .PassiveId = "opening_shield"},
        {.Id = "t_vampiric", .Name = "吸血体质",
         .Description = "以敌之血滋养己身，恢复相当于所造成伤害<color=#54D35E>5%</color>的生命",
         .PassiveId = "vampiric"},
        {.Id = "t_bomb_expert", .Name = "爆破专家",
         .Description = "痴迷于火药的轰鸣，道具伤害<color=#E6563D>+50%</color>",
         .PassiveId = "bomb_expert"},
        {.Id = "t_lucky_dodge", .Name = "幸运闪避",
         .Description = "幸运女神的眷顾，受到暴击时<color=#E6563D>35%</color>概率<color=#599CF0>闪避</color>",
         .PassiveId = "lucky_dodge"},
        {.Id = "t_stun_master", .Name = "控制强化",
         .Description = "让敌人寸步难行，"
                        "<color=#E6563D>眩晕</color>和<color=#E6563D>减速</color>的持续时间<color=#E6563D>+1回合</color>",
         .PassiveId = "stun_extend"},
        {.Id = "t_sp_boost", .Name = "天资聪颖",
         .Description = "举一反三的悟性，升级时额外获得<color=#599CF0>1技能点</color>",
         .PassiveId = "sp_boost"},
        {.Id = "t_xp_boost", .Name = "经验丰富",
         .Description = "身经百战，阅历丰富，战斗获得的经验<color=#D8A540>+20%</color>",
         .PassiveId = "xp_boost"},
    };
}

// All 17 rows name a passive and none sets a StatModifier. Four of them describe a limit that
// rises by one for every five floors: "t_multi_hit", "t_combo_master", "t_fury_stack" and
// "t_adapt". Read with stacks that simply add up, ten floors give the combo talent 3 + 2 = 5
// stacks, or 5 × 6% = +30% damage, and the fury talent 5 + 2 = 7 stacks, or +21% attack. The rows
// store neither the step nor the limit as data, so a rule that changes needs its text changed here
// too.
std::vector<TalentOption> EpicTalents() {
    // Id and PassiveId are separate keys. Many pairs differ only by the "t_" prefix, but
    // "t_merc_revive" names "merc_last_breath", so one can't be derived from the other. The
    // spelling of PassiveId has to match a name in TalentPassiveIdTable.
    return {
        {.Id = "t_multi_hit", .Name = "多段狂热",
         .Description = "狂暴的连击风暴，攻击<color=#E6563D>12%</color>概率追击造成<color=#E6563D>50%</color>伤害，"
                        "每回合至多<color=#D8A540>2次</color>（每5层+1）",
         .PassiveId = "multi_hit"},
        {.Id = "t_elem_chain", .Name = "元素连锁",
         .Description = "元素之力彼此激荡，"
                        "施加<color=#E6563D>灼烧</color>或<color=#E6563D>中毒</color>时追加<color=#E6563D>20%攻击</color>的真实伤害",
         .PassiveId = "elem_chain"},
        {.Id = "t_crisis", .Name = "逆境爆发",
         .Description = "绝境激发潜能，生命低于<color=#54D35E>35%</color>时伤害<color=#E6563D>+25%</color>，"
                        "受到的治疗<color=#54D35E>+25%</color>",
         .PassiveId = "crisis"},
        {.Id = "t_bloodthirst", .Name = "嗜血",
         .Description = "鲜血是最好的良药，击杀敌人恢复<color=#54D35E>15%最大生命</color>",
         .PassiveId = "bloodthirst"},
        {.Id = "t_overcharge", .Name = "超载",
         .Description = "满溢的能量化作力量，能量每溢出<color=#599CF0>10点</color>，伤害<color=#E6563D>+2%</color>",
         .PassiveId = "overcharge"},
        {.Id = "t_combo_master", .Name = "连招大师",
         .Description = "招式衔接行云流水，接连施放不同技能叠加连招，每层伤害<color=#E6563D>+6%</color>，"
                        "至多<color=#D8A540>3层</color>（每推进5层，上限+1）",
         .PassiveId = "combo_master"},
        {.Id = "t_last_stand", .Name = "背水一战",
         .Description = "身后已无退路，生命低于<color=#54D35E>20%</color>时受到的伤害<color=#599CF0>减半</color>",
         .PassiveId = "last_stand"},
        {.Id = "t_energy_drain", .Name = "能量虹吸",
         .Description = "抽干敌人最后的力量，击杀敌人恢复<color=#599CF0>20能量</color>",
         .PassiveId = "energy_drain"},
        {.Id = "t_burn_master", .Name = "焚天",
         .Description = "烈焰足以焚尽苍天，<color=#E6563D>灼烧</color>伤害<color=#E6563D>+40%</color>，"
                        "持续时间<color=#E6563D>+1回合</color>",
         .PassiveId = "burn_master"},
        {.Id = "t_double_strike", .Name = "双刃斩",
         .Description = "双刃交错而至，普攻<color=#E6563D>18%</color>概率追加一击，造成<color=#E6563D>70%</color>伤害",
         .PassiveId = "double_strike"},
        {.Id = "t_merc_revive", .Name = "战友之魂",
         .Description = "战友的意志不会倒下，佣兵阵亡后继续战斗<color=#E6563D>1回合</color>，"
                        "攻击<color=#E6563D>+50%</color>",
         .PassiveId = "merc_last_breath"},
        {.Id = "t_item_double", .Name = "博学炼金",
         .Description = "通晓炼金的奥秘，道具效果<color=#D8A540>翻倍</color>（伤害、治疗、护盾、持续时间）",
         .PassiveId = "item_double"},
        {.Id = "t_fury_stack", .Name = "狂怒叠加",
         .Description = "伤痛点燃怒火，受到伤害时叠加<color=#E6563D>狂怒</color>，每层攻击<color=#E6563D>+3%</color>，"
                        "每回合消退<color=#D8A540>1层</color>，至多<color=#D8A540>5层</color>（每推进5层，上限+1）",
         .PassiveId = "fury_stack"},
        {.Id = "t_mana_burst", .Name = "法力爆发",
         .Description = "倾尽魔力的一击，消耗超过<color=#599CF0>40能量</color>的技能伤害<color=#E6563D>+25%</color>",
         .PassiveId = "mana_burst"},
        {.Id = "t_overkill", .Name = "赶尽杀绝",
         .Description = "斩草须除根，击杀时溢出伤害的<color=#E6563D>50%</color>波及其余敌人",
         .PassiveId = "overkill"},
        {.Id = "t_adapt", .Name = "适应力",
         .Description = "同样的招数不再奏效，每次被击中叠加适应，每层受到的伤害<color=#599CF0>-8%</color>，"
                        "至多<color=#D8A540>3层</color>（每推进5层，上限+1）",
         .PassiveId = "adapt"},
        {.Id = "t_chain_kill", .Name = "连斩",
         .Description = "刀锋一刻不停，击杀敌人恢复<color=#599CF0>15能量</color>，下次伤害<color=#E6563D>+15%</color>",
         .PassiveId = "chain_kill"},
    };
}

// All 13 rows name a passive, and three add a StatModifier for the part that is a plain stat
// change. "t_turn_accel" puts its flat 8 energy regeneration there and leaves the share that
// depends on speed to the text and the passive: at 100 speed the description promises 8 + 2 × 3 =
// 14. "t_mastery_awake" stores only the defence loss, as a negative fraction. "t_blood_pact"
// stores its gains, but the sacrifice of 10% maximum HP is not in its modifier. Whoever changes
// such a row must know which half a number belongs to.
std::vector<TalentOption> LegendaryTalents() {
    // Designated initializers have to follow the order in which a struct declares its fields. That
    // is why PassiveId stands before StatModifier, and AtkPct before MatkPct and CritPct; standard
    // C++ rejects them in another order. Fields that a row leaves out keep their defaults.
    return {
        {.Id = "t_turn_accel", .Name = "回合加速器",
         .Description = "时间的齿轮飞速转动，能量回复<color=#599CF0>+8</color>，"
                        "每<color=#54D35E>50点速度</color>再<color=#599CF0>+3</color>",
         .PassiveId = "turn_accel", .StatModifier = {.EnergyRegen = 8}},
        {.Id = "t_affix_amp", .Name = "词条放大镜",
         .Description = "唤醒装备深处的潜能，装备的机制词条效果<color=#D8A540>+25%</color>",
         .PassiveId = "affix_amp"},
        {.Id = "t_mastery_awake", .Name = "专精觉醒",
         .Description = "舍弃防守换来极致锋芒，暴击伤害<color=#E6563D>翻倍</color>，防御<color=#FFA500>-10%</color>",
         .PassiveId = "mastery_awake", .StatModifier = {.DefPct = -0.1f}},
        {.Id = "t_phoenix", .Name = "浴火重生",
         .Description = "于灰烬之中涅槃，首次死亡时以<color=#54D35E>30%生命</color>复活，"
                        "每次冒险限<color=#D8A540>1次</color>",
         .PassiveId = "phoenix"},
        {.Id = "t_time_warp", .Name = "时间扭曲",
         .Description = "时间之流为你弯折，前<color=#E6563D>3回合</color>伤害<color=#E6563D>+15%</color>，"
                        "全属性<color=#D8A540>+5</color>",
         .PassiveId = "time_warp"},
        {.Id = "t_shield_reflect", .Name = "荆棘护盾",
         .Description = "护盾之上荆棘丛生，拥有<color=#599CF0>护盾</color>时反弹所受伤害的<color=#E6563D>15%</color>",
         .PassiveId = "shield_reflect"},
        {.Id = "t_merc_fury", .Name = "军团之怒",
         .Description = "众志成城的怒火，每名存活的佣兵使全队伤害<color=#E6563D>+8%</color>，"
                        "受到的伤害<color=#599CF0>-5%</color>",
         .PassiveId = "merc_fury"},
        {.Id = "t_item_magnet", .Name = "道具磁石",
         .Description = "道具总会自己找上门，每次胜利必定掉落<color=#D8A540>1个道具</color>，"
                        "商店道具价格<color=#D8A540>-30%</color>",
         .PassiveId = "item_magnet"},
        {.Id = "t_blood_pact", .Name = "血之契约",
         .Description = "以鲜血签下契约，献祭<color=#FFA500>10%最大生命</color>，"
                        "攻击和法强<color=#E6563D>+20%</color>，暴击率<color=#E6563D>+10%</color>",
         .PassiveId = "blood_pact", .StatModifier = {.AtkPct = 0.2f, .MatkPct = 0.2f, .CritPct = 0.1f}},
        {.Id = "t_mirror", .Name = "镜像之力",
         .Description = "镜中倒影随你而动，每<color=#E6563D>5回合</color>自动再次施放上次的技能，"
                        "<color=#599CF0>不消耗能量</color>",
         .PassiveId = "mirror"},
        {.Id = "t_death_mark", .Name = "死亡宣告",
         .Description = "丧钟已经敲响，连续攻击同一敌人<color=#D8A540>4次</color>后，"
                        "下次攻击<color=#E6563D>必定暴击</color>并附加<color=#E6563D>真实伤害</color>",
         .PassiveId = "death_mark"},
        {.Id = "t_treasure_eye", .Name = "鉴宝之眼",
         .Description = "慧眼能识世间珍宝，掉落装备的品质<color=#D8A540>提升1级</color>，"
                        "商店出现<color=#D8A540>史诗及以上</color>装备的概率<color=#D8A540>翻倍</color>",
         .PassiveId = "treasure_eye"},
        {.Id = "t_init_orange_merc", .Name = "金牌佣兵",
         .Description = "传奇战士慕名而来，开局获得<color=#D8A540>1名传说品质</color>的佣兵",
         .PassiveId = "init_orange_merc"},
    };
}

// Each of the 15 rows names a passive, and nine also set ClassReq, which ties the talent to one
// base class. Warrior, mage, ranger and assassin have two such talents each, the priest has one
// and the vampire none; the other six rows are open to every class. The requirement is written
// twice, as the class id in ClassReq and as the violet label that opens the description. Both have
// to name the same class, or the player reads one restriction while the data holds another.
std::vector<TalentOption> MythicTalents() {
    // Some texts grow with progress and state a ceiling. "t_infinity" gives +12% per three floors,
    // so its limit of +60% is reached after 15 floors. "t_dmg_escalate" starts with a limit of
    // +30% and adds 5% for every five floors, so after ten floors it stands at +40%, which takes
    // 40 victories to fill. The orange FFA500 in "t_meteor_spam" marks a price the player pays, as
    // it does in "t_mastery_awake" and "t_blood_pact".
    return {
        {.Id = "t_reincarnation_admin", .Name = "轮回管理员",
         .Description = "执掌轮回的权柄，天赋选择<color=#D8A540>+1轮</color>，每轮候选<color=#D8A540>+1</color>，"
                        "每层全属性<color=#D8A540>+2</color>",
         .PassiveId = "reincarnation_admin"},
        {.Id = "t_meteor_spam", .Name = "陨星连发",
         .Description = "<color=#B985F5>🔮法师专属</color> 星陨如雨，焚尽苍穹，陨星<color=#D8A540>无冷却</color>，"
                        "每次施放法强<color=#E6563D>永久+3</color>，消耗<color=#FFA500>每次+15</color>",
         .PassiveId = "meteor_spam", .ClassReq = "mage"},
        {.Id = "t_undying", .Name = "永不倒下",
         .Description = "<color=#B985F5>🛡️战士专属</color> 战魂不灭，屹立不倒，"
                        "受到致命伤害时以<color=#54D35E>50%生命</color>复活，"
                        "<color=#E6563D>3回合</color>内<color=#599CF0>免疫控制</color>且伤害<color=#E6563D>+25%</color>，"
                        "每场战斗限<color=#D8A540>1次</color>",
         .PassiveId = "undying", .ClassReq = "warrior"},
        {.Id = "t_venom_blast", .Name = "毒爆领域",
         .Description = "<color=#B985F5>🏹游侠专属</color> 剧毒蔓延，寸草不生，"
                        "<color=#E6563D>中毒</color>达到<color=#D8A540>5层</color>时引爆，"
                        "对全体敌人造成其<color=#E6563D>20%最大生命</color>的伤害，并扩散<color=#E6563D>3层中毒</color>",
         .PassiveId = "venom_blast", .ClassReq = "ranger"},
        {.Id = "t_holy_echo", .Name = "神迹回响",
         .Description = "<color=#B985F5>✨牧师专属</color> 圣歌回荡，救赎亦是审判，"
                        "治疗量的<color=#54D35E>50%</color>化为对全体敌人的<color=#E6563D>神圣伤害</color>",
         .PassiveId = "holy_echo", .ClassReq = "priest"},
        {.Id = "t_god_slayer", .Name = "弑神者",
         .Description = "神明亦可斩落，Boss战中伤害<color=#E6563D>+35%</color>，"
                        "受到的伤害<color=#599CF0>-20%</color>，击杀Boss后<color=#599CF0>回满能量</color>",
         .PassiveId = "god_slayer"},
        {.Id = "t_dmg_escalate", .Name = "战意凝聚",
         .Description = "战火淬炼锋芒，每次胜利伤害<color=#E6563D>永久+1%</color>，"
                        "至多<color=#D8A540>+30%</color>（每5层+5%）",
         .PassiveId = "dmg_escalate"},
        {.Id = "t_war_council", .Name = "全军出击",
         .Description = "号角响彻战场，佣兵技能冷却<color=#E6563D>-1</color>，"
                        "佣兵攻击和法强<color=#E6563D>+25%</color>，开局全队获得<color=#599CF0>护盾</color>",
         .PassiveId = "war_council"},
        {.Id = "t_infinity", .Name = "无尽轮回",
         .Description = "轮回永无止境，每<color=#D8A540>3层</color>所有天赋效果<color=#D8A540>+12%</color>，"
                        "至多<color=#D8A540>+60%</color>",
         .PassiveId = "infinity"},
        {.Id = "t_chaos_lord", .Name = "混沌领主",
         .Description = "混沌听从你的号令，攻击附加<color=#E6563D>随机减益</color>"
                        "（<color=#E6563D>破甲</color>、<color=#E6563D>灼烧</color>、"
                        "<color=#E6563D>中毒</color>、<color=#E6563D>减速</color>），"
                        "带有减益的敌人受到的伤害<color=#E6563D>+12%</color>",
         .PassiveId = "chaos_lord"},
        {.Id = "t_sword_saint", .Name = "剑圣",
         .Description = "<color=#B985F5>🛡️战士专属</color> 人剑合一，登峰造极，普攻<color=#E6563D>必定暴击</color>，"
                        "并获得<color=#E6563D>1次额外行动</color>",
         .PassiveId = "sword_saint", .ClassReq = "warrior"},
        {.Id = "t_archmage", .Name = "大魔导师",
         .Description = "<color=#B985F5>🔮法师专属</color> 万法归一，随心所欲，技能消耗<color=#599CF0>-30%</color>，"
                        "法术暴击时<color=#E6563D>眩晕1回合</color>",
         .PassiveId = "archmage", .ClassReq = "mage"},
        {.Id = "t_hunter_eye", .Name = "猎手之眼",
         .Description = "<color=#B985F5>🏹游侠专属</color> 目光所及，猎物无处遁形，暴击率<color=#E6563D>+10%</color>，"
                        "每次暴击攻击<color=#E6563D>+5%</color>（本场战斗累计）",
         .PassiveId = "hunter_eye", .ClassReq = "ranger"},
        {.Id = "t_death_sentence", .Name = "死神宣判",
         .Description = "<color=#B985F5>🗡️刺客专属</color> 死神之镰，从不落空，"
                        "攻击会<color=#E6563D>标记</color>敌人，"
                        "被标记者生命低于<color=#54D35E>20%</color>时<color=#E6563D>直接处决</color>，"
                        "并恢复<color=#599CF0>30能量</color>",
         .PassiveId = "death_sentence", .ClassReq = "assassin"},
        {.Id = "t_shadow_clone", .Name = "影分身",
         .Description = "<color=#B985F5>🗡️刺客专属</color> 如影随形，虚实难辨，"
                        "每次攻击<color=#E6563D>30%</color>概率由影分身追击，造成<color=#E6563D>0.5倍攻击</color>伤害",
         .PassiveId = "shadow_clone", .ClassReq = "assassin"},
    };
}

// clang-format on

void AppendRarity(std::vector<TalentOption>& pool, TalentRarity rarity, std::string_view icon,
                  const std::vector<TalentOption>& rows) {
    // The loop variable has to be a copy: the rows come in by const reference, and the next two
    // lines write to the talent. Rows go behind those already in the pool and keep their order,
    // and an empty list leaves the pool as it was.
    for (TalentOption talent : rows) {
        // No row sets Rarity or Icon itself, and a value set there would be overwritten here. The
        // function in which a row stands therefore decides its rarity, and moving the row to
        // another one is enough to change it.
        talent.Rarity = rarity;
        talent.Icon = icon;
        pool.push_back(talent);
    }
}

}  // namespace

// Callers share one vector and can't change it, so a talent that has to be altered during a run
// must be copied first. References and pointers to its elements stay valid, because nothing is
// added after the pool is built. The pool is not filtered by class: talents with a ClassReq stand
// among the others, so a caller that offers talents has to compare ClassReq with the player's
// class.
const std::vector<TalentOption>& NormalTalentPool() {
    // The lambda lets the constant be filled in several steps. C++ runs it once, on the first
    // call, and makes other threads wait until it is done, so no caller sees a half-filled pool.
    static const std::vector<TalentOption> pool = [] {
        std::vector<TalentOption> talents;
        // The calls go from the lowest rarity to the highest, so the pool is grouped by rarity:
        // common talents take positions 0 to 19, rare 20 to 41, epic 42 to 58, legendary 59 to 71
        // and mythic 72 to 86, 87 in all. One more row in an early group shifts everything behind
        // it, so a position is no lasting key for a talent; its Id is. The temporary list of rows
        // lives until the call ends, which is enough because AppendRarity copies from it.
        AppendRarity(talents, "普通", "⚪", CommonTalents());
        AppendRarity(talents, "稀有", "🟢", RareTalents());
        AppendRarity(talents, "史诗", "🟣", EpicTalents());
        AppendRarity(talents, "传说", "🟠", LegendaryTalents());
        // This is the last group. TalentRarity also has "超神級" above it, but no talent of that
        // rarity enters this pool, so code that draws a rarity first must not expect to find one
        // here.
        AppendRarity(talents, "神级", "🔴", MythicTalents());
        return talents;
    }();
    return pool;
}

}  // namespace zuvazoved
