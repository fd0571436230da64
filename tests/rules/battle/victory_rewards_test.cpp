/*
 * Checks what a won battle pays: gold, experience, a possible item, level-ups, and experience for
 * hired mercenaries. The tests set the event, floor and talents, queue integer rolls in
 * random.integers and compare the run state with the returned text. A win draws gold first, then
 * the drop chance, then the item if there is one, so a queue in another order would change the
 * meaning of each number.
 */
#include "rules/battle/victory_rewards.h"

#include <gtest/gtest.h>

#include "rules/character/mercenary_stats.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct VictoryRewards : testing::Test, BattleGame {
    // Sums over all item names, so a test can tell that something dropped without depending on
    // which item it was.
    int TotalItems() const {
        int total = 0;
        for (const auto& [name, count] : game.character.combatItemCounts) {
            total += count;
        }
        return total;
    }
};

TEST_F(VictoryRewards, TheKindOfFightSetsTheGoldRangeTheExperienceAndTheDropChance) {
    struct Row {
        std::string eventId, type;
        int floor;
        int minGold, maxGold, exp, dropChance;
    };
    const Row rows[] = {
        {"evt_combat_normal", "combat", 5, 8, 12, 20, 25},
        {"evt_combat_elite", "combat", 5, 24, 36, 25, 45},
        {"evt_boss", "boss", 10, 78, 102, 45, 70},
    };
    for (const Row& row : rows) {
        for (const bool high : {false, true}) {
            SCOPED_TRACE(row.eventId);
            EnterEvent(row.eventId, row.type);
            game.run.runFloor = row.floor;
            // The game is shared by all passes of the loop, so gold, experience and items are
            // cleared before each win.
            game.run.runGold = 0;
            game.run.runExp = 0;
            game.run.runLevel = 50;  // no level-up in the way
            game.character.combatItemCounts.clear();
            // The gold roll, then the drop roll at the edge of the chance.
            const int goldRoll = high ? row.maxGold : row.minGold;
            // A boss pays 30 on top of its roll, so 78 gold needs a roll of 48. A drop roll equal
            // to the chance still drops and one above it does not. The item roll is not queued and
            // falls to its lower bound, which gives 恢复药水.
            random.integers = {row.type == "boss" ? goldRoll - 30 : goldRoll, row.dropChance + (high ? 1 : 0)};

            const std::string text = ApplyCombatVictoryRewards(game);

            EXPECT_EQ(game.run.runGold, goldRoll);
            EXPECT_EQ(game.run.runExp, row.exp);
            EXPECT_EQ(TotalItems(), high ? 0 : 1);
            EXPECT_EQ(text, high ? fmt::format("{} 金币，+{} 经验", goldRoll, row.exp)
                                 : fmt::format("{} 金币，+{} 经验，恢复药水 x1", goldRoll, row.exp));
        }
    }
}

TEST_F(VictoryRewards, TheTextListsLevelsItemsAndSkillPointsAndTheBagIsRecounted) {
    game.character.combatItemCounts[std::string("恢复药水")] = 2;
    game.character.runBagCount = 2;
    random.integers = {8, 1, 1};  // gold, drop, item
    EXPECT_EQ(ApplyCombatVictoryRewards(game), "8 金币，+12 经验，恢复药水 x1");
    EXPECT_EQ(game.character.runBagCount, 3);

    // Starting from 10, the same 12 experience reaches 22 and crosses the first level, which 12
    // alone did not. The drop roll of 99 keeps an item out of the text.
    game.run.runExp = 10;
    random.integers = {8, 99};
    EXPECT_EQ(ApplyCombatVictoryRewards(game), "8 金币，+12 经验，升级至 Lv.2，+1 技能点");

    // A purse at its limit stays there.
    game.run.runGold = INT32_MAX - 3;
    ApplyCombatVictoryRewards(game);
    EXPECT_EQ(game.run.runGold, INT32_MAX);
}

