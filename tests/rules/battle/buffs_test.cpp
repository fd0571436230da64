/*
 * Tests how effects are added to a buff map, merged, ticked and removed. The enemies share one
 * map, while the player and each mercenary have their own; ApplyBuff uses the map it is given to
 * choose the name in the log and whether the player's talents help. A tick deals the damage over
 * time first and then takes one turn off. The order in which effects were applied is kept and
 * checked too.
 */
#include "rules/battle/buffs.h"

#include <gtest/gtest.h>

#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct Buffs : testing::Test, BattleGame {
    // Short names for the maps inside the battle, not copies, which matters because ApplyBuff has
    // to recognise them.
    BuffMap& enemyBuffs = game.battle.enemyBuffs;
    BuffMap& playerBuffs = game.battle.playerBuffs;

    // Wears two pieces of the same set, in weapon and ring, which is enough for the bonus tested
    // below.
    void WearSet(std::string_view setLabel) {
        for (const EquipSlot slot : {EquipSlot("weapon"), EquipSlot("ring")}) {
            const std::string id = fmt::format("eq_{}", slot);
            game.character.equipmentInventory.push_back(
                {.id = id, .slot = std::string(slot.Text()), .rarity = "white", .setId = std::string(setLabel)});
            game.character.equippedItemBySlot[slot] = id;
        }
    }
};

TEST_F(Buffs, AReappliedEffectKeepsTheLongerDurationAndStacksOnlyWhereItMay) {
    ApplyBuff(game, enemyBuffs, "poison", 2, 1, 0.3f, 100);
    // Poison stacks, so 1 + 1 = 2, but its turns are not added up: the longer of 2 and 2 stays.
    ApplyBuff(game, enemyBuffs, "poison", 2, 1, 0.3f, 100);
    EXPECT_EQ(*enemyBuffs.find(BuffId("poison")),
              (BuffState{.Id = "poison", .Turns = 2, .Stacks = 2, .DmgCoeff = 0.3f, .SourceStat = 100}));
    EXPECT_EQ(game.battle.combatLog.back(), "✨ 敌人 获得效果【poison】(2回合)");

    ApplyBuff(game, playerBuffs, "strengthen", 3, 2);
    // Strengthen does not stack. The weaker repeat changes neither the 3 turns nor the 2 stacks,
    // and the log names the turns that remain, not those asked for.
    ApplyBuff(game, playerBuffs, "strengthen", 2, 1);
    EXPECT_EQ(playerBuffs.find(BuffId("strengthen"))->Turns, 3);
    EXPECT_EQ(playerBuffs.find(BuffId("strengthen"))->Stacks, 2);
    EXPECT_EQ(game.battle.combatLog.back(), "✨ 你 获得效果【strengthen】(3回合)");

    // The latest damage over time sets the strength of all stacks; an effect without damage keeps it.
    ApplyBuff(game, enemyBuffs, "burn", 2, 1, 0.3f, 100);
    ApplyBuff(game, enemyBuffs, "burn", 1, 1, 0.5f, 40);
    ApplyBuff(game, enemyBuffs, "armor_break", 2, 1, 0.2f, 7);
    // A coefficient of 0 must not wipe the stored 0.2 and 7, while the stacks still grow, 1 + 3 =
    // 4.
    ApplyBuff(game, enemyBuffs, "armor_break", 2, 3, 0, 0);
    EXPECT_EQ(*enemyBuffs.find(BuffId("burn")),
              (BuffState{.Id = "burn", .Turns = 2, .Stacks = 2, .DmgCoeff = 0.5f, .SourceStat = 40}));
    EXPECT_EQ(*enemyBuffs.find(BuffId("armor_break")),
              (BuffState{.Id = "armor_break", .Turns = 2, .Stacks = 4, .DmgCoeff = 0.2f, .SourceStat = 7}));

    MercenaryUnit& mercenary = Hire("warrior", "阿福");
    // Zero turns and zero stacks are both raised to 1.
    ApplyBuff(game, mercenary.buffs, "versatile", 0, 0);
    EXPECT_EQ(*mercenary.buffs.find(BuffId("versatile")), (BuffState{.Id = "versatile", .Turns = 1, .Stacks = 1}));
    EXPECT_EQ(game.battle.combatLog.back(), "✨ 友方 获得效果【versatile】(1回合)");

    const std::size_t lines = game.battle.combatLog.size();
    // An empty id is ignored without a log line.
    ApplyBuff(game, playerBuffs, BuffId(), 3);
    EXPECT_EQ(game.battle.combatLog.size(), lines);
}

TEST_F(Buffs, StunExtendLengthensOnlyStunsAndSlowsOnTheEnemySide) {
    GiveTalent(game, "stun_extend", 1);  // boost 1.5, one extra turn
    ApplyBuff(game, enemyBuffs, "stun", 1);
    ApplyBuff(game, enemyBuffs, "slow", 1);
    ApplyBuff(game, enemyBuffs, "hunted", 1);
    // The player's own stun must not grow longer through the player's talent.
    ApplyBuff(game, playerBuffs, "stun", 1);
    EXPECT_EQ(enemyBuffs.find(BuffId("stun"))->Turns, 2);
    EXPECT_EQ(enemyBuffs.find(BuffId("slow"))->Turns, 2);
    EXPECT_EQ(enemyBuffs.find(BuffId("hunted"))->Turns, 1);
    EXPECT_EQ(playerBuffs.find(BuffId("stun"))->Turns, 1);
}

