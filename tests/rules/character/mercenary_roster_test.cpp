/*
 * Follows mercenaries from the tavern's offers through hiring, ordering, reviving and dismissal.
 * The tests set up gold, floor and roster in the shared game, script the random draws where the
 * outcome depends on them, and then read roster, purse and footer message back. Refusals are
 * checked along with successes, since a refused action has to leave the state alone.
 */
#include "rules/character/mercenary_roster.h"

#include <gtest/gtest.h>

#include "content/mercenaries.h"
#include "rules/character/mercenary_stats.h"
#include "rules/character/tavern.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Mercenaries : testing::Test, TestGame {
    // An alias of the game's own vector, so it shows hires and removals at once. TestGame is a
    // base and therefore constructed before this member binds to it.
    std::vector<MercenaryUnit>& roster = game.character.hiredMercenaries;

    // Goes straight to the roster without an offer or gold, so tests can fill it whatever the
    // purse holds.
    void Hire(std::string classId, std::string name = "", std::string quality = "white") {
        AddMercenaryToRoster(game,
                             {.classId = std::move(classId), .name = std::move(name), .quality = std::move(quality)});
    }
    std::vector<std::string> Names(const std::vector<MercRecruitOption>& offers) {
        std::vector<std::string> names;
        for (const MercRecruitOption& offer : offers) {
            names.push_back(offer.classId + ":" + offer.name);
        }
        return names;
    }
};

// The same draw of 0.91 is used on both sides of each boundary, so the floor alone changes the
// tier.
TEST_F(Mercenaries, QualityTiersChangeOnTheFourthAndSeventhFloor) {
    const struct {
        int floor;
        Quality expected;
    } cases[] = {{3, "blue"}, {4, "purple"}, {6, "purple"}, {7, "orange"}};
    for (const auto& [floor, expected] : cases) {
        random.values = {0.91f};
        EXPECT_EQ(RollMercQuality(game, floor), expected) << floor;
    }
    random.values = {0};
    EXPECT_EQ(RollMercQuality(game, 1), Quality("white"));
}

TEST_F(Mercenaries, OffersSkipThePartysClassesAndTakenNames) {
    game.character.selectedClassIndex = ClassId("warrior").Index();
    Hire("mage");
    Hire("ranger");
    Hire("priest");
    // With the player's warrior, five classes are now taken and the vampire is left. Offers may
    // share a class as long as their names differ.
    Hire("assassin", "毒影师");
    EXPECT_EQ(Names(GenerateTavernRecruits(game, 3)),
              (std::vector<std::string>{"vampire:赤月子嗣", "vampire:绯夜伯爵", "vampire:暗血行者"}));
    // This vampire has no name, so it is the class that empties the list, not a shortage of names.
    Hire("vampire");
    EXPECT_TRUE(GenerateTavernRecruits(game, 3).empty());
}

TEST_F(Mercenaries, OfferDrawsComeInOrderClassQuality) {
    game.run.runFloor = 9;
    game.run.runLevel = 4;
    // The integers pick the classes and the values the qualities: 1 is the mage and 0 the warrior,
    // 0.05 gives white and 0.95 orange.
    random.integers = {1, 0};
    random.values = {0.05f, 0.95f};
    const std::vector<MercRecruitOption> offers = GenerateTavernRecruits(game, 2);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].classId, "mage");  // of the five classes other than the ranger's
    EXPECT_EQ(offers[0].quality, "white");
    EXPECT_EQ(offers[0].cost, 50);
    // The level matches floor 9, not run level 4.
    EXPECT_EQ(offers[0].level, 9);
    EXPECT_EQ(offers[1].classId, "warrior");
    EXPECT_EQ(offers[1].quality, "orange");
    EXPECT_FLOAT_EQ(offers[1].outputMul, GetMercQualityDef("orange").outputMul);
}

TEST_F(Mercenaries, HiringPaysAndRefusesAFullRosterOrAnEmptyPurse) {
    game.run.currentTavernRecruits = {{.classId = "mage", .name = "奥术师", .quality = "blue", .cost = 150, .level = 2},
                                      {.classId = "priest", .name = "圣言使", .cost = 50}};
    game.run.tavernPopupOpen = true;
    game.run.runGold = 100;
    EXPECT_FALSE(TryHireTavernRecruit(game, 0));
    EXPECT_EQ(game.shell.footerMessage, "金币不足，无法招募。");
    // Two offers exist, so index 5 is out of range and is refused.
    EXPECT_FALSE(TryHireTavernRecruit(game, 5));

    game.run.runGold = 200;
    EXPECT_TRUE(TryHireTavernRecruit(game, 0));
    EXPECT_EQ(game.shell.footerMessage, "已招募佣兵【奥术师】。");
    EXPECT_EQ(game.run.runGold, 50);
    ASSERT_EQ(roster.size(), 1u);
    EXPECT_EQ(roster[0].currentHp, GetMercenaryMaxHp(game, roster[0]));
    EXPECT_EQ(game.character.mercenaryCount, 1);
    // The hired offer leaves the list, which moves the priest to index 0 for the last attempt
    // below.
    EXPECT_EQ(game.run.currentTavernRecruits.size(), 1u);
    EXPECT_FALSE(game.run.tavernPopupOpen);
    EXPECT_TRUE(game.run.tavernRecruitCompleted);

    // Four more make five, the normal limit. The 50 gold left would pay for the priest, so the
    // refusal can come only from the full roster.
    for (int more = 0; more < 4; ++more) {
        Hire("warrior");
    }
    EXPECT_FALSE(TryHireTavernRecruit(game, 0));
    EXPECT_EQ(game.shell.footerMessage, "编制已满，无法继续招募。");
}

