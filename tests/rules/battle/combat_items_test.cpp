/*
 * Checks what a combat item costs and does when it is used in battle. Use stocks the item, grants
 * two actions and hands the item to ResolveCombatItem; the tests then read the outcome from HP,
 * shield, buffs, the combat log, the footer message and the floating texts. Because Use sets stock
 * and actions anew on each call, one test can go through several items in a row, while HP, buffs
 * and log carry over from one to the next.
 */
#include "rules/battle/combat_items.h"

#include "battle_actions_fixture.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/bag.h"
#include "rules/character/mercenary_stats.h"

namespace zuvazoved::test {
namespace {

struct CombatItems : BattleActionsTest {
    /// With a second action left, the round does not end on the item.
    void Use(ItemId item, int count = 3) {
        game.battle.remainingPlayerActions = 2;
        // Overwrites the stock instead of adding to it, so a count of 0 sets up the used-up case.
        game.character.combatItemCounts[std::string(item.Text())] = count;
        ResolveCombatItem(game, CombatItem{.Name = item});
    }
    int CountOf(ItemId item) const { return GetCombatItemCount(game, item); }
};

TEST_F(CombatItems, AnItemIsPaidAndSpendsAnAction) {
    game.character.playerHp = 100;
    Use("恢复药水");
    EXPECT_EQ(game.character.playerHp, 500);
    EXPECT_EQ(CountOf("恢复药水"), 2);
    // The bag total is stored apart from the single counts, so using an item has to bring both
    // into line.
    EXPECT_EQ(game.character.runBagCount, GetTotalItemCount(game));
    EXPECT_EQ(game.battle.remainingPlayerActions, 1);
    EXPECT_TRUE(Logged("🧪 使用【恢复药水】，回复 400 HP。"));
    EXPECT_TRUE(game.shell.footerMessage.starts_with("已使用道具【恢复药水】。"));
    EXPECT_EQ(FloatingTexts(PlayerTargetKey), (std::vector<std::string>{"+400"}));
}

TEST_F(CombatItems, AnEmptyItemIsRefusedForFree) {
    Use("恢复药水", 0);
    EXPECT_EQ(game.shell.footerMessage, "道具【恢复药水】已经用完。");
    EXPECT_EQ(game.battle.remainingPlayerActions, 2);
    EXPECT_TRUE(game.battle.combatLog.empty());
}

TEST_F(CombatItems, TheItemSaverKeepsTheLastCopyAndTheEffectStillWorks) {
    GiveTalent(game, "item_saver");
    // This draw sets off the saver, which only gives the copy back: the heal still lifts HP from
    // 100 to 500.
    random.values = {0.249f};
    game.character.playerHp = 100;
    Use("恢复药水", 1);
    EXPECT_EQ(CountOf("恢复药水"), 1);
    EXPECT_TRUE(Logged("💰 节俭触发！道具未消耗！"));
    EXPECT_EQ(game.character.playerHp, 500);
}

TEST_F(CombatItems, ItemDoubleDoublesEveryItem) {
    GiveTalent(game, "item_double");
    // Starting at 100 leaves room below the maximum of 1000 for the doubled heal: 100 + 2 × 400 =
    // 900.
    game.character.playerHp = 100;
    Use("恢复药水");
    EXPECT_EQ(game.character.playerHp, 900);
    Use("狂暴药剂");
    EXPECT_EQ(game.battle.playerBuffs.find(BuffId("strengthen"))->Turns, 6);
    EXPECT_TRUE(Logged("🔥 使用【狂暴药剂】，攻击大幅提升！（6回合）"));
    EXPECT_EQ(game.shell.footerMessage.substr(0, std::string_view("已使用【狂暴药剂】，获得强化效果。").size()),
              "已使用【狂暴药剂】，获得强化效果。");
    Use("时停沙漏");
    EXPECT_EQ(game.battle.enemyBuffs.find(BuffId("stun"))->Turns, 2);
    Use("能量药剂");
    EXPECT_EQ(game.character.playerMp, 100);
    EXPECT_TRUE(Logged("⚡ 使用【能量药剂】，恢复 100 能量。"));
}

// The log reports the computed heal, 1000 × 0.48, while a floating text appears only for HP really
// gained.
TEST_F(CombatItems, APotionAtFullHealthLogsItsWholeHeal) {
    GiveTalent(game, "potion_boost");
    Use("恢复药水");
    EXPECT_TRUE(Logged("🧪 使用【恢复药水】，回复 480 HP。"));  // 0.4 + 0.08
    EXPECT_TRUE(FloatingTexts(PlayerTargetKey).empty());
}

TEST_F(CombatItems, ShieldAndPurificationWorkOnThePlayer) {
    Use("护盾卷轴");
    EXPECT_EQ(game.character.playerShield, 300);
    EXPECT_TRUE(Logged("📜 使用【护盾卷轴】，获得 300 护盾。"));
    Put(game.battle.playerBuffs, "burn");
    Put(game.battle.playerBuffs, "strengthen");
    Put(game.battle.playerBuffs, "slow");
    Use("净化药水");
    EXPECT_TRUE(Logged("✨ 使用【净化药水】，清除了 2 个减益效果。"));
    // Burn and slow are removed as debuffs; strengthen is the one buff left.
    EXPECT_EQ(game.battle.playerBuffs.size(), 1u);
}

TEST_F(CombatItems, TheGroupHealGivesEveryMercenaryThePoolsAmount) {
    const int full = Hire("阿岩");
    const int hurt = Hire("布鲁");
    MercenaryUnit& fullMerc = game.character.hiredMercenaries[full];
    fullMerc.currentHp = GetMercenaryMaxHp(game, fullMerc);
    game.character.hiredMercenaries[hurt].currentHp = 1;
    game.character.playerHp = 500;
    game.battle.mercHp = 100;

    Use("群疗卷轴");

    EXPECT_EQ(game.character.playerHp, 700);
    EXPECT_EQ(game.battle.mercHp, 128);  // 140 × 0.2
    // A single mercenary gains the 28 worked out for the pool, 1 + 28, not a share of its own
    // maximum.
    EXPECT_EQ(game.character.hiredMercenaries[hurt].currentHp, 29);
    EXPECT_TRUE(Logged("你 回复 200 HP。"));
    EXPECT_TRUE(Logged("佣兵 回复 28 HP。"));
    EXPECT_EQ(FloatingTexts(GetMercenaryTargetKey(hurt)), (std::vector<std::string>{"+28"}));
    EXPECT_TRUE(FloatingTexts(GetMercenaryTargetKey(full)).empty());
}

TEST_F(CombatItems, TheBombTakesAShareOfEachEnemyAndEndsTheFightWithoutAnAction) {
    SetEnemy(1, "骷髅", 100, 0);
    Use("爆裂弹");
    EXPECT_EQ(game.battle.enemies[0].hp, 700);
    EXPECT_EQ(game.battle.enemies[1].hp, 70);
    EXPECT_TRUE(Logged("骷髅 受到 30 爆破伤害 (HP:70/100)"));

    // The boss fight gets its own world, so the enemies and log of the fixture's fight stay as
    // they are. The bomb takes 15% from a boss, 1000 to 850, instead of 30%.
    BattleWorld boss;
    boss.EnterFight("boss", "evt_boss");
    boss.game.character.combatItemCounts["爆裂弹"] = 1;
    ResolveCombatItem(boss.game, CombatItem{.Name = "爆裂弹"});
    EXPECT_EQ(boss.game.battle.enemies[0].hp, 850);

    // Both enemies stand at 30 of 100, so 30% of their maximum kills them exactly; a share of
    // their current HP would take only 9. The win leaves the two actions set by Use unspent.
    SetEnemy(0, "史莱姆", 100, 0).hp = 30;
    SetEnemy(1, "骷髅", 100, 0).hp = 30;
    Use("爆裂弹");
    EXPECT_EQ(game.battle.remainingPlayerActions, 2);
    EXPECT_TRUE(game.battle.IsWon());
    EXPECT_TRUE(Logged("☠ 敌方阵列已被击败"));
    EXPECT_TRUE(Logged("🎉 胜利！"));
}

}  // namespace
}  // namespace zuvazoved::test
