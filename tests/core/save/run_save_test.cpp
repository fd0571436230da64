/*
 * Saves runs into the test game's file store and checks what lands there: the key order, how
 * values are encoded, the file names and what a failed write or delete leaves behind. Most tests
 * change the game's state, call SaveRunStateToDisk, then read the stored text back through
 * SavedFile or look in the file map itself. The second argument of the save decides whether the
 * outcome is shown in the footer. Failures are switched on in the store after any save that a test
 * needs to succeed.
 */
#include "core/save/run_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "support/base/captured_log.h"
#include "support/core/populated_run.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The game and its file store are inherited from TestGame. Googletest builds a new fixture for
// each test, so no test sees files or state that another one left.
struct RunSaveTest : testing::Test, TestGame {
    // Parses the stored text again on each call, so the result reflects the latest save. The name
    // must be a stored file, since at() throws for a missing key; tests therefore assert that the
    // save succeeded first.
    JsonObject SavedFile(std::string_view name = "zuvazoved_run_save.json") const {
        return JsonObject::Parse(files.contents.at(std::string(name)));
    }
};

// Pins the complete key list and its order. Adding, removing or moving a key in the saved file
// fails here until this list is changed to match.
TEST_F(RunSaveTest, WritesEveryKeyInFileOrder) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));

    // The element type is spelled out because a braced list of literals would otherwise be deduced
    // as char pointers. The matcher checks length as well as order, so an extra key at the end
    // fails too.
    EXPECT_THAT(SavedFile().Keys(), ElementsAreArray<std::string_view>({"saveVersion",
                                                                        "storageMode",
                                                                        "hardcoreMode",
                                                                        "savedAtUtc",
                                                                        "floor",
                                                                        "level",
                                                                        "exp",
                                                                        "gold",
                                                                        "skillPoints",
                                                                        "classIndex",
                                                                        "promoted",
                                                                        "promotedClassId",
                                                                        "playerHp",
                                                                        "playerHpBig",
                                                                        "playerMp",
                                                                        "playerShield",
                                                                        "playerShieldBig",
                                                                        "combatReviveUsed",
                                                                        "combatAdReviveCount",
                                                                        "startupExtraTalentPickUsed",
                                                                        "mercenaryCount",
                                                                        "extraMercSlots",
                                                                        "talentDivineHandHp",
                                                                        "talentArcaneEchoMatk",
                                                                        "talentIronHeartDef",
                                                                        "talentIronHeartLastFloor",
                                                                        "talentSoulHarvestAttack",
                                                                        "talentDivineHandHpBig",
                                                                        "talentArcaneEchoMatkBig",
                                                                        "talentIronHeartDefBig",
                                                                        "talentSoulHarvestAttackBig",
                                                                        "talentDamageEscalateWins",
                                                                        "talentPhoenixUsed",
                                                                        "eventIndex",
                                                                        "talentIds",
                                                                        "talents",
                                                                        "talentPickedFloors",
                                                                        "disabledTalents",
                                                                        "activatedPassives",
                                                                        "unlockedSkills",
                                                                        "skillLevels",
                                                                        "equippedSkills",
                                                                        "equipmentInventory",
                                                                        "equipIdCounter",
                                                                        "equippedItems",
                                                                        "lockedEquipSlots",
                                                                        "pendingEquipmentDropId",
                                                                        "itemCounts",
                                                                        "abilityHp",
                                                                        "abilityAtk",
                                                                        "abilityMatk",
                                                                        "abilityDef",
                                                                        "abilitySpd",
                                                                        "eventHp",
                                                                        "eventAtk",
                                                                        "eventMatk",
                                                                        "eventDef",
                                                                        "eventSpd",
                                                                        "eventHpBig",
                                                                        "eventAtkBig",
                                                                        "eventMatkBig",
                                                                        "eventDefBig",
                                                                        "quickEquipPreference",
                                                                        "quickShopPreference",
                                                                        "quickMercenaryPreference",
                                                                        "quickEventChoices",
                                                                        "mercenaries",
                                                                        "eventShieldBig"}));
    // auto makes a copy of the first row, so item stays valid after the temporary vector from Find
    // is gone. The populated run must hold at least one piece of equipment, and that piece at
    // least one affix, or front() has nothing to return.
    const auto item = SavedFile().Find<std::vector<JsonObject>>("equipmentInventory")->front();
    EXPECT_THAT(item.Keys(), ElementsAre("id", "slot", "rarity", "icon", "name", "level", "enhanceLevel", "setId",
                                         "baseStats", "affixes"));
    EXPECT_THAT(item.Find<std::vector<JsonObject>>("affixes")->front().Keys(),
                ElementsAre("isMechanic", "statKey", "displayName", "value", "description"));
}

