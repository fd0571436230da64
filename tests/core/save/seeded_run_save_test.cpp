/*
 * Plays a seeded run up to floor 7, once per mode, and checks that its saves survive a round trip.
 * After each step the stored file is compared with the last one seen; when it changed, a second
 * game loads it, saves it again, and the two texts are compared through Comparable. BeginAdventure
 * makes the hero strong enough to keep winning, and Step makes one decision at a time.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "core/character/equipment_commands.h"
#include "core/event_results.h"
#include "core/floors.h"
#include "core/promotion.h"
#include "core/quick_select.h"
#include "core/run_lifecycle.h"
#include "core/save/run_save.h"
#include "core/talent_pick.h"
#include "core/talent_rolls.h"
#include "rules/battle/quick_battle.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/player_stats.h"
#include "state/queries.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

/// The file without what may differ between two saves of the same run: the moment of saving; the iron-heart stack,
/// which every refresh of the stats takes for the floor when it is still due, a load's refresh too; and the extra
/// startup pick, which a load counts as used once a fourth talent has made it impossible.
std::string Comparable(const std::string& text) {
    JsonObject json = JsonObject::Parse(text);
    // Both texts go through the same replacements, so a blanked key always compares equal while
    // every other key still has to match.
    json.Set("savedAtUtc", "");
    // With three talents or fewer the flag is left as written and is compared.
    if (json.Find<std::vector<std::string>>("talentIds")->size() > 3) {
        json.Set("startupExtraTalentPickUsed", true);
    }
    for (const std::string_view key : {"talentIronHeartDef", "talentIronHeartDefBig", "talentIronHeartLastFloor"}) {
        json.Set(key, "");
    }
    return json.Print();
}

struct SeededRunSave : testing::TestWithParam<bool> {
    // The fixed seed makes a failing run repeatable. The world must be declared before the
    // reference below, since members are initialized in declaration order.
    SeededTestGame world{SeededRandom(424242)};
    Game& game = world.game;
    int checkedSaves = 0;

    bool hardcore() const { return GetParam(); }
    std::string RunFile() const { return hardcore() ? "zuvazoved_hardcore_run_save.json" : "zuvazoved_run_save.json"; }

    void BeginAdventure() {
        StartNewAdventureFromMainMenu(game, hardcore());
        DepartFromMainCity(game);
        while (game.shell.currentPage == ScreenPage::Talent) {
            OnTalentSelected(game, GetCurrentTalentOptions(game).front());
        }
        ContinueToClassSelection(game);
        SelectClass(game, 1);
        // The bonuses are large because the test treats a lost combat as a failure. They reach the
        // stats through the recalculation below, which must come before the health is filled to
        // the new maximum.
        game.character.eventStatBonuses["hp"] = 100000;
        game.character.eventStatBonuses["matk"] = 20000;
        RecalculatePlayerStatsAfterTalentChange(game);
        game.character.playerHp = game.character.playerMaxHp;
        game.run.runGold = 2000;
        game.quickSelect.quickMercenaryPreference = "best";
        game.quickSelect.quickEquipPreference = "equip";
    }

    // Handles whatever blocks the run first: a talent pick, an equipment drop, then an unread
    // result. Only when none is waiting does it take the current event, or move to the next floor
    // if no event is left.
    void Step() {
        if (game.run.floorTalentPickActive) {
            OnTalentSelected(game, GetCurrentTalentOptions(game).front());
        } else if (HasPendingEquipmentDrop(game)) {
            ConfirmPendingEquipmentChoice(game, true);
        } else if (!game.run.pendingEventResultMessage.empty()) {
            ContinueFromEventResult(game);
        } else if (GetCurrentTowerEvent(game)) {
            ExecuteQuickSelect(game);
        } else {
            AdvanceToNextFloorFromCompletion(game, "已进入下一层。");
        }
        // Not part of the chain above, because the choice just made may have opened a combat,
        // which is finished within the same step.
        if (game.shell.currentPage == ScreenPage::Combat) {
            // A combat that has already ended goes straight to the victory handling.
            if (!game.battle.combatEnded) {
                RunQuickBattle(game);
            }
            ContinueAfterCombatVictory(game);
            if (game.run.promotionPopupOpen) {
                ApplyPromotionAndContinue(game, GetPromotionOptionsForCurrentClass(game).front().ClassId.Text());
            }
        }
    }

    /// A second game loads the file and saves it again, and must write the same run.
    void ExpectTheFileLoadsAsSaved(const std::string& saved) {
        // A different seed from the played world, so matching files cannot come from the same
        // random sequence.
        SeededTestGame other{SeededRandom(7)};
        other.files.contents[RunFile()] = saved;
        ASSERT_TRUE(LoadRunStateFromDisk(other.game, false, hardcore())) << other.game.shell.footerMessage;
        ASSERT_TRUE(SaveRunStateToDisk(other.game, false));
        ASSERT_EQ(Comparable(other.files.contents.at(RunFile())), Comparable(saved))
            << "floor " << game.run.runFloor << ", event " << game.run.currentEventIndex;
        // Reached only when all the assertions above passed.
        ++checkedSaves;
    }
};

TEST_P(SeededRunSave, EverySaveOfARunLoadsAsItWasSaved) {
    BeginAdventure();
    std::string lastSaved;
    // The step limit ends a run that gets stuck. HasFatalFailure is needed because a failed ASSERT
    // inside a helper returns only from that helper.
    for (int step = 0; step < 3000 && game.run.runFloor < 7 && !HasFatalFailure(); ++step) {
        Step();
        ASSERT_TRUE(game.shell.currentPage != ScreenPage::Combat || !game.battle.combatEnded ||
                    game.battle.combatVictory);
        // Before the first save this lookup adds an empty text, which equals the initial lastSaved
        // and so is not checked.
        const std::string& saved = world.files.contents[RunFile()];
        if (saved != lastSaved) {
            lastSaved = saved;
            ExpectTheFileLoadsAsSaved(saved);
        }
    }
    // Proves that the loop ended by reaching the floor and not by running out of steps; the count
    // below rules out a pass with hardly any saves compared.
    EXPECT_EQ(game.run.runFloor, 7);
    EXPECT_GE(checkedSaves, 30);
}

INSTANTIATE_TEST_SUITE_P(BothModes, SeededRunSave, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "Hardcore" : "Normal"; });

}  // namespace
}  // namespace zuvazoved::test
