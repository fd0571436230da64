/*
 * Holds the tower's random events as plain data: the story text of each event and the choices it
 * offers. No effect is carried out here. A choice carries a `Result` key that names its outcome
 * and, where it has a price, a `Cost`, so the code that applies outcomes has to know each key used
 * in the table. `Text` and `Desc` are wording for the player, and changing a figure in them does
 * not change the rule behind it. The table is built once, on the first call, and is read-only
 * afterwards.
 */
#include "content/events.h"

namespace zuvazoved {

// clang-format off

const std::vector<TowerEventData>& BuildTowerEventPool() {
    // Each event has at least one choice without a `Cost`, so a player with no gold is not stuck;
    // a new event should keep to this. "nothing" is the shared key for walking away and, where
    // present, comes last. Events have two to six choices. The enhancing and upgrading events
    // spell out one choice per equipment slot, so a new slot needs a row in both. Stakes appear
    // twice, as in "gamble_40" with a `Cost` of 40, and must be changed together. Odds appear only
    // in `Desc`, such as the casino's 33%, 33% and 34%, which add up to 100%.
    static const std::vector<TowerEventData> pool = {
        {.Id = "evt_chest", .Name = "神秘宝箱", .Icon = "📦", .Type = "loot",
         .Text = "你发现了一个散发微光的宝箱，锁已经腐朽。",
         .Options = {
             {.Text = "打开宝箱", .Desc = "获得随机装备和金币", .Result = "loot_random"},
             {.Text = "谨慎离开", .Desc = "获得少量金币", .Result = "gold_small"},
         }},

        {.Id = "evt_merchant", .Name = "流浪商人", .Icon = "🧳", .Type = "shop",
         .Text = "一个披着斗篷的商人从阴影中走出：'有好东西要看看吗？'",
         .Options = {
             {.Text = "购买随机装备", .Desc = "获得随机品质装备", .Result = "buy_equip", .Cost = 55},
             {.Text = "购买临时强化", .Desc = "全属性临时+10%", .Result = "buy_buff", .Cost = 35},
             {.Text = "不买，走了", .Result = "nothing"},
         }},

        {.Id = "evt_blacksmith", .Name = "铁匠铺", .Icon = "🔨", .Type = "shop",
         .Text = "一位强壮的铁匠正在锤打装备：'要强化装备吗？价格公道。'",
         .Options = {
             {.Text = "强化武器 ⚔️", .Desc = "武器强化+1", .Result = "enhance_weapon", .Cost = 40},
             {.Text = "强化头盔 🪖", .Desc = "头盔强化+1", .Result = "enhance_helmet", .Cost = 40},
             {.Text = "强化胸甲 🛡️", .Desc = "胸甲强化+1", .Result = "enhance_chest", .Cost = 40},
             {.Text = "强化护符 📿", .Desc = "护符强化+1", .Result = "enhance_amulet", .Cost = 40},
             {.Text = "强化戒指 💍", .Desc = "戒指强化+1", .Result = "enhance_ring", .Cost = 40},
             {.Text = "离开", .Result = "nothing"},
         }},

        {.Id = "evt_shrine", .Name = "神秘祭坛", .Icon = "⛩️", .Type = "blessing",
         .Text = "一座古老的祭坛散发着神秘光芒，似乎在邀请你触碰...",
         .Options = {
             {.Text = "触碰祭坛", .Desc = "随机获得增益或代价", .Result = "shrine_bless"},
             {.Text = "献祭金币", .Desc = "必定获得强力增益", .Result = "shrine_pay", .Cost = 55},
             {.Text = "敬而远之", .Result = "nothing"},
         }},

        {.Id = "evt_fountain", .Name = "治愈泉水", .Icon = "⛲", .Type = "heal",
         .Text = "清澈的泉水从裂缝中涌出，散发着淡淡的生命气息。",
         .Options = {
             {.Text = "饮用泉水", .Desc = "恢复全部HP", .Result = "heal_full"},
             {.Text = "装瓶带走", .Desc = "获得一瓶恢复药水", .Result = "heal_potion"},
         }},

        {.Id = "evt_trap", .Name = "隐藏陷阱", .Icon = "⚠️", .Type = "danger",
         .Text = "地板突然下陷！毒气从缝隙中喷涌而出！",
         .Options = {
             {.Text = "强行冲过", .Desc = "受到伤害但通过", .Result = "trap_damage"},
             {.Text = "原路返回", .Desc = "安全但浪费时间", .Result = "trap_safe"},
         }},

        {.Id = "evt_npc", .Name = "迷路的冒险者", .Icon = "🧑", .Type = "story",
         .Text = "一位受伤的冒险者靠在墙边：'能帮帮我吗？我知道前方的秘密...'",
         .Options = {
             {.Text = "治疗并帮助", .Desc = "获得前方Boss情报", .Result = "npc_help"},
             {.Text = "搜刮财物", .Desc = "获得金币但良心不安", .Result = "npc_loot"},
             {.Text = "无视继续前进", .Result = "nothing"},
         }},

        {.Id = "evt_gamble", .Name = "赌徒", .Icon = "🎲", .Type = "shop",
         .Text = "一个戴帽子的家伙冲你招手：'来猜大小？赢了翻倍！'",
         .Options = {
             {.Text = "押注小额", .Desc = "50%概率翻倍", .Result = "gamble_40", .Cost = 40},
             {.Text = "押注大额", .Desc = "50%概率翻倍", .Result = "gamble_80", .Cost = 80},
             {.Text = "不赌", .Result = "nothing"},
         }},

        {.Id = "evt_cursed_relic", .Name = "诅咒遗物", .Icon = "💎", .Type = "danger",
         .Text = "地上散落着一件泛着紫光的遗物，似乎蕴含强大的力量……但也隐隐传来不祥之感。",
         .Options = {
             {.Text = "拾取遗物", .Desc = "获得稀有装备，但永久HP-30", .Result = "cursed_relic_take"},
             {.Text = "净化后拾取", .Desc = "安全获取稀有装备", .Result = "cursed_relic_purify", .Cost = 70},
             {.Text = "明智离开", .Result = "nothing"},
         }},

        {.Id = "evt_training", .Name = "修炼场", .Icon = "🏋️", .Type = "blessing",
         .Text = "一处古老的修炼场地，空气中弥漫着灵力。你可以在此短暂修炼。",
         .Options = {
             {.Text = "修炼攻击", .Result = "train_atk"},
             {.Text = "修炼法强", .Result = "train_matk"},
             {.Text = "修炼防御", .Result = "train_def"},
             {.Text = "修炼生命", .Result = "train_hp"},
         }},

        {.Id = "evt_sacrifice", .Name = "献祭祭坛", .Icon = "🩸", .Type = "danger",
         .Text = "一座被鲜血浸染的祭坛，刻着古老的文字：'以血换力，以命换运。'",
         .Options = {
             {.Text = "献祭HP换攻击", .Desc = "当前HP-30%，永久攻击提升", .Result = "sacrifice_hp_atk"},
             {.Text = "献祭金币换装备", .Desc = "获得史诗装备", .Result = "sacrifice_gold", .Cost = 110},
             {.Text = "退后三步", .Result = "nothing"},
         }},

        {.Id = "evt_wanderer", .Name = "神秘旅者", .Icon = "🧙", .Type = "story",
         .Text = "一位蒙面旅者坐在路边，面前摆着三张牌：'命运只给你一次选择。'",
         .Options = {
             {.Text = "翻开左边的牌", .Desc = "??? 未知效果", .Result = "wanderer_left"},
             {.Text = "翻开中间的牌", .Desc = "??? 未知效果", .Result = "wanderer_mid"},
             {.Text = "翻开右边的牌", .Desc = "??? 未知效果", .Result = "wanderer_right"},
         }},

        {.Id = "evt_treasure", .Name = "藏宝室", .Icon = "👑", .Type = "loot",
         .Text = "你发现了一扇隐藏的门，推开后是一间堆满财宝的密室！",
         .Options = {
             {.Text = "搜刮金币", .Desc = "获得大量金币", .Result = "treasure_gold"},
             {.Text = "寻找装备", .Desc = "获得稀有装备", .Result = "treasure_equip"},
             {.Text = "搜索隐藏道具", .Desc = "获得随机道具x2", .Result = "treasure_item"},
         }},

        {.Id = "evt_campfire", .Name = "篝火营地", .Icon = "🔥", .Type = "heal",
         .Text = "一处温暖的篝火在风中摇曳，这是休息的好地方。",
         .Options = {
             {.Text = "休息恢复", .Desc = "恢复50%HP", .Result = "campfire_rest"},
             {.Text = "烹饪食物", .Desc = "临时增加最大HP 15%", .Result = "campfire_cook"},
             {.Text = "冥想修炼", .Desc = "恢复全部能量", .Result = "campfire_meditate"},
         }},

        {.Id = "evt_library", .Name = "古代图书馆", .Icon = "📚", .Type = "blessing",
         .Text = "满是灰尘的书架上，一本泛着金光的书引起了你的注意。",
         .Options = {
             {.Text = "阅读魔法书", .Desc = "获得1技能点", .Result = "library_magic"},
             {.Text = "阅读战术书", .Desc = "下次战斗伤害+20%", .Result = "library_tactic"},
             {.Text = "翻找值钱的书", .Desc = "找到值钱的书卖掉", .Result = "library_sell"},
         }},

        {.Id = "evt_mirror", .Name = "命运之镜", .Icon = "🪞", .Type = "blessing",
         .Text = "一面巨大的镜子悬浮在空中。你看到镜中的自己似乎更加强大……",
         .Options = {
             {.Text = "触碰镜面", .Desc = "随机一项属性大幅提升", .Result = "mirror_touch"},
             {.Text = "打碎镜子", .Desc = "获得碎片金币但可能受伤", .Result = "mirror_break"},
             {.Text = "凝视自己", .Desc = "顿悟，获得经验", .Result = "mirror_gaze"},
         }},

        {.Id = "evt_prisoner", .Name = "被囚的勇者", .Icon = "⛓️", .Type = "story",
         .Text = "牢笼中关着一位奄奄一息的勇者：'救我出去，我的力量就是你的！'",
         .Options = {
             {.Text = "打开牢笼", .Desc = "花费金币救人，获得永久增益", .Result = "prisoner_free", .Cost = 30},
             {.Text = "索要报酬", .Desc = "他给你金币作为酬谢", .Result = "prisoner_deal"},
             {.Text = "视而不见", .Result = "nothing"},
         }},

        {.Id = "evt_alchemist", .Name = "炼金术士", .Icon = "🧙", .Type = "shop",
         .Text = "一位炼金术士在角落摆弄着瓶瓶罐罐，闪烁的液体散发诱人光芒。",
         .Options = {
             {.Text = "🧪 购买强化药剂", .Desc = "永久攻击/防御提升", .Result = "alch_stat", .Cost = 60},
             {.Text = "💊 购买生命精华", .Desc = "永久HP提升并回复", .Result = "alch_hp", .Cost = 45},
             {.Text = "🔮 购买神秘卷轴", .Desc = "获得1个技能点", .Result = "alch_scroll", .Cost = 80},
             {.Text = "离开", .Result = "nothing"},
         }},

        {.Id = "evt_casino", .Name = "命运赌场", .Icon = "🎰", .Type = "shop",
         .Text = "一座华丽的赌场大门敞开，里面传来金币碰撞的声响。'来吧，试试你的运气！'",
         .Options = {
             {.Text = "🎲 全押！", .Desc = "33%三倍金币，33%史诗装备，34%全输", .Result = "casino_allin", .Cost = 120},
             {.Text = "🃏 买一张彩票", .Desc = "50%稀有装备，50%什么也没有", .Result = "casino_ticket", .Cost = 50},
             {.Text = "算了不赌", .Result = "nothing"},
         }},

        {.Id = "evt_wishing_well", .Name = "许愿池", .Icon = "⛲", .Type = "blessing",
         .Text = "一口古老的许愿池，池底闪烁着无数金币的光芒。据说投入金币可以实现愿望。",
         .Options = {
             {.Text = "🪙 投入少量金币", .Desc = "随机一项属性提升", .Result = "wish_small", .Cost = 30},
             {.Text = "💰 投入大量金币", .Desc = "全属性提升", .Result = "wish_big", .Cost = 80},
             {.Text = "🏊 跳进去捞钱", .Desc = "试试运气……", .Result = "wish_steal"},
         }},

        {.Id = "evt_field_hospital", .Name = "战地医馆", .Icon = "🏥", .Type = "heal",
         .Text = "一间简陋但温馨的医馆，老军医正在整理药材。'需要治疗吗？'",
         .Options = {
             {.Text = "💚 全面治疗", .Desc = "全员HP回满", .Result = "hospital_full", .Cost = 50},
             {.Text = "💉 购买急救包", .Desc = "获得2瓶恢复药水", .Result = "hospital_kit", .Cost = 35},
             {.Text = "🩹 简单包扎", .Desc = "免费回复25% HP", .Result = "hospital_free"},
         }},

        {.Id = "evt_bounty_board", .Name = "悬赏公告", .Icon = "📜", .Type = "story",
         .Text = "公告栏上贴满了悬赏任务，其中几张看起来奖励丰厚。'交保证金即可接取悬赏。'",
         .Options = {
             {.Text = "⚔️ 接受精英悬赏", .Desc = "交保证金，立刻挑战精英", .Result = "bounty_elite", .Cost = 40},
             {.Text = "📋 购买情报", .Desc = "获得战术护盾", .Result = "bounty_intel", .Cost = 30},
             {.Text = "只是看看", .Result = "nothing"},
         }},

        {.Id = "evt_enchanter", .Name = "附魔师", .Icon = "🔮", .Type = "shop",
         .Text = "一位神秘的附魔师支起了摊位，桌上摆满了发光的符文石。'我能为你的装备注入新的力量。'",
         .Options = {
             {.Text = "💎 追加词条", .Desc = "为一件装备追加1条新词条", .Result = "enchant_add", .Cost = 100},
             {.Text = "不需要", .Result = "nothing"},
         }},

        {.Id = "evt_runesmith", .Name = "符文工匠", .Icon = "🔨", .Type = "shop",
         .Text = "一位矮人工匠在锻造台前挥汗如雨。'想让装备更强？交给我！批量强化，价格公道！'",
         .Options = {
             {.Text = "🔨 随机强化+1", .Desc = "随机一件装备强化+1", .Result = "rune_random1", .Cost = 100},
             {.Text = "🔥 随机两件强化+1", .Desc = "随机两件装备各强化+1", .Result = "rune_random2", .Cost = 300},
             {.Text = "算了", .Result = "nothing"},
         }},

        {.Id = "evt_upgrader", .Name = "品质提升师", .Icon = "⬆️", .Type = "shop",
         .Text = "一位戴着单片眼镜的鉴定师微微一笑：'我能看透装备的潜力，让它升华到更高的品质。'",
         .Options = {
             {.Text = "提升武器 ⚔️", .Desc = "武器品质+1级", .Result = "upgrade_weapon", .Cost = 120},
             {.Text = "提升头盔 🪖", .Desc = "头盔品质+1级", .Result = "upgrade_helmet", .Cost = 120},
             {.Text = "提升胸甲 🛡️", .Desc = "胸甲品质+1级", .Result = "upgrade_chest", .Cost = 120},
             {.Text = "提升护符 📿", .Desc = "护符品质+1级", .Result = "upgrade_amulet", .Cost = 120},
             {.Text = "提升戒指 💍", .Desc = "戒指品质+1级", .Result = "upgrade_ring", .Cost = 120},
             {.Text = "不需要", .Result = "nothing"},
         }},

        {.Id = "evt_arcane_merchant", .Name = "秘法商人", .Icon = "🧪", .Type = "shop",
         .Text = "一位提着药箱的旅行商人向你招手：'上好的秘药，喝了永久见效，童叟无欺！'",
         .Options = {
             {.Text = "💪 力量秘药", .Desc = "永久攻击提升", .Result = "potion_atk", .Cost = 80},
             {.Text = "✨ 法力秘药", .Desc = "永久法强提升", .Result = "potion_matk", .Cost = 80},
             {.Text = "🛡️ 铁壁秘药", .Desc = "永久防御提升", .Result = "potion_def", .Cost = 80},
             {.Text = "❤️ 生命秘药", .Desc = "永久HP提升", .Result = "potion_hp", .Cost = 60},
             {.Text = "⚡ 疾风秘药", .Desc = "永久速度提升", .Result = "potion_spd", .Cost = 100},
             {.Text = "不买了", .Result = "nothing"},
         }},

        {.Id = "evt_soul_forge", .Name = "灵魂熔炉", .Icon = "🔥", .Type = "danger",
         .Text = "一座燃烧着幽蓝火焰的熔炉矗立在路旁。上面刻着铭文：'献上金币，熔炼灵魂，获得力量--但结果无法预料。'",
         .Options = {
             {.Text = "🔥 熔炼攻击之力", .Desc = "永久攻击+随机值", .Result = "forge_atk", .Cost = 120},
             {.Text = "🔥 熔炼法力之力", .Desc = "永久法强+随机值", .Result = "forge_matk", .Cost = 120},
             {.Text = "🔥 熔炼生命之力", .Desc = "永久HP+随机值", .Result = "forge_hp", .Cost = 100},
             {.Text = "🔥 熔炼全属性", .Desc = "五项属性各+随机值", .Result = "forge_all", .Cost = 200},
             {.Text = "太危险了", .Result = "nothing"},
         }},

        {.Id = "evt_arena", .Name = "地下武斗场", .Icon = "🏟️", .Type = "shop",
         .Text = "一个隐秘的地下武斗场，门口的壮汉说：'交入场费，赢了能变强，输了……也能变强。'",
         .Options = {
             {.Text = "⚔️ 攻击特训", .Desc = "永久攻击/速度提升", .Result = "arena_atk", .Cost = 60},
             {.Text = "🛡️ 防御特训", .Desc = "永久防御/HP提升", .Result = "arena_def", .Cost = 60},
             {.Text = "🌟 全能特训", .Desc = "全属性提升", .Result = "arena_all", .Cost = 150},
             {.Text = "不参加", .Result = "nothing"},
         }},

        {.Id = "evt_life_spring", .Name = "生命之泉", .Icon = "🌿", .Type = "blessing",
         .Text = "一汪碧绿的泉水从古树根部涌出，空气中弥漫着清新的草木芬芳。靠近时，你感到伤口在缓缓愈合。",
         .Options = {
             {.Text = "🌿 饮用泉水", .Desc = "永久最大生命提升", .Result = "spring_drink"},
             {.Text = "🌿 浸泡疗伤", .Desc = "全员恢复70%HP", .Result = "spring_heal"},
             {.Text = "🌿 收集泉水带走", .Desc = "获得生命滋养", .Result = "spring_bottle", .Cost = 50},
             {.Text = "离开此地", .Result = "nothing"},
         }},
    };
    // Despite the name, only the first call builds anything; later calls return the same vector.
    // It is const, so a caller that wants to shuffle the events or drop those already seen must
    // work on a copy or on indices. References to single events stay valid until the program
    // exits. Events should be told apart by `Id`, since icons repeat: ⛲ belongs to both
    // "evt_fountain" and "evt_wishing_well". `Type` does not say whether a choice costs gold
    // either: "evt_shrine" is a "blessing" but has a choice priced at 55.
    return pool;
}

// clang-format on

}  // namespace zuvazoved