// Checks the text form of each kind of value on a populated run, with a few fields overridden to
// reach the edge cases.
TEST_F(RunSaveTest, EncodesNumbersRowsAndTheTimeAsTheFileExpects) {
    PopulateRun(game);
    // The maximum is raised along with the current health, so 25000000000 stays below it and is a
    // valid amount. Both are beyond the range of a 32-bit int.
    game.character.playerMaxHp = CombatNumber::Parse("30000000000");
    game.character.playerHp = CombatNumber::Parse("25000000000");
    // Deliberately more than the file will show: the save is expected to write 1 for this 5.
    game.run.combatAdReviveCount = 5;
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    const JsonObject saved = SavedFile();

    // A change of the save format's version number has to be made here too.
    EXPECT_EQ(saved.Find<int>("saveVersion"), 5);
    EXPECT_EQ(saved.Find<std::string>("storageMode"), "local");
    // An exact match works only because the test game's clock gives a fixed time. The format has
    // seven fractional digits and a trailing Z.
    EXPECT_EQ(saved.Find<std::string>("savedAtUtc"), "2025-01-01T12:00:00.0000000Z");
    // The plain int key saturates: 25000000000 does not fit, so it holds the largest 32-bit value,
    // 2147483647. The matching Big key carries the exact amount as decimal text.
    EXPECT_EQ(saved.Find<int>("playerHp"), 2147483647);
    EXPECT_EQ(saved.Find<std::string>("playerHpBig"), "25000000000");
    EXPECT_EQ(saved.Find<std::string>("talentDivineHandHpBig"), "98765432109876");
    // Negative bonuses must survive the save and not be clamped to zero.
    EXPECT_EQ(saved.Find<int>("eventDef"), -5);
    // A Big key is text even when the number is small enough for an int.
    EXPECT_EQ(saved.Find<std::string>("eventShieldBig"), "45");
    EXPECT_EQ(saved.Find<int>("combatAdReviveCount"), 1);
    EXPECT_EQ(saved.Find<bool>("combatReviveUsed"), true);
    // Agrees with the two rows expected under mercenaries below.
    EXPECT_EQ(saved.Find<int>("mercenaryCount"), 2);
    EXPECT_EQ(saved.Find<std::vector<int>>("talentPickedFloors"), (std::vector<int>{5, 10}));
    // All six entries are written, with empty strings for the unfilled ones. Leaving the blanks
    // out would shorten the list and fail the comparison.
    EXPECT_EQ(saved.Find<std::vector<std::string>>("equippedSkills"),
              (std::vector<std::string>{"斩击", "盾击", "", "", "", ""}));
    // Pairs are flattened to one string each, key first, then a colon and the value. The equipped
    // items and the quick event choices below use the same form.
    EXPECT_EQ(saved.Find<std::vector<std::string>>("skillLevels"), std::vector<std::string>{"盾击:2"});
    EXPECT_EQ(saved.Find<std::vector<std::string>>("equippedItems"), std::vector<std::string>{"weapon:eq_7"});
    EXPECT_EQ(saved.Find<std::vector<std::string>>("lockedEquipSlots"), (std::vector<std::string>{"weapon", "ring"}));
    EXPECT_EQ(saved.Find<std::vector<std::string>>("quickEventChoices"), std::vector<std::string>{"fountain:1"});
    // A mercenary is one string of seven fields joined by bars: three of text, then four numbers.
    // The fields have no names in the file, so their order is the format.
    EXPECT_EQ(saved.Find<std::vector<std::string>>("mercenaries"),
              (std::vector<std::string>{"mage|莉娅|blue|4|0|15|0", "priest|奥托|orange|2|1|3|220"}));
}

