/*
 * Checks how a floor's events are built and how play moves through them. Seeded games test rules
 * that must hold for any shuffle, while scripted games queue the draws to fix an exact layout. The
 * later tests start a run and advance it: a result card can hold an event back, the last event
 * leads to the next floor with a reward, and entering floor 5 opens a talent pick.
 */
#include "core/floors.h"

#include <deque>

#include <gtest/gtest.h>

#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Floors : testing::Test, TestGame {};

std::vector<std::string> Ids(const std::vector<TowerEventData>& events) {
    std::vector<std::string> ids;
    for (const TowerEventData& event : events) {
        ids.push_back(event.Id);
    }
    return ids;
}

int CountType(const std::vector<TowerEventData>& events, std::string_view type) {
    return static_cast<int>(std::ranges::count(events, type, &TowerEventData::Type));
}

TEST_F(Floors, TheFirstFloorHasSixEventsWithTheFountainBeforeTheBoss) {
    // The middle events change places with the seed, so the fixed places and the counts are
    // checked over forty of them.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededTestGame seeded{SeededRandom(seed)};
        const std::vector<TowerEventData> events = BuildDefaultFloorEvents(seeded.game);
        const std::vector<std::string> ids = Ids(events);
        // Stops the test on a wrong size, since the lines below index up to 5.
        ASSERT_EQ(ids.size(), 6u);
        EXPECT_EQ(ids[4], "evt_fountain");
        EXPECT_EQ(ids[5], "evt_boss");
        EXPECT_EQ(std::ranges::count(ids, "evt_combat_normal"), 1);
        EXPECT_EQ(std::ranges::count(ids, "evt_item_shop"), 1);
        EXPECT_EQ(std::ranges::count(ids, "evt_tavern"), 1);
        EXPECT_EQ(CountType(events, "danger"), 0);
    }
}

TEST_F(Floors, LaterFloorsFillTheirPlacesByTheExtrasDrawn) {
    struct Case {
        int floor;
        std::deque<int> extraRolls;  ///< Tavern, then shop: 1 is present, 100 absent.
        int fights;
        int events;
    };
    // On floor 2 both rows have six events: without tavern and shop there are two fights, with
    // both there is one, so the extras take places instead of lengthening the floor. Later floors
    // grow, to seven events on 6 and eight on 11.
    const Case cases[] = {{2, {100, 100}, 2, 6}, {2, {1, 1}, 1, 6}, {6, {100, 100}, 3, 7}, {11, {1, 100}, 3, 8}};
    for (const Case& c : cases) {
        TestGame scripted;
        scripted.game.run.runFloor = c.floor;
        scripted.random.integers = c.extraRolls;
        const std::vector<TowerEventData> events = BuildDefaultFloorEvents(scripted.game);
        EXPECT_EQ(Count(events), c.events) << c.floor;
        EXPECT_EQ(CountType(events, "combat"), c.fights) << c.floor;
        EXPECT_EQ(events.back().Type, "boss");
        EXPECT_TRUE(events.back().Name.starts_with("Boss: "));
    }
}

TEST_F(Floors, FightsAndPoolEventsNeverRunThreeInARow) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SeededTestGame seeded{SeededRandom(seed)};
        seeded.game.run.runFloor = 6;
        std::string kinds;
        for (const TowerEventData& event : BuildDefaultFloorEvents(seeded.game)) {
            // These are left out, so two fights with a shop between them count as neighbours. A
            // fountain is not left out and counts as P.
            if (event.Type == "boss" || event.Id == "evt_item_shop" || event.Id == "evt_tavern") {
                continue;
            }
            kinds += event.Type == "combat" ? 'F' : 'P';
        }
        const int fights = static_cast<int>(std::ranges::count(kinds, 'F'));
        const int pool = Count(kinds) - fights;
        // The limit is checked for equal numbers of fights and pool events. An uneven mix may run
        // longer, as EFPPP does in the table further down.
        if (fights >= 2 && pool >= 2 && fights == pool) {
            EXPECT_EQ(kinds.find("FFF"), std::string::npos) << kinds;
            EXPECT_EQ(kinds.find("PPP"), std::string::npos) << kinds;
        }
    }
}

/// "F" for a fight, "E" for an elite fight and "P" for a pool event, leaving out the shop, the tavern and the boss.
std::string Kinds(const std::vector<TowerEventData>& events) {
    std::string kinds;
    for (const TowerEventData& event : events) {
        if (event.Type == "combat") {
            kinds += event.Id == "evt_combat_elite" ? 'E' : 'F';
        } else if (event.Type != "boss" && event.Id != "evt_item_shop" && event.Id != "evt_tavern") {
            kinds += 'P';
        }
    }
    return kinds;
}