TEST_F(Buffs, DamageOverTimeScalesBySourceCoefficientAndStacksAndDealsAtLeastOne) {
    const BuffState burn{.Id = "burn", .Turns = 2, .Stacks = 3, .DmgCoeff = 0.3f, .SourceStat = 100};
    // 100 × 0.3 × 3 stacks = 90. With a source of 1 the product is 0.9, which is raised to 1.
    EXPECT_EQ(GetDamageOverTimeTick(burn), 90);
    BuffState weak = burn;
    weak.SourceStat = 1;
    EXPECT_EQ(GetDamageOverTimeTick(weak), 1);

    SetEnemy(0, "木桩", 1000);
    // Written to the maps directly, so both sides hold exactly the same burn with two turns, one
    // for each pair of ticks.
    enemyBuffs[BuffId("burn")] = burn;
    playerBuffs[BuffId("burn")] = burn;
    TickEnemyBuffs(game);
    TickPlayerBuffs(game);
    EXPECT_EQ(game.battle.enemies[0].hp, 910);
    EXPECT_EQ(game.character.playerHp, 910);
    EXPECT_EQ(CountLogLines("☠️ 敌人 受到 burn 持续伤害 90"), 1);
    EXPECT_EQ(CountLogLines("☠️ 你 受到 burn 持续伤害 90"), 1);

    // The inferno set makes the enemies' burn hit harder, never the player's.
    WearSet("地狱火套装:灼烧伤害 +40%");
    TickEnemyBuffs(game);
    TickPlayerBuffs(game);
    // 90 × 1.4 = 126 for the enemy, while the player still takes the plain 90.
    EXPECT_EQ(game.battle.enemies[0].hp, 910 - 126);
    EXPECT_EQ(game.character.playerHp, 910 - 90);
}

TEST_F(Buffs, AnEffectLeavesWithTheTickOfItsLastTurnInTheOrderOfApplication) {
    SetEnemy(0, "甲", 10);
    SetEnemy(1, "乙", 100);
    ApplyBuff(game, enemyBuffs, "stun", 1);
    // One stack of 10 × 1.0 deals 10, just enough to fell the first enemy with the first tick.
    ApplyBuff(game, enemyBuffs, "poison", 2, 1, 1.0f, 10);
    ApplyBuff(game, enemyBuffs, "hunted", 3);

    TickEnemyBuffs(game);
    EXPECT_FALSE(HasBuff(enemyBuffs, "stun"));
    EXPECT_EQ(enemyBuffs.find(BuffId("poison"))->Turns, 1);
    EXPECT_EQ(ListBuffIds(enemyBuffs), (std::vector<BuffId>{"poison", "hunted"}));
    EXPECT_EQ(game.battle.enemies[0].hp, 0);

    // The poison moves on to the next living enemy and deals its last tick there.
    TickEnemyBuffs(game);
    EXPECT_EQ(game.battle.enemies[1].hp, 90);
    EXPECT_EQ(ListBuffIds(enemyBuffs), (std::vector<BuffId>{"hunted"}));
}

TEST_F(Buffs, AnEffectRenewedByItsOwnTickLosesItsTurnFromTheRenewal) {
    SetEnemy(0, "木桩", 1000);
    GiveTalent(game, "chaos_lord");
    // On its last turn, so without the renewal it would leave with this tick.
    enemyBuffs[BuffId("burn")] = {.Id = "burn", .Turns = 1, .Stacks = 1, .DmgCoeff = 0.5f, .SourceStat = 10};
    random.integers = {1};  // the chaos lord's hit lays a burn of two turns
    TickEnemyBuffs(game);
    ASSERT_TRUE(HasBuff(enemyBuffs, "burn"));
    // The renewal lifts the turns from 1 to 2 during the tick, and one is taken off afterwards.
    // Had the old count been used, the fresh burn would be removed at once.
    EXPECT_EQ(enemyBuffs.find(BuffId("burn"))->Turns, 1);
    EXPECT_EQ(enemyBuffs.find(BuffId("burn"))->Stacks, 2);
}

TEST_F(Buffs, ABattleStartsWithoutTheMercenariesBuffsAndShields) {
    MercenaryUnit& first = Hire("warrior", "阿福");
    first.currentShield = 30;
    ApplyBuff(game, first.buffs, "strengthen", 3);
    // A fallen mercenary stays in the roster, so the loop below checks it as well.
    Hire("mage", "小美").alive = false;
    ClearMercenaryBuffs(game);
    for (const MercenaryUnit& mercenary : game.character.hiredMercenaries) {
        EXPECT_TRUE(mercenary.buffs.empty());
        EXPECT_EQ(mercenary.currentShield, 0);
    }
}

}  // namespace
}  // namespace zuvazoved::test