TEST_F(VictoryRewards, TalentsRaiseTheGoldTheDropChanceAndTheEscalation) {
    GiveTalent(game, "gold_15pct");
    GiveTalent(game, "gold_30pct");
    random.integers = {10, 100};
    ApplyCombatVictoryRewards(game);
    // The purse held 50 before the win. With both gold talents a roll of 10 pays 14, the fraction
    // being dropped.
    EXPECT_EQ(game.run.runGold, 50 + 14);

    // A boss drops at 80 % with the scavenger, and always with the magnet.
    EnterEvent("evt_boss", "boss");
    GiveTalent(game, "scavenger");
    game.character.combatItemCounts.clear();
    // Two wins are queued: gold 48, drop 80, item 1, then gold 48 and drop 81, which misses and so
    // draws no item.
    random.integers = {48, 80, 1, 48, 81};
    ApplyCombatVictoryRewards(game);
    ApplyCombatVictoryRewards(game);
    EXPECT_EQ(TotalItems(), 1);
    GiveTalent(game, "item_magnet");
    random.integers = {48, 100, 1};
    ApplyCombatVictoryRewards(game);
    EXPECT_EQ(TotalItems(), 2);

    GiveTalent(game, "dmg_escalate");
    for (const auto& [floor, cap] : {std::pair{4, 30}, std::pair{12, 40}}) {
        game.run.runFloor = floor;
        // One below the cap, the first win reaches it and the second must leave it there. The cap
        // is 30 on floor 4 and 40 on floor 12.
        game.character.accumulators.runDamageEscalateWins = cap - 1;
        ApplyCombatVictoryRewards(game);
        ApplyCombatVictoryRewards(game);
        EXPECT_EQ(game.character.accumulators.runDamageEscalateWins, cap) << floor;
    }
}

TEST_F(VictoryRewards, LivingMercenariesOfTheWholeRosterLevelUpAndKeepTheirWounds) {
    Hire("warrior", "阿福");
    Hire("mage", "小美").alive = false;
    Hire("priest", "老李").currentHp = 0;
    Hire("ranger", "阿箭");
    // Taken after the last hire, since adding to the roster could move its elements and leave the
    // reference dangling.
    MercenaryUnit& first = game.character.hiredMercenaries[0];
    first.currentHp = GetMercenaryMaxHp(game, first) - 10;

    const std::vector<std::string> lines = AddMercExp(game, 40);

    const auto& roster = game.character.hiredMercenaries;
    EXPECT_EQ(lines, (std::vector<std::string>{"🗡️ 阿福 升级至 Lv.3", "🗡️ 老李 升级至 Lv.3",
                                               "🗡️ 阿箭 升级至 Lv.3"}));
    EXPECT_EQ(roster[0].level, 3);
    // The two levels cost 35 of the 40 experience together, and the remaining 5 carry over.
    EXPECT_EQ(roster[0].exp, 5);
    // A level-up raises current health along with the maximum, so the 10 missing points stay
    // missing. The alive flag decides who gains: 老李 levels up with 0 health but is not healed.
    EXPECT_EQ(roster[0].currentHp, GetMercenaryMaxHp(game, roster[0]) - 10);
    EXPECT_EQ(roster[1].level, 1);
    EXPECT_EQ(roster[1].exp, 0);
    EXPECT_EQ(roster[2].currentHp, 0);
    EXPECT_TRUE(AddMercExp(game, 0).empty());
}

TEST_F(VictoryRewards, TheRewardItemFollowsTheWeightsOfTheDropTable) {
    // Rolls run through the weights added up in table order: 1 to 30 give the first item, 31
    // begins the second, and 121 and 122 lie on either side of the last boundary tested.
    const std::pair<int, std::string_view> rolls[] = {{1, "恢复药水"},   {30, "恢复药水"},  {31, "能量药剂"},
                                                      {121, "群疗卷轴"}, {122, "时停沙漏"}, {126, "时停沙漏"}};
    for (const auto& [roll, item] : rolls) {
        random.integers = {roll};
        EXPECT_EQ(PickCombatRewardItem(game).Text(), item) << roll;
    }
}

}  // namespace
}  // namespace zuvazoved::test
