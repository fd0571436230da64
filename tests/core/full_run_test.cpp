/*
 * Plays whole runs through the core commands, from the main menu up to floor 6 and on through
 * reincarnation, in normal and hardcore mode, by hand and with quick select. BeginAdventure brings
 * a new hero to the first floor event, then Climb keeps answering whatever the game state is
 * waiting for and hands events to one of two ways of playing, which both settle their fights in
 * FinishBattle. Along the way Journey tallies what was met, and the test body compares that with
 * the final game state. A fatal assertion only leaves the helper it stands in, so callers have to
 * ask HasFatalFailure before they go on.
 */
#include <gtest/gtest.h>

#include "core/character/equipment_commands.h"
#include "core/character/tavern_commands.h"
#include "core/event_results.h"
#include "core/floors.h"
#include "core/growth.h"
#include "core/item_shop.h"
#include "core/navigation.h"
#include "core/promotion.h"
#include "core/quick_select.h"
#include "core/run_lifecycle.h"
#include "core/save/run_save.h"
#include "core/talent_pick.h"
#include "core/talent_rolls.h"
#include "rules/battle/battle_end.h"
#include "rules/battle/player_action.h"
#include "rules/battle/quick_battle.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/player_stats.h"
#include "state/queries.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

/// What a run went through on its way.
struct Journey {
    // A set, since the test only asks whether an event was met at all and the same id can turn up
    // on several floors.
    std::set<std::string> eventIds;
    int fightsWon = 0;
    int itemsBought = 0;
    int mercenariesHired = 0;
    // Counts only picks made while climbing. The startup picks in BeginAdventure are left out.
    int floorPicks = 0;
    bool promoted = false;
};

// Climb stops on arriving here, so this floor's own events are not played. Floors 1 to 5 are,
// which takes the run through the boss of floor 3 and the awakening on floor 5.
constexpr int TargetFloor = 6;
// Bounds the loops in FightByHand and Climb, so a run that stops making progress ends in a failed
// assertion instead of hanging.
constexpr int MaxSteps = 4000;

// The parameter is the pair (hardcore, quick), read through the two accessors below.
struct FullRun : testing::TestWithParam<std::tuple<bool, bool>> {
    // The fixed seed makes the run repeatable, and the counts expected at the end depend on that.
    // `game` refers into `world`, so `world` has to stay declared first.
    SeededTestGame world{SeededRandom(20260101)};
    Game& game = world.game;
    Journey journey;

    bool hardcore() const { return std::get<0>(GetParam()); }
    bool quick() const { return std::get<1>(GetParam()); }

    void BeginAdventure() {
        StartNewAdventureFromMainMenu(game, hardcore());
        ASSERT_EQ(game.shell.currentPage, ScreenPage::MainCity);
        DepartFromMainCity(game);
        // The page tells when the startup picks are over, so their number is not written here. The
        // test body checks the total later.
        while (game.shell.currentPage == ScreenPage::Talent) {
            OnTalentSelected(game, GetCurrentTalentOptions(game).front());
        }
        ASSERT_EQ(game.shell.currentPage, ScreenPage::TalentConfirm);
        ContinueToClassSelection(game);
        ASSERT_EQ(game.shell.currentPage, ScreenPage::ClassSelect);
        SelectClass(game, 0);
        ASSERT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);