// Shows how the file name is built: the account key, when there is one, comes before the hardcore
// part. The run is left unpopulated, as only the names matter here.
TEST_F(RunSaveTest, EachModeAndAccountHasItsOwnFile) {
    game.shell.currentRunHardcoreMode = true;
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    EXPECT_TRUE(files.contents.contains("zuvazoved_hardcore_run_save.json"));

    // From here on saves go to a name containing this key. The file written before it stays in the
    // store, which the last check relies on.
    game.shell.tapAccountStorageKey = "0123456789abcdef";
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    EXPECT_TRUE(files.contents.contains("zuvazoved_0123456789abcdef_hardcore_run_save.json"));
    // The mode comes from the argument and not from the current run: the shell is still in
    // hardcore mode, yet asking for the normal file gives false.
    EXPECT_TRUE(HasRunSaveFile(game, true));
    EXPECT_FALSE(HasRunSaveFile(game, false));

    ClearRunSaveFile(game, true);
    EXPECT_FALSE(HasRunSaveFile(game, true));
    // Clearing touched only the file of the current account; the hardcore file saved without a key
    // is still there.
    EXPECT_TRUE(files.contents.contains("zuvazoved_hardcore_run_save.json"));
}

TEST_F(RunSaveTest, ReportsTheOutcomeInTheFooterWhenAsked) {
    ASSERT_TRUE(SaveRunStateToDisk(game, true));
    // The message shows the path with its directory, while the store's map is keyed by the bare
    // file name.
    EXPECT_EQ(game.shell.footerMessage,
              "本地存档成功：/data/zuvazoved_run_save.json（含生命/护盾/装备库存/背包/佣兵编制）");

    // A copy, not a reference: a reference would follow the stored text and the last comparison
    // would hold whatever happened.
    const std::string before = files.contents.at("zuvazoved_run_save.json");
    // Makes the next save differ from the first, so a write that got through would show up as
    // changed text.
    game.run.runFloor = 40;
    files.FailWrites();
    const SaveOutcome outcome = SaveRunStateToDisk(game, true);
    // The outcome converts to false on failure and carries the same text that the footer shows.
    EXPECT_FALSE(outcome);
    EXPECT_EQ(game.shell.footerMessage, "存档失败：disk failure");
    EXPECT_EQ(outcome.failureText, "存档失败：disk failure");
    EXPECT_EQ(files.contents.at("zuvazoved_run_save.json"), before);
}

// Without a footer message the log is the only visible trace of the failure, and the matcher
// requires exactly one warning.
TEST_F(RunSaveTest, AQuietFailureIsLoggedAndLeavesTheFooterAlone) {
    // Set up before the save so that the warning is captured.
    CapturedLog log;
    files.FailWrites();
    const std::string footer = game.shell.footerMessage;

    EXPECT_FALSE(SaveRunStateToDisk(game, false));
    EXPECT_EQ(game.shell.footerMessage, footer);
    EXPECT_THAT(log.warnings, ElementsAre("[ZuvazoVed] Auto-save failed: disk failure"));
}

// The saved index depends on whether a result message is pending. With index 1 in the game, the
// file gets 2 while the message waits and 1 once it is cleared. The second save also shows that
// the first did not advance the game's own index.
TEST_F(RunSaveTest, WhileAResultWaitsTheFileHoldsTheNextEvent) {
    PopulateRun(game);
    game.run.currentEventIndex = 1;
    game.run.pendingEventResultMessage = "获得 20 金币。";
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    EXPECT_EQ(SavedFile().Find<int>("eventIndex"), 2);

    game.run.pendingEventResultMessage.clear();
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    EXPECT_EQ(SavedFile().Find<int>("eventIndex"), 1);
}

TEST_F(RunSaveTest, AFailedClearIsOnlyLogged) {
    CapturedLog log;
    // Puts a file in place while the store still works, so the clear has something to remove.
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    // The predicate ignores both arguments and fails every operation it is asked about, because
    // clearing is a removal and not a write.
    files.shouldFail = [](auto, auto) { return true; };

    ClearRunSaveFile(game, false);
    EXPECT_THAT(log.warnings, ElementsAre("[ZuvazoVed] Failed to clear run save: disk failure"));
}

}  // namespace
}  // namespace zuvazoved::test
