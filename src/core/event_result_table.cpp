/*
 * Maps the result key of an event option to a function that changes the run and returns the
 * sentence for the result card. FindEventResultEffect searches a constant table first, then the
 * keys built from equipment slots, then the fixed rune and enchant keys. HandleEventChoice charges
 * the option before it calls the effect, so an effect runs with the price already gone from the
 * purse. Small helpers apply a gain and return its amount, so the change and the figure in the
 * text come from one number. The draws made here come from game.random, so adding or reordering
 * one shifts those that follow.
 */
#include "core/event_result_table.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/saturating.h"
#include "core/event_effects.h"
#include "core/event_results.h"
#include "rules/character/equipment_creation.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/equipment_upgrades.h"
#include "rules/character/experience.h"
#include "state/game.h"

namespace zuvazoved {
namespace {

// Gives 1 to 100, as the upper bound is exclusive. A test of Roll(game) <= 40 therefore holds for
// exactly 40 of 100 values, with 40 itself included.
int Roll(Game& game) {
    return game.random.Range(1, 101);
}

// The upper bound is not reached: Draw(game, 15, 26) gives 15 to 25.
int Draw(Game& game, int min, int maxExclusive) {
    return game.random.Range(min, maxExclusive);
}

// Creates the piece and hands it over in one step; the returned text is that of AddEquipmentDrop.
// The piece may end up waiting for the player's decision, which AdvanceToNextEvent checks before
// it stores a result card. Without a rarity an empty one is passed on, so
// CreateRandomEventEquipment settles the quality.
std::string Drop(Game& game, Quality rarity = {}) {
    return AddEquipmentDrop(game, CreateRandomEventEquipment(game, rarity));
}

// Returns the amount asked for, not the change in the purse, so the call can stand inside the text
// that reports it.
int AddGold(Game& game, int amount) {
    Increase(game.run.runGold, amount);
    return amount;
}

/// A permanent HP bonus that also heals by as much.
int GainHp(Game& game, int amount) {
    // The bonus goes in before the heal, because HealPartyFlat makes a maximum that was raised
    // just before count at once. Swapped, the heal would work against the old maximum.
    ApplyEventStatBonus(game, "hp", amount);
    HealPartyFlat(game, amount);
    return amount;
}

// Records the bonus and nothing more. For "hp" this means that current HP is not healed; an effect
// that wants that uses GainHp or heals in a step of its own.
int GainStat(Game& game, StatKey key, int amount) {
    ApplyEventStatBonus(game, key, amount);
    return amount;
}

// 15% of the player's maximum HP, but at least 12. The share takes over at about 80 maximum HP: at
// 60 it would be 9, so 12 is given, while at 200 it gives about 30.
CombatNumber TacticalShield(const Game& game) {
    return Max(12, game.character.playerMaxHp * 0.15f);
}

// An even chance to get twice the stake back. The stake is looked up through the current event's
// option, so this must run before the event index moves. With a cost of 40 the purse has already
// lost 40; a win adds 80, a net gain of 40, and a loss changes nothing more. If the key is not an
// option of the current event, the stake is 0.
std::string Gamble(Game& game, std::string_view key) {
    const int stake = GetCurrentEventOptionCost(game, key);  // Already paid.
    if (game.random.Chance(0.5f)) {
        const int winnings = SaturatingMultiply(2, stake);
        AddGold(game, winnings);
        return fmt::format("🎲 你赢了！获得 {} 金币！", winnings);
    }
    return fmt::format("🎲 你输了...{} 金币没了。", stake);
}

using Entry = std::pair<std::string_view, EventResultEffect>;

// Each effect in the order in which its amounts are drawn and applied.
const Entry EventResultEffects[] = {
    // Leaving and healing.
    {"nothing", [](Game&, std::string_view, int) -> std::string { return "你继续前行。"; }},
    {"trap_safe", [](Game&, std::string_view, int) -> std::string { return "你安全地绕过了陷阱。"; }},
    {"trap_damage",
     [](Game& game, std::string_view, int) -> std::string {
         // A share of current HP, not of the maximum, so repeated traps take less and less, and
         // none of them takes the last point.
         DamagePartyPercent(game, 0.15f);
         return "你冲过了陷阱，但受到了伤害！全员HP-15%。";
     }},
    {"heal_full",
     [](Game& game, std::string_view, int) -> std::string {
         HealPartyFull(game);
         return "清凉的泉水恢复了你的全部体力！";
     }},
    {"hospital_full",
     [](Game& game, std::string_view, int) -> std::string {
         HealPartyFull(game);
         return "🏥 老军医妙手回春！全员HP完全恢复。";
     }},
    {"hospital_free",
     [](Game& game, std::string_view, int) -> std::string {
         // This heals by a share of the maximum HP, unlike the damage effects, which take a share
         // of the current HP.
         HealPartyPercent(game, 0.25f);
         return "🩹 简单包扎后感觉好多了。全员回复25% HP。";
     }},
    {"campfire_rest",
     [](Game& game, std::string_view, int) -> std::string {
         HealPartyPercent(game, 0.5f);
         return "篝火的温暖让你恢复了体力。全员HP恢复50%。";
     }},
    {"spring_heal",
     [](Game& game, std::string_view, int) -> std::string {
         HealPartyPercent(game, 0.7f);
         return "全员浸泡在温暖的泉水中，伤口迅速愈合！全员恢复70%HP。";
     }},
    {"campfire_meditate",
     [](Game& game, std::string_view, int) -> std::string {
         // Refills the player's MP only; HP and the mercenaries are left as they are.
         game.character.playerMp = game.character.playerMaxMp;
         return "冥想使你恢复了全部能量，精神焕发！";
     }},

    // Permanent HP.
    {"spring_drink",
     [](Game& game, std::string_view, int floor) {
         // The gain is applied while the arguments of the format call are evaluated, so removing
         // the figure from the text would remove the effect too. On floor 5 it is 15.
         return fmt::format("甘甜的泉水流入身体，你感到生命力在增强！永久最大生命+{}。",
                            GainHp(game, SaturatingAdd(floor, 10)));
     }},
    {"train_hp",
     [](Game& game, std::string_view, int floor) {
         // Twice the floor plus 20: 30 on floor 5. The saturating sum keeps a huge floor number
         // from overflowing.
         return fmt::format("生命修炼有成！永久HP提升了 {} 点。", GainHp(game, SaturatingSum({floor, floor, 20})));
     }},
    {"potion_hp",
     [](Game& game, std::string_view, int floor) {
         return fmt::format("❤️ 生命秘药入口！永久HP+{}。", GainHp(game, SaturatingSum({floor, floor, 30})));
     }},
    {"forge_hp",
     [](Game& game, std::string_view, int floor) {
         // The draw gives 20 to 50, and twice the floor is added: on floor 5 the gain is 30 to 60.
         const int drawn = Draw(game, 20, 51);
         return fmt::format("🔥 灵魂熔炉燃烧！永久HP+{}。", GainHp(game, SaturatingSum({drawn, floor, floor})));
     }},
    {"alch_hp",
     [](Game& game, std::string_view, int floor) {
         // The bonus comes before the heal, since HealPartyPercent takes its share of the maximum
         // HP as it stands at that moment. There is no flat heal here, so GainStat is used and not
         // GainHp.
         const int hp = GainStat(game, "hp", SaturatingAdd(floor, 20));
         HealPartyPercent(game, 0.3f);
         return fmt::format("💊 生命精华温暖全身！永久HP+{}，全员回复30%。", hp);
     }},
    {"spring_bottle",
     [](Game& game, std::string_view, int floor) {
         // The floor's share is rounded down before the fixed part is added: on floor 7, 4.2
         // becomes 4 and the gain is 12. It raises the maximum without healing.
         return fmt::format("你小心翼翼地将泉水收集起来，生命滋养转化为永久HP+{}。",
                            GainStat(game, "hp", ScaleByFloor(0.6f, floor) + 8));
     }},
    {"campfire_cook",
     [](Game& game, std::string_view, int) {
         // Worked out once, before the bonus is applied, so that the bonus, the heal and the text
         // share one figure. Reading the maximum again afterwards could give a larger share. At
         // 200 maximum HP it is about 30, and it is at least 1.
         const CombatNumber hp = Max(1, game.character.playerMaxHp * 0.15f);
         ApplyEventStatBonus(game, "hp", hp);
         HealPartyFlat(game, hp);
         return fmt::format("美味的食物让你力量倍增！最大HP+{}。", hp);
     }},

    // Permanent stats.
    {"train_atk",
     [](Game& game, std::string_view, int floor) {
         // GetEventOptionDesc repeats this formula for the text under the option, so both must
         // change together. On floor 7 it gives 4 + 5 = 9.
         return fmt::format("⚔️ 攻击特训完成！永久攻击+{}。", GainStat(game, "atk", ScaleByFloor(0.6f, floor) + 5));
     }},
    {"train_matk",
     [](Game& game, std::string_view, int floor) {
         return fmt::format("灵力修炼有成！法强永久提升了 {} 点。",
                            GainStat(game, "matk", ScaleByFloor(0.6f, floor) + 5));
     }},
    {"train_def",
     [](Game& game, std::string_view, int floor) {
         // Also repeated in GetEventOptionDesc. On floor 7, 2.8 is cut to 2 and the gain is 5.
         return fmt::format("🛡️ 防御特训完成！永久防御+{}。", GainStat(game, "def", ScaleByFloor(0.4f, floor) + 3));
     }},
    {"potion_atk",
     [](Game& game, std::string_view, int floor) {
         return fmt::format("💪 力量秘药入口！永久攻击+{}。", GainStat(game, "atk", ScaleByFloor(0.5f, floor) + 8));
     }},
    {"potion_matk",
     [](Game& game, std::string_view, int floor) {
         return fmt::format("✨ 法力秘药入口！永久法强+{}。", GainStat(game, "matk", ScaleByFloor(0.5f, floor) + 8));
     }},
    {"potion_def",
     [](Game& game, std::string_view, int floor) {
         return fmt::format("🛡️ 铁壁秘药入口！永久防御+{}。", GainStat(game, "def", ScaleByFloor(0.3f, floor) + 5));
     }},
    {"potion_spd",
     [](Game& game, std::string_view, int floor) {
         // The factor adds one point for each ten floors: the gain is 3 up to floor 9 and 4 from
         // floor 10.
         return fmt::format("⚡ 疾风秘药入口！永久速度+{}。", GainStat(game, "spd", ScaleByFloor(0.1f, floor) + 3));
     }},
    {"forge_atk",
     [](Game& game, std::string_view, int floor) {
         // Draws 6 to 14. On floor 7 the floor adds 4, so the gain is 10 to 18.
         const int drawn = Draw(game, 6, 15);
         return fmt::format("🔥 灵魂熔炉燃烧！永久攻击+{}。", GainStat(game, "atk", drawn + ScaleByFloor(0.6f, floor)));
     }},
    {"forge_matk",
     [](Game& game, std::string_view, int floor) {
         const int drawn = Draw(game, 6, 15);
         return fmt::format("🔥 灵魂熔炉燃烧！永久法强+{}。",
                            GainStat(game, "matk", drawn + ScaleByFloor(0.6f, floor)));
     }},
    {"alch_stat",
     [](Game& game, std::string_view, int floor) {
         // On floor 7 this gives 2 + 3 = 5 attack and 1 + 2 = 3 defence.
         const int atk = GainStat(game, "atk", ScaleByFloor(0.3f, floor) + 3);
         const int def = GainStat(game, "def", ScaleByFloor(0.2f, floor) + 2);
         return fmt::format("🧪 强化药剂入口！永久攻击+{}，防御+{}。", atk, def);
     }},
    {"prisoner_free",
     [](Game& game, std::string_view, int floor) {
         const int atk = GainStat(game, "atk", ScaleByFloor(0.4f, floor) + 4);
         const int def = GainStat(game, "def", ScaleByFloor(0.3f, floor) + 3);
         return fmt::format("勇者感激涕零：攻击+{}，防御+{}。", atk, def);
     }},
    {"arena_atk",
     [](Game& game, std::string_view, int floor) {
         // GetEventOptionDesc shows both figures before the choice and has its own copy of the two
         // formulas.
         const int atk = GainStat(game, "atk", ScaleByFloor(0.4f, floor) + 5);
         const int spd = GainStat(game, "spd", ScaleByFloor(0.1f, floor) + 1);
         return fmt::format("⚔️ 攻击特训完成！永久攻击+{}，速度+{}。", atk, spd);
     }},
    {"arena_def",
     [](Game& game, std::string_view, int floor) {
         const int def = GainStat(game, "def", ScaleByFloor(0.3f, floor) + 4);
         // One figure serves the permanent bonus, the immediate HP gain after it and the text.
         // GainStat alone would leave out the immediate gain. The same sum stands in
         // GetEventOptionDesc.
         const int hp = GainStat(game, "hp", SaturatingAdd(floor, 15));
         ApplyImmediateHpGainFromEventBonus(game, hp);
         return fmt::format("🛡️ 防御特训完成！永久防御+{}，HP+{}。", def, hp);
     }},
    {"arena_all",
     [](Game& game, std::string_view, int floor) {
         // Separate statements fix the order in which the five bonuses are applied. As arguments
         // of the format call they could run in whichever order the compiler picks.
         // GetEventOptionDesc copies these formulas as well.
         const int atk = GainStat(game, "atk", ScaleByFloor(0.3f, floor) + 3);
         const int matk = GainStat(game, "matk", ScaleByFloor(0.3f, floor) + 3);
         const int def = GainStat(game, "def", ScaleByFloor(0.2f, floor) + 2);
         const int hp = GainStat(game, "hp", SaturatingAdd(floor, 15));
         const int spd = GainStat(game, "spd", ScaleByFloor(0.1f, floor) + 1);
         ApplyImmediateHpGainFromEventBonus(game, hp);
         return fmt::format("🌟 全能特训完成！攻击+{}，法强+{}，防御+{}，HP+{}，速度+{}。", atk, matk, def, hp, spd);
     }},
    {"sacrifice_hp_atk",
     [](Game& game, std::string_view, int floor) {
         // The price in blood is a share of current HP: 100 HP falls to about 70, and a second
         // payment would cost about 21, not 30. It cannot kill, as the last point is kept.
         DamagePartyPercent(game, 0.3f);
         const int atk = GainStat(game, "atk", ScaleByFloor(0.8f, floor) + 10);
         return fmt::format("鲜血洒在祭坛上……你的攻击永久提升 {} 点，但当前HP-30%。", atk);
     }},
    {"forge_all",
     [](Game& game, std::string_view, int floor) -> std::string {
         // Each draw has its own statement, because the evaluation order of function arguments is
         // not fixed in C++ and the same random sequence could otherwise give different stats. On
         // floor 7 attack gains 3 to 8 from the draw and 2 from the floor, so 5 to 10.
         const int atk = Draw(game, 3, 9) + ScaleByFloor(0.4f, floor);
         const int matk = Draw(game, 3, 9) + ScaleByFloor(0.4f, floor);
         const int def = Draw(game, 2, 7) + ScaleByFloor(0.3f, floor);
         const int hp = SaturatingAdd(Draw(game, 10, 31), floor);
         const int spd = Draw(game, 1, 4) + ScaleByFloor(0.1f, floor);
         ApplyMultiStatBonus(game, atk, matk, def, hp, spd, true);
         return "🔥 灵魂熔炉全力燃烧！全属性永久提升。";
     }},
    {"wish_big",
     [](Game& game, std::string_view, int floor) -> std::string {
         // Nothing is drawn here, so the amounts can stand as arguments in whatever order they are
         // evaluated. On floor 7 they are 6 attack, 6 magic attack, 5 defence, 34 HP and 1 speed;
         // the final true asks for the HP to be healed as well.
         ApplyMultiStatBonus(game, ScaleByFloor(0.4f, floor) + 4, ScaleByFloor(0.4f, floor) + 4,
                             ScaleByFloor(0.3f, floor) + 3, SaturatingSum({floor, floor, 20}),
                             ScaleByFloor(0.1f, floor) + 1, true);
         return "⛲ 许愿池绽放金光！全属性永久提升。";
     }},
    {"wanderer_mid",
     [](Game& game, std::string_view, int floor) -> std::string {
         ApplyMultiStatBonus(game, ScaleByFloor(0.4f, floor) + 5, ScaleByFloor(0.4f, floor) + 5,
                             ScaleByFloor(0.3f, floor) + 3, SaturatingAdd(floor, 15), 0, true);
         return "🃏 中牌翻开--柔和光芒笼罩全身！全属性获得提升。";
     }},
    {"wish_small", [](Game& game, std::string_view, int) { return ApplyRandomEventStatBonus(game, false); }},
    {"mirror_touch", [](Game& game, std::string_view, int) { return ApplyRandomEventStatBonus(game, true); }},
    {"buy_buff",
     [](Game& game, std::string_view, int) -> std::string {
         ApplyTempStatBoost(game);
         return "商人给你施加了临时强化！全属性获得一小段永久化加成。";
     }},
    {"shrine_bless",
     [](Game& game, std::string_view, int) -> std::string {
         // A roll of 1 to 60 blesses and 61 to 100 curses, so the boost has a 60% chance.
         if (Roll(game) <= 60) {
             ApplyTempStatBoost(game);
             return "祭坛散发温暖光芒！你获得了强化效果。";
         }
         DamagePartyPercent(game, 0.1f);
         return "祭坛闪烁诡异光芒...你受到了轻微诅咒，HP-10%。";
     }},
    {"shrine_pay",
     [](Game& game, std::string_view, int floor) -> std::string {
         GainStat(game, "atk", ScaleByFloor(0.3f, floor) + 4);
         GainStat(game, "def", ScaleByFloor(0.2f, floor) + 3);
         // 12% of the maximum HP, but at least 10; the share takes over a little above 83 maximum
         // HP. At 200 it gives about 24.
         AddEventShield(game, Max(10, game.character.playerMaxHp * 0.12f));
         return "祭坛接受了你的供奉！你获得了强力祝福。";
     }},

    // Shields, skill points and experience.
    {"npc_help",
     [](Game& game, std::string_view, int) -> std::string {
         AddEventShield(game, TacticalShield(game));
         return "冒险者告诉了你前方Boss的弱点，获得战术护盾。";
     }},
    {"bounty_intel",
     [](Game& game, std::string_view, int) -> std::string {
         AddEventShield(game, TacticalShield(game));
         return "情报到手！获得战术护盾。";
     }},
    {"library_tactic",
     [](Game& game, std::string_view, int) -> std::string {
         AddEventShield(game, TacticalShield(game));
         return "情报到手！获得战术护盾。";
     }},
    {"library_magic",
     [](Game& game, std::string_view, int) -> std::string {
         // The sum saturates, so a count already at the largest int stays there and does not wrap
         // to a negative one.
         game.character.SetSkillPoints(SaturatingAdd(game.character.availableSkillPoints, 1));
         return "古老知识涌入脑海！获得 1 技能点。";
     }},
    {"alch_scroll",
     [](Game& game, std::string_view, int) -> std::string {
         game.character.SetSkillPoints(SaturatingAdd(game.character.availableSkillPoints, 1));
         return "古老知识涌入脑海！获得 1 技能点。";
     }},
    {"mirror_gaze",
     [](Game& game, std::string_view, int floor) {
         // Three times the floor plus 20, then adjusted by talents: 35 on floor 5 before the
         // adjustment. The adjusted figure is both granted and shown, so it must not be adjusted a
         // second time.
         const int exp = GetTalentAdjustedExpGain(game, SaturatingSum({floor, floor, floor, 20}));
         const LevelUps levelUps = AddRunExp(game, exp);
         // Read after the experience is added, so the text names the level just reached. Without a
         // level gained the clause is empty.
         const std::string levelText = levelUps.levels >= 1 ? fmt::format("，升级至 Lv.{}", game.run.runLevel) : "";
         return fmt::format("凝视镜中的自我，你顿悟了！获得 {} 经验{}。", exp, levelText);
     }},

    // Gold and consumables.
    {"gold_small",
     [](Game& game, std::string_view, int) {
         // The purse gets 15 to 25, since the last bound is exclusive; the same holds for the
         // other gold draws below.
         return fmt::format("你小心翼翼地获得了 {} 金币。", AddGold(game, Draw(game, 15, 26)));
     }},
    {"npc_loot",
     [](Game& game, std::string_view, int) {
         return fmt::format("你搜刮了 {} 金币...良心有些不安。", AddGold(game, Draw(game, 25, 41)));
     }},
    {"prisoner_deal",
     [](Game& game, std::string_view, int) {
         return fmt::format("勇者叹息着给了你 {} 金币作为酬谢。", AddGold(game, Draw(game, 25, 46)));
     }},
    {"library_sell",
     [](Game& game, std::string_view, int) {
         return fmt::format("你找到了一本珍贵的古籍！卖掉获得 {} 金币。", AddGold(game, Draw(game, 35, 61)));
     }},
    {"treasure_gold",
     [](Game& game, std::string_view, int) {
         return fmt::format("金山银海！你搜刮了 {} 金币！", AddGold(game, Draw(game, 70, 121)));
     }},
    {"wanderer_left",
     [](Game& game, std::string_view, int) {
         return fmt::format("🃏 左牌翻开--金光闪耀！你获得了 {} 金币！", AddGold(game, Draw(game, 50, 91)));
     }},
    {"mirror_break",
     [](Game& game, std::string_view, int) {
         // The gold is paid before the roll for the injury, so it is kept whether or not the
         // shards cut.
         const int gold = AddGold(game, Draw(game, 25, 51));
         if (Roll(game) <= 40) {
             DamagePartyPercent(game, 0.1f);
             return fmt::format("镜子碎片割伤了你！获得 {} 金币，但全员HP-10%。", gold);
         }
         return fmt::format("碎片化为金币！获得 {} 金币。", gold);
     }},
    {"wish_steal",
     [](Game& game, std::string_view, int) -> std::string {
         // Only a roll up to 40 draws an amount of gold, 20 to 35; in the other 60% the party is
         // hurt and nothing is drawn.
         if (Roll(game) <= 40) {
             return fmt::format("⛲ 你捞到了 {} 枚金币！浑身湿透但值了！", AddGold(game, Draw(game, 20, 36)));
         }
         DamagePartyPercent(game, 0.1f);
         return "⛲ 池水突然沸腾！你被烫伤了！全员HP-10%。";
     }},
    {"gamble_40", [](Game& game, std::string_view key, int) { return Gamble(game, key); }},
    {"gamble_80", [](Game& game, std::string_view key, int) { return Gamble(game, key); }},
    {"heal_potion",
     [](Game& game, std::string_view, int) -> std::string {
         // Items are found by this exact name. InitializeRunItems uses the same one for the
         // potions a run starts with, so the two must stay alike.
         AddCombatItem(game, "恢复药水", 1);
         return "你将泉水装入瓶中。获得1瓶恢复药水！";
     }},
    {"hospital_kit",
     [](Game& game, std::string_view, int) -> std::string {
         AddCombatItem(game, "恢复药水", 2);
         return "💉 老军医递给你两瓶急救药水。";
     }},
    {"treasure_item",
     [](Game& game, std::string_view, int) -> std::string {
         AddRandomCombatItems(game, 2);
         return "你搜索到了隐藏的道具！获得随机道具x2。";
     }},

    // Equipment.
    {"buy_equip", [](Game& game, std::string_view, int) { return Drop(game); }},
    {"loot_random",
     [](Game& game, std::string_view, int) {
         // The gold is drawn before the piece is created. Swapping the two would change what a
         // given random sequence yields.
         AddGold(game, Draw(game, 20, 36));
         return Drop(game) + "，并获得金币。";
     }},
    {"treasure_equip", [](Game& game, std::string_view, int) { return "你在宝藏中找到了装备！" + Drop(game, "blue"); }},
    {"cursed_relic_purify", [](Game& game, std::string_view, int) { return "净化成功！" + Drop(game, "blue"); }},
    {"cursed_relic_take",
     [](Game& game, std::string_view, int) {
         // The damage is reckoned from the HP held before the maximum falls by 30. The piece comes
         // last, when both prices are paid.
         DamagePartyPercent(game, 0.15f);
         ApplyEventStatBonus(game, "hp", -30);
         return Drop(game, "blue") + "，但感到生命力被侵蚀，永久HP-30。";
     }},
    {"sacrifice_gold",
     [](Game& game, std::string_view, int) { return "祭坛接受了金币的供奉！" + Drop(game, "purple"); }},
    {"casino_ticket",
     [](Game& game, std::string_view, int) -> std::string {
         // An even chance. The ticket's price was charged before this runs, and a losing roll
         // creates no piece.
         if (Roll(game) <= 50) {
             return "🃏 彩票中奖！" + Drop(game, "blue");
         }
         return "🃏 彩票没有中奖……运气不太好。";
     }},
    {"casino_allin", [](Game& game, std::string_view, int) { return ResolveCasinoAllIn(game); }},
    {"wanderer_right", [](Game& game, std::string_view, int) { return ResolveWandererRight(game); }},
};

// Handed out only for a key made of enhance_ and the text of a slot in EquipSlot::All. The slot is
// read back out of the key, because a plain function pointer cannot carry it.
std::string EnhanceEquippedSlot(Game& game, std::string_view key, int) {
    return TryEnhanceEquippedItem(game, EquipSlot::Find(GetEquipSlotFromEventResult(key)), 1);
}

// The counterpart for the upgrade_ keys, with the slot recovered from the key in the same way.
std::string UpgradeEquippedSlot(Game& game, std::string_view key, int) {
    return TryUpgradeEquippedItem(game, EquipSlot::Find(GetEquipSlotFromEventResult(key)));
}

// One function serves both rune keys, so the key decides the number of pieces: two for
// rune_random2, otherwise one.
std::string EnhanceRandomPieces(Game& game, std::string_view key, int) {
    return EnhanceRandomEquippedItems(game, key == "rune_random2" ? 2 : 1);
}

std::string AddRandomAffix(Game& game, std::string_view, int) {
    return TryAddRandomAffixToEquippedItem(game);
}

}  // namespace

// Looking a key up changes nothing, so IsKnownEventResult can use this as a plain test. The caller
// must pass the same key to the function it gets, as the gamble, smith and rune effects read it
// again.
EventResultEffect FindEventResultEffect(std::string_view key) {
    const Entry* entry = FindBy(EventResultEffects, &Entry::first, key);
    if (entry) {
        return entry->second;
    }
    // The smith's services, one key for each slot.
    for (const EquipSlot slot : EquipSlot::All()) {
        // Both keys are built from the slot's own text, so a slot added to EquipSlot::All gets its
        // two services without a new table entry.
        if (key == fmt::format("enhance_{}", slot.Text())) {
            return EnhanceEquippedSlot;
        }
        if (key == fmt::format("upgrade_{}", slot.Text())) {
            return UpgradeEquippedSlot;
        }
    }
    if (key == "rune_random1" || key == "rune_random2") {
        return EnhanceRandomPieces;
    }
    if (key == "enchant_add") {
        return AddRandomAffix;
    }
    // HandleEventChoice answers null with a fixed sentence and still finishes the event.
    return nullptr;
}

}  // namespace zuvazoved
