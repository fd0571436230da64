/*
 * Checks what a run save brings back, mostly by saving a populated run, replacing single values in
 * its text and loading the result. Values out of range are clamped, broken list entries dropped or
 * repaired, and older forms understood. A file that is wrong as a whole is refused, with only the
 * footer changed and the file left in place. The save takes its mode from the shell while the load
 * is told it, and a change of mode also drops the unsaved picks of the run in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/file_store.h"
#include "base/json.h"
#include "core/save/run_save.h"
#include "core/save/save_files.h"
#include "support/core/populated_run.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

// The name for a normal run without an account; WriteRun and EditedSave work on this file only.
constexpr std::string_view NormalFile = "zuvazoved_run_save.json";

struct RunLoadTest : testing::Test, TestGame {
    void WriteRun(std::string_view text) { files.contents[std::string(NormalFile)] = text; }

    /// The saved file with the values of some keys replaced by other JSON text.
    std::string EditedSave(std::initializer_list<std::pair<std::string_view, std::string_view>> edits) {
        // Starts from the file as it is now and returns the edited text without writing it. A test
        // therefore has to save first, and edits add up once an edited text has been written back.
        std::string text = files.contents.at(std::string(NormalFile));
        for (const auto& [key, value] : edits) {
            // The 4 stands for two quotes, the colon and the space, so for "floor" the value
            // starts 9 characters after the match. The key must be in the file in just this
            // spelling, and its first occurrence counts, nested or not.
            const std::size_t start = text.find(fmt::format("\"{}\": ", key)) + key.size() + 4;
            text.replace(start, EndOfValue(text, start) - start, value);
        }
        return text;
    }

    // Walks from the first character of a value to the comma, brace or line break that ends it
    // outside strings and brackets, or to the end of the text. For "[3, 5]," from position 0 it
    // passes the inner comma at depth 1, returns to depth 0 at the bracket and stops at 6.
    static std::size_t EndOfValue(const std::string& text, std::size_t position) {
        int depth = 0;
        bool inString = false;
        for (; position < text.size(); ++position) {
            const char character = text[position];
            if (inString) {
                // Steps over the escaped character, so that an escaped quote does not end the
                // string. The character compared on the next line is still the backslash.
                position += character == '\\';
                inString = character != '"';
            } else if (character == '"') {
                inString = true;
            } else if (character == '[' || character == '{') {
                ++depth;
            } else if ((character == ']' || character == '}') && depth > 0) {
                // At depth 0 a closing brace belongs to the object around the value, so it is left
                // to the next branch, which ends the value there.
                --depth;
            } else if (depth == 0 && (character == ',' || character == '}' || character == '\n')) {
                break;
            }
        }
        return position;
    }
};

TEST_F(RunLoadTest, WhatIsSavedIsWhatLoads) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    const CharacterState savedCharacter = game.character;
    const RunState savedRun = game.run;
    const QuickSelectState savedQuick = game.quickSelect;

    // Everything compared below must come out of the file.
    game.character = {};
    game.run = {};
    game.quickSelect = {};
    // The second argument picks the footer text: true gives the full message checked at the end,
    // false the short one about an automatic restore. The third is the mode to load.
    ASSERT_TRUE(LoadRunStateFromDisk(game, true, false));

    const CharacterState& loaded = game.character;
    EXPECT_EQ(loaded.selectedTalents, savedCharacter.selectedTalents);
    EXPECT_EQ(loaded.disabledTalentNames, savedCharacter.disabledTalentNames);
    EXPECT_EQ(loaded.accumulators, savedCharacter.accumulators);
    EXPECT_EQ(loaded.activatedPassives, savedCharacter.activatedPassives);
    EXPECT_EQ(loaded.unlockedSkillNames, savedCharacter.unlockedSkillNames);
    EXPECT_EQ(loaded.skillLevels, savedCharacter.skillLevels);
    EXPECT_EQ(loaded.equippedSkills, savedCharacter.equippedSkills);
    EXPECT_EQ(loaded.abilityPoints, savedCharacter.abilityPoints);
    EXPECT_EQ(loaded.eventStatBonuses, savedCharacter.eventStatBonuses);
    EXPECT_EQ(loaded.eventShield, 45);
    EXPECT_EQ(loaded.combatItemCounts, savedCharacter.combatItemCounts);
    EXPECT_EQ(loaded.runBagCount, 2);
    EXPECT_EQ(loaded.equipmentInventory, savedCharacter.equipmentInventory);
    EXPECT_EQ(loaded.equippedItemBySlot, savedCharacter.equippedItemBySlot);
    EXPECT_EQ(loaded.lockedEquipSlots, savedCharacter.lockedEquipSlots);
    EXPECT_EQ(loaded.pendingEquipmentDropId, "eq_9");
    EXPECT_EQ(loaded.equipIdCounter, 10);
    EXPECT_EQ(loaded.hiredMercenaries, savedCharacter.hiredMercenaries);
    EXPECT_EQ(loaded.mercenaryCount, 2);
    EXPECT_EQ(loaded.runSkillPoints, 4);
    EXPECT_EQ(loaded.availableSkillPoints, 4);
    EXPECT_EQ(game.quickSelect, savedQuick);

    const RunState& run = game.run;
    EXPECT_EQ(run.runFloor, 12);
    EXPECT_EQ(run.runLevel, 9);
    EXPECT_EQ(run.runExp, 340);
    EXPECT_EQ(run.runGold, 777);
    EXPECT_EQ(run.currentEventIndex, 2);
    EXPECT_EQ(run.combatAdReviveCount, 1);
    EXPECT_EQ(run.talentPickedFloors, savedRun.talentPickedFloors);
    EXPECT_TRUE(run.startupExtraTalentPickUsed);
    EXPECT_TRUE(run.explorationInitialized);
    EXPECT_FALSE(run.floorEvents.empty());

    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Equipment);
    EXPECT_EQ(game.shell.footerMessage, "本地读档成功：已恢复职业/天赋/能力点/生命/装备库存/佣兵/背包。");
}

TEST_F(RunLoadTest, KeepsTheVitalsWithinTheRefreshedMaximum) {
    PopulateRun(game);
    // Below the maximum, so that a load which simply refilled the health would be noticed.
    game.character.playerHp = 100;
    // More than a 32-bit int can hold, so the shield must be saved as a wide number.
    game.character.playerShield = CombatNumber::Parse("30000000000");
    game.character.playerMp = 7;
    ASSERT_TRUE(SaveRunStateToDisk(game, false));

    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false));
    EXPECT_EQ(game.character.playerHp, 100);
    EXPECT_EQ(game.character.playerShield, CombatNumber::Parse("30000000000"));
    EXPECT_EQ(game.character.playerMp, 7);

    // The wide numbers are stored as strings. This one is far above the maximum and is cut down to
    // it.
    WriteRun(EditedSave({{"playerHpBig", "\"999999999999999999999\""}}));
    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false));
    EXPECT_EQ(game.character.playerHp, game.character.playerMaxHp);
}

TEST_F(RunLoadTest, LoadsTheOlderForms) {
    PopulateRun(game);
    game.character.playerHp = 100;
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    const std::string current = files.contents.at(std::string(NormalFile));

    // Version 1 knew no vitals, ints stood alone, and talents went by name.
    std::string old = EditedSave({{"saveVersion", "1"},
                                  {"playerHpBig", "null"},
                                  {"talentIds", "[]"},
                                  {"talentDivineHandHpBig", "null"},
                                  {"eventHpBig", "\"\""},
                                  {"eventShieldBig", "null"}});
    WriteRun(old);
    game.character.playerHp = 50;
    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false));
    EXPECT_EQ(game.character.selectedTalents.size(), 3U);
    EXPECT_EQ(game.character.selectedTalents[0].PassiveId.Text(), "thick_skin");
    // The plain int steps in for the missing wide number, and it holds at most 2147483647.
    EXPECT_EQ(game.character.accumulators.runDivineHandHp, 2147483647);
    EXPECT_EQ(game.character.eventStatBonuses["hp"], 2147483647);
    // The saved shield was 45, but no plain int replaces its wide number, so it falls back to 0.
    EXPECT_EQ(game.character.eventShield, 0);
    // The saved health is gone with its wide number, so the 100 cannot come back.
    EXPECT_NE(game.character.playerHp, 100);
    EXPECT_EQ(game.shell.footerMessage, "已自动恢复本地存档进度。");
}

TEST_F(RunLoadTest, ClampsWhatItLoads) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    // The class index 99 becomes 5, the floor -4 becomes 1 and the gold 0. The older flag for a
    // used revive lifts the count from 0 to 1, floor 3 is dropped from the picked floors, and an
    // unknown promoted class also takes back the promotion. The level 7 is cut to 3, and the skill
    // without a level is dropped.
    WriteRun(EditedSave({{"classIndex", "99"},
                         {"floor", "-4"},
                         {"gold", "-10"},
                         {"combatAdReviveCount", "0"},
                         {"combatReviveUsed", "true"},
                         {"talentPickedFloors", "[3, 5, 10]"},
                         {"skillLevels", R"(["盾击:7", "斩击:", "嘲讽:1"])"},
                         {"promoted", "true"},
                         {"promotedClassId", "\"nobody\""},
                         {"equipIdCounter", "0"},
                         {"itemCounts", R"(["生命药水:-3"])"}}));
    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false));
    EXPECT_EQ(game.character.selectedClassIndex, 5);
    EXPECT_EQ(game.run.runFloor, 1);
    EXPECT_EQ(game.run.runGold, 0);
    EXPECT_EQ(game.run.combatAdReviveCount, 1);
    EXPECT_EQ(game.run.talentPickedFloors, (std::set<int>{5, 10}));
    EXPECT_FALSE(game.character.promoted);
    EXPECT_FALSE(game.character.promotedClassId);
    // The counter in the file is 0, but eq_9 is in use. It is raised to one above the highest id,
    // so that a new piece cannot get an id twice.
    EXPECT_EQ(game.character.equipIdCounter, 10);
    // The fallback of -1 tells a missing item from a count clamped to 0.
    EXPECT_EQ(game.character.combatItemCounts.value_or("生命药水", -1), 0);
    // Levels of skills that are not unlocked stay, for a promotion may have made the player forget them.
    EXPECT_EQ(game.character.skillLevels.value_or(SkillName("盾击"), 0), 3);
    EXPECT_EQ(game.character.skillLevels.value_or(SkillName("嘲讽"), 0), 1);
    EXPECT_FALSE(game.character.skillLevels.contains(SkillName("斩击")));

    // Builds on the edited text from above. Anything below -1 becomes -1, which means no class,
    // and so the load leads to the confirm page instead of a floor.
    WriteRun(EditedSave({{"classIndex", "-5"}}));
    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false));
    EXPECT_EQ(game.character.selectedClassIndex, -1);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::TalentConfirm);
}

TEST_F(RunLoadTest, SumsOfHugeCountsSaturate) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    // The two counts add up to 4000000000, which an int cannot hold, so the total stops at
    // 2147483647. The id already has the largest number, so the counter stays there instead of
    // going one higher.
    WriteRun(EditedSave({{"itemCounts", R"(["生命药水:2000000000", "法力药水:2000000000"])"},
                         {"equipmentInventory", R"([{"id": "eq_2147483647", "slot": "ring"}])"}}));
    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false));
    EXPECT_EQ(game.character.runBagCount, 2147483647);
    EXPECT_EQ(game.character.equipIdCounter, 2147483647);
}

TEST_F(RunLoadTest, RebuildsDamagedEquipmentAndMercenaries) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    // The piece without an id is dropped, while eq_41 is repaired: level 0 becomes 1, the stat
    // without a key goes, and -3 becomes 0. Of the mercenaries only the warrior remains; his empty
    // quality, level 0, experience of -5 and unreadable health are each replaced.
    WriteRun(EditedSave({{"equipmentInventory",
                          R"([{"id": "", "slot": "ring"}, {"id": "eq_41", "slot": "helmet", "level": 0,
                              "baseStats": [{"statKey": ""}, {"statKey": "def", "value": -3}],
                              "affixes": [{"displayName": ""}, {"displayName": "暴击"},
                                          {"isMechanic": true, "displayName": "吸血"}]},
                             {"id": "eq_9", "slot": "ring"}])"},
                         {"equippedItems", R"(["helmet:eq_9", "ring:eq_9", "chest:eq_41"])"},
                         {"pendingEquipmentDropId", "\"eq_9\""},
                         {"mercenaries", R"(["a|b|c|1|1|0", "warrior|托尔||0|1|-5|many", ""])"}}));
    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false));

    const CharacterState& character = game.character;
    ASSERT_EQ(character.equipmentInventory.size(), 2U);
    const EquipItem& helmet = character.equipmentInventory[0];
    EXPECT_EQ(helmet.rarity, "white");
    EXPECT_EQ(helmet.level, 1);
    // The text gives neither an icon nor a name, so both are filled in.
    EXPECT_FALSE(helmet.icon.empty());
    EXPECT_FALSE(helmet.name.empty());
    EXPECT_THAT(helmet.baseStats, testing::ElementsAre(EquipStatLine{"def", "def", 0}));
    // The affix without a name is dropped. The one without a stat key falls back to "atk", and the
    // mechanic uses its name as its text too.
    EXPECT_THAT(helmet.affixes,
                testing::ElementsAre(EquipAffixLine::Stat("atk", "暴击", 0), EquipAffixLine::Mechanic("吸血", "吸血")));
    // One above eq_41, the highest id left.
    EXPECT_EQ(character.equipIdCounter, 42);

    // Worn only in its own slot, and the waiting piece is not worn as well.
    EXPECT_EQ(character.equippedItemBySlot["ring"], "eq_9");
    // Here eq_9 is a ring and eq_41 a helmet, so the entries for the helmet and chest slots do not
    // fit.
    EXPECT_EQ(character.equippedItemBySlot["helmet"], "");
    EXPECT_EQ(character.equippedItemBySlot["chest"], "");
    EXPECT_EQ(character.pendingEquipmentDropId, "");

    ASSERT_EQ(character.hiredMercenaries.size(), 1U);
    const MercenaryUnit& unit = character.hiredMercenaries[0];
    EXPECT_EQ(unit.quality, "white");
    EXPECT_EQ(unit.level, 1);
    EXPECT_TRUE(unit.alive);
    EXPECT_EQ(unit.exp, 0);
    EXPECT_EQ(unit.currentHp, 0);
    EXPECT_EQ(character.mercenaryCount, 1);
}

TEST_F(RunLoadTest, ANullEntryCostsOnlyItself) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    const CharacterState saved = game.character;
    // Puts a null into each kind of list: pieces, their stats and affixes, worn items, names,
    // mercenaries and plain numbers. The id list is null as a whole, which sends the talents back
    // to their names.
    WriteRun(EditedSave({{"equipmentInventory", R"([null, {"id": "eq_41", "slot": "ring", "baseStats": [null,
                             {"statKey": "atk", "value": 3}], "affixes": [null]}, null])"},
                         {"equippedItems", R"([null, "ring:eq_41"])"},
                         {"talentIds", "null"},
                         {"talents", fmt::format(R"([null, "{}"])", saved.selectedTalents[0].Name)},
                         {"equippedSkills", R"([null, "斩击"])"},
                         {"mercenaries", R"([null, "priest|奥托|orange|2|1|3|220"])"},
                         {"talentPickedFloors", "[15, null, 20]"},
                         {"disabledTalents", R"([null, "别的天赋"])"}}));

    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false)) << game.shell.footerMessage;
    const CharacterState& character = game.character;
    ASSERT_EQ(character.equipmentInventory.size(), 1U);
    EXPECT_THAT(character.equipmentInventory[0].baseStats, testing::ElementsAre(EquipStatLine{"atk", "atk", 3}));
    EXPECT_TRUE(character.equipmentInventory[0].affixes.empty());
    EXPECT_EQ(character.equippedItemBySlot["ring"], "eq_41");
    EXPECT_EQ(character.selectedTalents[0], saved.selectedTalents[0]);
    EXPECT_EQ(character.hiredMercenaries.size(), 1U);
    EXPECT_EQ(game.run.talentPickedFloors, (std::set<int>{15, 20}));
    EXPECT_EQ(character.disabledTalentNames.size(), 1U);
    EXPECT_TRUE(character.disabledTalentNames.contains("别的天赋"));
    EXPECT_EQ(game.shell.footerMessage, "已自动恢复本地存档进度。");
}

TEST_F(RunLoadTest, ByteOrderMarksInFrontAreNoPartOfTheFile) {
    PopulateRun(game);
    const std::string mark(FileStore::ByteOrderMark);
    // The normal file gets one mark and the hardcore file two. The run is populated only once, so
    // the second round saves what the first one loaded.
    for (const auto& [hardcoreMode, marks] : {std::pair(false, mark), std::pair(true, mark + mark)}) {
        SCOPED_TRACE(hardcoreMode ? "hardcore" : "normal");
        // The save picks its file by this flag, while the load below gets the mode as an argument.
        game.shell.currentRunHardcoreMode = hardcoreMode;
        ASSERT_TRUE(SaveRunStateToDisk(game, false));
        files.contents.at(GetRunSaveFileName(game, hardcoreMode)).insert(0, marks);
        const CharacterState saved = game.character;

        game.character = {};
        game.run = {};
        ASSERT_TRUE(LoadRunStateFromDisk(game, false, hardcoreMode)) << game.shell.footerMessage;
        EXPECT_EQ(game.run.runFloor, 12);
        EXPECT_EQ(game.run.runGold, 777);
        EXPECT_EQ(game.character.selectedTalents, saved.selectedTalents);
        EXPECT_EQ(game.character.equipmentInventory, saved.equipmentInventory);
        EXPECT_EQ(game.character.hiredMercenaries, saved.hiredMercenaries);
        EXPECT_EQ(game.shell.footerMessage, hardcoreMode ? "已自动恢复硬核本地存档进度。" : "已自动恢复本地存档进度。");
    }
}

TEST_F(RunLoadTest, BadInputChangesOnlyTheFooter) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    const std::string good = files.contents.at(std::string(NormalFile));
    std::string deep;
    // Forty objects that are opened and never closed. The depth has to be noticed before the
    // missing end, as the expected message shows.
    for (int depth = 0; depth < 40; ++depth) {
        deep += "{\"a\": ";
    }

    struct Case {
        std::string text;
        std::string message;
    };
    // All the edits are made before the loop writes its first text, so each case differs from the
    // good file by its own edit alone. A floor or level that is far too high is refused, whereas a
    // floor below 1 is only raised.
    const Case cases[] = {
        {"", "存档文件为空，无法恢复。"},
        {" \n", "存档文件为空，无法恢复。"},
        {std::string(FileStore::ByteOrderMark), "存档文件为空，无法恢复。"},
        {"null", "存档解析失败。"},
        {good.substr(0, good.size() / 2), "读档失败：JSON parse error"},
        {EditedSave({{"floor", "\"twelve\""}}), "读档失败：JSON key \"floor\" holds the wrong kind of value."},
        {EditedSave({{"talentIds", "[1, 2]"}}), "读档失败：JSON key \"talentIds\""},
        {EditedSave({{"gold", "1e99"}}), "读档失败："},
        {deep, "读档失败：JSON is nested too deeply."},
        {EditedSave({{"promotedClassId", "\"\xc3\x28\""}}), "读档失败：JSON parse error"},
        {EditedSave({{"floor", "1000001"}}), "读档失败："},
        {EditedSave({{"level", "2147483647"}}), "读档失败："},
    };
    // The run in memory equals the saved one, with 777 gold. Without a difference, a load that had
    // been applied in spite of its error would go unnoticed.
    game.run.runGold = 5;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.substr(0, 60));
        WriteRun(test.text);
        const CharacterState character = game.character;
        const RunState run = game.run;
        // Called with true, so that the footer gives the reason in full.
        EXPECT_FALSE(LoadRunStateFromDisk(game, true, false));
        EXPECT_THAT(game.shell.footerMessage, testing::StartsWith(test.message));
        EXPECT_EQ(game.character, character);
        EXPECT_EQ(game.run, run);
        // A bad run file stays where it is and is not renamed.
        EXPECT_EQ(files.contents.at(std::string(NormalFile)), test.text);
    }

    // A missing file has a message of its own, apart from that for an empty one.
    files.contents.clear();
    EXPECT_FALSE(LoadRunStateFromDisk(game, true, false));
    EXPECT_EQ(game.shell.footerMessage, "未找到存档文件。");
}

TEST_F(RunLoadTest, ALoadDropsThePendingPicksOfTheRunInMemory) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    // The same call as before now writes the hardcore file, because the mode comes from the shell.
    game.shell.currentRunHardcoreMode = true;
    ASSERT_TRUE(SaveRunStateToDisk(game, false));

    // Picks, candidates and shop goods of the normal run that is in memory when the hardcore run
    // is loaded. Kept, they would turn up in a run they do not belong to.
    game.run.floorTalentPickActive = true;
    game.run.floorTalentPickFloor = 5;
    game.run.currentTalentCandidates = {NormalTalentPool().front()};
    game.run.currentTalentCandidateRound = 3;
    game.run.currentItemShopItems = {ItemId::All().front()};
    game.run.itemShopSoldOut = {0};
    game.shell.currentRunHardcoreMode = false;

    ASSERT_TRUE(LoadRunStateFromDisk(game, true, true));
    EXPECT_FALSE(game.run.floorTalentPickActive);
    EXPECT_EQ(game.run.floorTalentPickFloor, 0);
    EXPECT_TRUE(game.run.currentTalentCandidates.empty());
    EXPECT_TRUE(game.run.currentItemShopItems.empty());
    EXPECT_TRUE(game.run.itemShopSoldOut.empty());
    EXPECT_TRUE(game.shell.currentRunHardcoreMode);
    EXPECT_TRUE(game.meta.metaHasEnteredHardcoreMode);
    EXPECT_EQ(game.shell.footerMessage, "硬核读档成功：已恢复职业/天赋/能力点/生命/装备库存/佣兵/背包。");
    // The load notes that hardcore was entered and saves this at once in the progress file.
    EXPECT_TRUE(files.contents.contains("zuvazoved_meta_progress.json"));

    // The same mode keeps its shop.
    game.run.currentItemShopItems = {ItemId::All().front()};
    ASSERT_TRUE(LoadRunStateFromDisk(game, false, true));
    EXPECT_FALSE(game.run.currentItemShopItems.empty());
}

TEST_F(RunLoadTest, RepairsTheTalentList) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    const TalentOption& first = HiddenTalents()[0];
    const TalentOption& second = HiddenTalents()[1];
    const TalentOption& normal = NormalTalentPool()[0];
    // Two hidden talents, one normal talent twice and an unknown id. Only the first hidden one and
    // one copy of the normal one can stay, and the list is then filled up to four.
    WriteRun(EditedSave(
        {{"talentIds", fmt::format(R"(["{}", "{}", "{}", "{}", "gone"])", first.Id, second.Id, normal.Id, normal.Id)},
         {"startupExtraTalentPickUsed", "false"}}));

    ASSERT_TRUE(LoadRunStateFromDisk(game, false, false));
    const SelectedTalents& talents = game.character.selectedTalents;
    ASSERT_EQ(talents.size(), 4U);
    EXPECT_EQ(talents[0], first);
    std::set<std::string_view> names;
    for (const TalentOption& talent : talents) {
        names.insert(talent.Name);
        // Only the first talent may have the hidden rarity, so the talents filled in must not have
        // it either.
        EXPECT_TRUE(talent == first || talent.Rarity != TalentRarity("超神级")) << talent.Name;
    }
    // Four different names among four talents show that filling up brings no duplicate.
    EXPECT_EQ(names.size(), 4U);
    // The file says false, yet the extra pick counts as used after the repair.
    EXPECT_TRUE(game.run.startupExtraTalentPickUsed);
}

TEST_F(RunLoadTest, AtStartUpLoadsTheNormalRunQuietlyAndShowsTheMainMenu) {
    PopulateRun(game);
    ASSERT_TRUE(SaveRunStateToDisk(game, false));
    game.run = {};
    TryLoadRunStateOnBoot(game);
    EXPECT_EQ(game.run.runFloor, 12);
    // A load by itself leads to the floor, as the first test shows; at start-up the player stays
    // on the main menu.
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainMenu);
    EXPECT_EQ(game.shell.footerMessage, "已自动恢复本地存档进度。");

    // Without a file the start says nothing and keeps the footer, where a load asked for by the
    // player reports that none was found.
    files.contents.clear();
    game.shell.footerMessage = "before";
    TryLoadRunStateOnBoot(game);
    EXPECT_EQ(game.shell.footerMessage, "before");
}

}  // namespace
}  // namespace zuvazoved::test