TEST_F(Mercenaries, TheTalentsOrangeMercenaryAlwaysFits) {
    game.character.selectedClassIndex = ClassId("mage").Index();
    game.run.runLevel = 4;
    for (int hired = 0; hired < 5; ++hired) {
        Hire("warrior", hired == 0 ? "盾卫" : "");
    }
    // Draw 0 picks the warrior although warriors are already hired: here only the player's class
    // is left out. The name 盾卫 is taken, so the next one is used.
    random.integers = {0};
    AddInitialOrangeMercenary(game);
    EXPECT_EQ(GetMercenaryRosterCapacity(game), 6);
    ASSERT_EQ(roster.size(), 6u);
    EXPECT_EQ(roster.back().classId, "warrior");  // the mage's own class is not offered
    EXPECT_EQ(roster.back().name, "铁壁");
    EXPECT_EQ(roster.back().quality, "orange");
    EXPECT_EQ(roster.back().level, 4);
    EXPECT_EQ(game.character.mercenaryCount, 6);
}

TEST_F(Mercenaries, RevivingCostsHalfTheRecruitingBase) {
    // An unknown quality, which is treated as the lowest one.
    Hire("warrior", "a", "golden");
    roster[0].alive = false;
    roster[0].currentHp = 0;
    // One gold short of 25, half the base of 50, so nothing happens.
    game.run.runGold = 24;
    ReviveMercenary(game, 0);
    EXPECT_FALSE(roster[0].alive);
    game.run.runGold = 25;
    ReviveMercenary(game, 0);
    EXPECT_TRUE(roster[0].alive);
    EXPECT_EQ(game.run.runGold, 0);
    EXPECT_EQ(roster[0].currentHp, 110);  // half of 220
    EXPECT_EQ(game.shell.footerMessage, "佣兵【a】已复活。");
    // Refused now, with the mercenary alive and the purse empty.
    EXPECT_FALSE(TryReviveMercenary(game, 0));
}

TEST_F(Mercenaries, OrderingAndDismissing) {
    Hire("warrior", "a");
    Hire("mage", "b");
    Hire("priest", "c");
    // The two places are swapped. Shifting the others up would put b first instead of c.
    MoveMercenaryOrder(game, 0, 2);
    EXPECT_EQ(roster[0].name, "c");
    EXPECT_EQ(roster[2].name, "a");
    EXPECT_EQ(game.shell.footerMessage, "已调整佣兵编制顺序。");
    // Cleared so that the empty text below proves the out-of-range moves silent.
    game.shell.footerMessage.clear();
    MoveMercenaryOrder(game, -1, 0);
    MoveMercenaryOrder(game, 2, 3);
    EXPECT_EQ(game.shell.footerMessage, "");
    RemoveMercenaryAt(game, 1);
    EXPECT_EQ(roster[1].name, "a");
    EXPECT_EQ(game.character.mercenaryCount, 2);
}

TEST_F(Mercenaries, TheTavernShowsUnhiredOffersAgain) {
    game.run.currentTavernRecruits = {{.classId = "mage", .name = "x"}};
    game.shell.activeFooterPanel = FooterFeaturePanel::Bag;
    OpenTavernRecruitPopup(game);
    EXPECT_EQ(game.run.currentTavernRecruits.size(), 1u);
    EXPECT_TRUE(game.run.tavernPopupOpen);
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::None);
    // An empty list is what makes the tavern draw three new offers; otherwise the old ones would
    // stay, so reopening cannot reroll them.
    game.run.currentTavernRecruits.clear();
    OpenTavernRecruitPopup(game);
    EXPECT_EQ(game.run.currentTavernRecruits.size(), 3u);
}

TEST_F(Mercenaries, QualityNamesAndRanks) {
    EXPECT_EQ(GetMercQualityDisplayName("golden"), "普通");
    // Unknown qualities share rank 1 with white.
    EXPECT_EQ(GetMercQualityRank("golden"), 1);
    EXPECT_EQ(GetMercQualityRank("white"), 1);
    EXPECT_EQ(GetMercQualityRank("orange"), 5);
}

}  // namespace
}  // namespace zuvazoved::test