TEST_F(Floors, EliteOddsAndTheOrderOfKindsFollowTheirDraws) {
    struct Case {
        int floor;
        std::deque<int> rolls;  ///< Tavern and shop (1 present, 100 absent), then one for each fight.
        std::deque<float> values;
        std::string kinds;
    };
    // After the two extras, the rolls go to the fights in order, and a roll equal to the limit is
    // still elite. On floor 2 the limit is 3 × 2 + 10 = 16, so 16 gives E and 17 gives F; on floor
    // 10 the rolls 40, 41, 40 give E, F, E. The roll of 100 keeps the single fight normal.
    const Case cases[] = {
        // 3 × F + 10 up to 40: 16 on floor 2, and 40 from floor 10 on.
        {2, {100, 100, 16, 17}, {0.49f, 0.34f}, "EFPPP"},
        {10, {100, 100, 40, 41, 40}, {0.49f, 0.34f, 0.5f}, "EFPEPP"},
        // One fight and two pool events: the fight comes first below 0.5, then second below 0.65, else last.
        {2, {1, 1, 100}, {0.49f}, "FPP"},
        {2, {1, 1, 100}, {0.5f, 0.64f}, "PFP"},
        {2, {1, 1, 100}, {0.5f, 0.65f}, "PPF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        TestGame scripted;
        scripted.game.run.runFloor = c.floor;
        scripted.random.integers = c.rolls;
        scripted.random.values = c.values;
        EXPECT_EQ(Kinds(BuildDefaultFloorEvents(scripted.game)), c.kinds);
        // An unused value would mean that the order was settled with fewer draws than the row
        // describes.
        EXPECT_TRUE(scripted.random.values.empty());
    }
}

TEST_F(Floors, AResultCardHoldsTheEventUntilContinued) {
    StartRunWithClass(game);
    game.run.deferEventAdvanceForResult = true;
    // With no footer text to show, the card falls back to the generic message.
    game.shell.footerMessage.clear();
    AdvanceToNextEvent(game);
    EXPECT_EQ(game.run.pendingEventResultMessage, "已完成事件操作。");
    EXPECT_EQ(game.run.currentEventIndex, 0);
    // The index in play is still 0. Saving 1 keeps a reload from offering the same event again
    // after its effect was applied.
    EXPECT_EQ(GetEventIndexToSave(game), 1) << "a save holds the event after the paid one";
}

TEST_F(Floors, TheLastEventLeadsToTheNextFloorWithItsReward) {
    StartRunWithClass(game);
    // Standing on the last event makes the next advance leave the floor.
    game.run.currentEventIndex = Count(game.run.floorEvents) - 1;
    const int gold = game.run.runGold;
    AdvanceToNextEvent(game);
    EXPECT_EQ(game.run.runFloor, 2);
    EXPECT_EQ(game.run.runGold, gold + 20);
    EXPECT_EQ(game.run.runExp, 5);
    EXPECT_EQ(game.run.currentEventIndex, 0);
    EXPECT_EQ(game.shell.footerMessage, "第 1 层探索完成，进入第 2 层。");
    EXPECT_EQ(host.floorsRecorded, 1);
}

TEST_F(Floors, TheFifthFloorStartsItsAwakeningOnce) {
    StartRunWithClass(game);
    game.run.runFloor = 4;
    // An offer left over from floor 4, to show that changing floors clears it. Leaving a single
    // event does not.
    game.run.currentTavernRecruits.push_back({.name = "留下"});
    AdvanceToNextFloorFromCompletion(game, "已进入第 5 层。");
    EXPECT_TRUE(game.run.floorTalentPickActive);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent);
    EXPECT_TRUE(game.run.currentTavernRecruits.empty());
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));

    // The flag is lowered first, so that the refusal below comes from floor 5 being recorded as
    // picked and not from a pick still in progress.
    game.run.floorTalentPickActive = false;
    game.run.talentPickedFloors.insert(5);
    EXPECT_FALSE(TryBeginFloorTalentPick(game));
}

TEST_F(Floors, StartTalentsGiveTheirRewardsWhenFloorPlayStarts) {
    GiveTalent(game, "init_gold", 2);
    GiveTalent(game, "init_potion");
    // The talents are selected before floor play starts, because that is when their gold and
    // potions are handed out.
    SelectStartupTalents(game, 1);
    game.character.selectedClassIndex = 0;
    InitializeFloorExploration(game, true);
    EXPECT_EQ(game.run.runGold, 250);
    EXPECT_EQ(game.character.runBagCount, 4) << "two start potions and two random items";
}

TEST_F(Floors, UnhiredOffersStayWhenAnEventIsLeft) {
    StartRunWithClass(game);
    game.run.currentTavernRecruits.push_back({.name = "留下"});
    // Leaving the event closes the shop but keeps the tavern's offers, so both are set up to show
    // the difference.
    game.run.itemShopOpen = true;
    AdvanceToNextEvent(game);
    EXPECT_EQ(game.run.currentTavernRecruits.size(), 1u);
    EXPECT_FALSE(game.run.itemShopOpen);
}

}  // namespace
}  // namespace zuvazoved::test