        // A hero strong enough to see the fifth floor: the run's rules are under test here, not its balance.
        game.character.eventStatBonuses["hp"] = 100000;
        game.character.eventStatBonuses["atk"] = 20000;
        game.character.eventStatBonuses["def"] = 5000;
        // The bonuses count only once the stats are recalculated, and playerMaxHp has to be up to
        // date before playerHp is filled to it. In the other order the hero would start with the
        // old maximum.
        RecalculatePlayerStatsAfterTalentChange(game);
        game.character.playerHp = game.character.playerMaxHp;
        game.run.runGold = 2000;
        game.quickSelect.quickMercenaryPreference = "best";
        game.quickSelect.quickEquipPreference = "equip";
    }

    // TryResolveCombatEnd is asked before each action, so nothing more is played once the fight is
    // decided. The actions are rebuilt from the loadout on every step, because the one before may
    // have changed what can be used.
    void FightByHand() {
        for (int step = 0; step < MaxSteps && !TryResolveCombatEnd(game); ++step) {
            const std::vector<CombatAction> actions =
                BuildCombatActionsFromLoadout(game, game.shell.combatActionSlotLimit);
            ResolveCombatAction(game, PickQuickBattleAction(game, actions));
        }
    }

    void FinishBattle() {
        ASSERT_TRUE(game.battle.combatEnded);
        ASSERT_TRUE(game.battle.combatVictory) << "the hero lost on floor " << game.run.runFloor;
        ++journey.fightsWon;
        ContinueAfterCombatVictory(game);
        // After a boss the run can wait here for a class. ContinueAfterCombatVictory has then not
        // moved on yet; applying the promotion does that as well.
        if (game.run.promotionPopupOpen) {
            ApplyPromotionAndContinue(game, GetPromotionOptionsForCurrentClass(game).front().ClassId.Text());
            journey.promoted = true;
        }
    }

    void PlayEventByHand(const TowerEventData& event) {
        if (IsItemShopEvent(&event)) {
            HandleEventChoice(game, "buy_item");
            BuyItemFromShop(game, 0);
            ++journey.itemsBought;
            // The purchase may have closed the shop itself, which happens when nothing affordable
            // is left. Leaving is needed only while it is still open.
            if (game.run.itemShopOpen) {
                LeaveItemShop(game);
            }
            return;
        }
        if (event.Type == "tavern") {
            HandleEventChoice(game, "tavern_recruit");
            const int hired = Count(game.character.hiredMercenaries);
            RecruitMercenaryFromTavern(game, 0);
            // The difference in list size is counted, so a refused hire adds nothing.
            journey.mercenariesHired += Count(game.character.hiredMercenaries) - hired;
            // The current event is looked up again because recruiting may or may not have ended
            // the visit. If the tavern is still there, the "nothing" option leaves it.
            if (GetCurrentTowerEvent(game) && GetCurrentTowerEvent(game)->Type == "tavern") {
                HandleEventChoice(game, "nothing");
            }
            return;
        }
        // Playing by hand borrows the quick-select resolver only to decide which option to take.
        // The choice itself goes through HandleEventChoice, as a player's would.
        const TowerEventOption* option = TryResolveQuickEventOption(game, &event);
        ASSERT_NE(option, nullptr) << event.Id;
        const std::string result = option->Result;
        HandleEventChoice(game, result);
        if (game.shell.currentPage == ScreenPage::Combat) {
            FightByHand();
            FinishBattle();
        }
    }

    // ExecuteQuickSelect does not report what it did, so the hired list and the bag are measured
    // before and after it.
    void PlayEventQuickly(const TowerEventData& event) {
        const int hired = Count(game.character.hiredMercenaries);
        const int bag = game.character.runBagCount;
        ExecuteQuickSelect(game);
        journey.mercenariesHired += Count(game.character.hiredMercenaries) - hired;
        // The condition adds 0 or 1: a bag going from 2 to 3 items at the shop counts as one
        // purchase, while the same growth at another event counts as none.
        journey.itemsBought += IsItemShopEvent(&event) && game.character.runBagCount > bag;
        if (game.shell.currentPage == ScreenPage::Combat) {
            if (!game.battle.combatEnded) {
                RunQuickBattle(game);  // A bounty's fight is started, but fought by the player.
            }
            FinishBattle();
        }
    }

    // Each pass settles one thing, and the order of the branches matters. An event stays current
    // while its result message is showing, so the message has to be dealt with before the event,
    // or the event would be played again. Only when nothing is pending and no event is left is the
    // floor complete.
    void Climb() {
        for (int step = 0; step < MaxSteps && game.run.runFloor < TargetFloor; ++step) {
            if (game.run.floorTalentPickActive) {
                ASSERT_EQ(game.shell.currentPage, ScreenPage::Talent);
                OnTalentSelected(game, GetCurrentTalentOptions(game).front());
                ++journey.floorPicks;
            } else if (HasPendingEquipmentDrop(game)) {
                ConfirmPendingEquipmentChoice(game, true);
            } else if (!game.run.pendingEventResultMessage.empty()) {
                ContinueFromEventResult(game);
            } else if (const TowerEventData* current = GetCurrentTowerEvent(game)) {
                // Playing the event can advance the run and change the floor's events under the
                // pointer, yet the players still read the event afterwards. They therefore get a
                // copy.
                const TowerEventData event = *current;
                journey.eventIds.insert(event.Id);
                quick() ? PlayEventQuickly(event) : PlayEventByHand(event);
            } else {
                AdvanceToNextFloorFromCompletion(game, "已进入下一层。");
            }
            // A failed assertion in a helper returns only from that helper. Without this check the
            // loop would carry on with a broken run.
            if (HasFatalFailure()) {
                return;
            }
        }
    }
};

TEST_P(FullRun, FromANewAdventureToSettlementAndGrowth) {
    BeginAdventure();
    ASSERT_FALSE(HasFatalFailure());
    Climb();
    ASSERT_FALSE(HasFatalFailure());
    // Tells a finished climb from one that merely ran out of steps.
    ASSERT_EQ(game.run.runFloor, TargetFloor);

    EXPECT_TRUE(journey.eventIds.contains("evt_item_shop"));
    EXPECT_TRUE(journey.eventIds.contains("evt_tavern"));
    EXPECT_TRUE(journey.eventIds.contains("evt_boss"));
    EXPECT_GE(journey.fightsWon, 5);
    EXPECT_GE(journey.itemsBought, 1);
    EXPECT_GE(journey.mercenariesHired, 1);
    EXPECT_TRUE(journey.promoted);
    EXPECT_EQ(journey.floorPicks, 1);
    EXPECT_TRUE(game.character.promoted);
    // One of the four came from the floor pick, which leaves three from the start of the
    // adventure.
    EXPECT_EQ(game.character.selectedTalents.size(), 4u);
    // Normal and hardcore runs have separate save files, so this run must have written its own and
    // left the other mode's alone.
    EXPECT_TRUE(HasRunSaveFile(game, hardcore()));
    EXPECT_FALSE(HasRunSaveFile(game, !hardcore()));

    game.shell.reincarnateConfirmOpen = true;
    PerformReincarnation(game);
    EXPECT_FALSE(HasRunSaveFile(game, hardcore()));
    // A hardcore run leaves a best floor behind but no talent points, and the growth page stays
    // closed to it.
    if (hardcore()) {
        EXPECT_EQ(game.shell.currentPage, ScreenPage::MainMenu);
        EXPECT_EQ(game.meta.metaHardcoreBestFloor, TargetFloor);
        EXPECT_EQ(game.meta.metaTalentPoints, 0);
        EXPECT_FALSE(TryNavigate(game, ScreenPage::Growth));
        return;
    }
    EXPECT_EQ(game.shell.currentPage, ScreenPage::ReincarnateResult);
    EXPECT_EQ(game.meta.metaTalentPoints, 7);
    ReturnFromReincarnationResultToMainCity(game);
    ASSERT_TRUE(TryNavigate(game, ScreenPage::Growth));
    UpgradeGrowth(game, "g_hp");
    EXPECT_EQ(game.meta.metaGrowthLevels["g_hp"], 1);
    // Together with the level reached above, this shows that the first level cost something, but
    // no more than the 7 points earned.
    EXPECT_LT(game.meta.metaTalentPoints, 7);
}

// Combine yields four cases. The lambda gives each a readable, unique name; (true, false) becomes
// "HardcoreByHand".
INSTANTIATE_TEST_SUITE_P(BothModesByHandAndQuickly, FullRun, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<FullRun::ParamType>& param) {
                             return std::string(std::get<0>(param.param) ? "Hardcore" : "Normal") +
                                    (std::get<1>(param.param) ? "QuickSelect" : "ByHand");
                         });

}  // namespace
}  // namespace zuvazoved::test
