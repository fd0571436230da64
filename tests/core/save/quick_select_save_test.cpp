/*
 * Checks the file that holds the quick-select preferences and the remembered event choices. It is
 * one file for all accounts. Loading replaces what is in memory, falls back to defaults for bad
 * values and drops bad rows. A file that cannot be read as a whole is renamed before defaults take
 * its place, and while that is impossible saving is refused and only the log tells of it.
 */
#include "core/save/quick_select_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/file_store.h"
#include "base/json.h"
#include "support/base/captured_log.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;

// The name has no account key in it, although the first test saves while an account is signed in.
constexpr std::string_view SettingsFile = "zuvazoved_quick_select_settings.json";

struct QuickSelectSaveTest : testing::Test, TestGame {};

TEST_F(QuickSelectSaveTest, RoundTripsAndIsSharedByEveryAccount) {
    game.shell.tapAccountStorageKey = "0123456789abcdef";
    game.quickSelect.quickEquipPreference = QuickEquipPreference::Find("discard");
    game.quickSelect.quickShopPreference = QuickShopPreference::Find("skip");
    game.quickSelect.quickMercenaryPreference = QuickMercenaryPreference::Find("best");
    game.quickSelect.quickEventChoiceIndices["fountain"] = 2;
    const QuickSelectState saved = game.quickSelect;

    SaveQuickSelectSettings(game);
    const JsonObject json = JsonObject::Parse(files.contents.at(std::string(SettingsFile)));
    EXPECT_THAT(json.Keys(), ElementsAre("equipPreference", "shopPreference", "mercenaryPreference", "eventChoices"));

    game.quickSelect = {};
    // Loading without an account must find what was saved with one.
    game.shell.tapAccountStorageKey.clear();
    LoadQuickSelectSettings(game);
    EXPECT_EQ(game.quickSelect, saved);

    // The marks that some editors put in front of a UTF-8 file are no part of the settings.
    for (int marks = 1; marks <= 2; ++marks) {
        // The text keeps its earlier mark, so the second pass reads two.
        files.contents.at(std::string(SettingsFile)).insert(0, FileStore::ByteOrderMark);
        game.quickSelect = {};
        LoadQuickSelectSettings(game);
        EXPECT_EQ(game.quickSelect, saved) << marks;
    }
}

TEST_F(QuickSelectSaveTest, NormalisesWhatItLoads) {
    // An unknown shop preference becomes "buy" and the absent mercenary preference "ask". The
    // index -3 is raised to 0, and the row without a colon is dropped.
    files.contents[std::string(SettingsFile)] =
        R"({"equipPreference": "ask", "shopPreference": "hoard", "eventChoices": ["shrine:-3", "gamble:1", "bad"]})";
    LoadQuickSelectSettings(game);
    EXPECT_EQ(game.quickSelect.quickEquipPreference.Text(), "ask");
    EXPECT_EQ(game.quickSelect.quickShopPreference.Text(), "buy");
    EXPECT_EQ(game.quickSelect.quickMercenaryPreference.Text(), "ask");
    // The fallback of -1 tells a missing row from one that was clamped to 0.
    EXPECT_EQ(game.quickSelect.quickEventChoiceIndices.value_or("shrine", -1), 0);
    EXPECT_EQ(game.quickSelect.quickEventChoiceIndices.value_or("gamble", -1), 1);
    EXPECT_EQ(game.quickSelect.quickEventChoiceIndices.size(), 2U);

    // A null row costs only itself.
    files.contents[std::string(SettingsFile)] = R"({"equipPreference": "equip", "eventChoices": [null, "gamble:1"]})";
    LoadQuickSelectSettings(game);
    EXPECT_EQ(game.quickSelect.quickEquipPreference.Text(), "equip");
    // The choices of the load before are gone: rows replace the list and are not added to it.
    EXPECT_EQ(game.quickSelect.quickEventChoiceIndices.size(), 1U);
    EXPECT_EQ(game.quickSelect.quickEventChoiceIndices.value_or("gamble", -1), 1);
}

TEST_F(QuickSelectSaveTest, AFileWithoutSettingsIsAFirstStart) {
    CapturedLog log;
    for (const std::string_view text : {"", " \n", "null"}) {
        files.contents[std::string(SettingsFile)] = text;
        // Set anew for each text, to show that even a file without settings clears the memory.
        game.quickSelect.quickEventChoiceIndices["x"] = 1;
        LoadQuickSelectSettings(game);
        EXPECT_EQ(game.quickSelect, QuickSelectState{}) << text;
    }
    // One log covers all three texts, so none of them may warn.
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(QuickSelectSaveTest, AnUnreadableFileIsKeptAsideBeforeTheDefaultsAreSaved) {
    const std::string mark(FileStore::ByteOrderMark);
    // A string where an array belongs, a mark behind a space, UTF-16, zero bytes and an array. The
    // length of 6 is given because the literal contains zero bytes, at which it would otherwise
    // end.
    for (const std::string& bad : {std::string(R"({"equipPreference": "equip", "eventChoices": "fountain:1"})"),
                                   " " + mark + R"({"equipPreference": "equip"})", std::string("\xff\xfe{\0}\0", 6),
                                   std::string(4, '\0'), std::string("[1]")}) {
        SCOPED_TRACE(testing::PrintToString(bad));
        files.contents.clear();
        files.contents[std::string(SettingsFile) + ".corrupt"] = "earlier";
        files.contents[std::string(SettingsFile)] = bad;
        game.quickSelect.quickEventChoiceIndices["x"] = 1;
        CapturedLog log;
        LoadQuickSelectSettings(game);
        // The first text has a valid equip preference, yet nothing of a file that fails is taken
        // over.
        EXPECT_EQ(game.quickSelect, QuickSelectState{});
        ASSERT_FALSE(log.warnings.empty());
        EXPECT_TRUE(log.warnings[0].starts_with("[ZuvazoVed] Failed to load quick select settings: "));

        // The bad text must already be under its new name when the defaults are written to the old
        // one.
        SaveQuickSelectSettings(game);
        EXPECT_EQ(files.contents.at(std::string(SettingsFile) + ".corrupt"), "earlier");
        EXPECT_EQ(files.contents.at(std::string(SettingsFile) + ".corrupt.2"), bad);
        EXPECT_EQ(JsonObject::Parse(files.contents.at(std::string(SettingsFile))).Find<std::string>("equipPreference"),
                  "ask");
    }
}

TEST_F(QuickSelectSaveTest, AFileThatCanBeNeitherReadNorKeptAsideIsNeverWrittenOver) {
    const std::string bad = R"({"equipPreference": "equip", "eventChoices": "fountain:1"})";
    // Either the text never arrives, or it arrives, proves bad and cannot be renamed. In both
    // cases the file may still hold settings worth keeping.
    for (const MemoryFileStore::Operation failing :
         {MemoryFileStore::Operation::Read, MemoryFileStore::Operation::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        files.contents.clear();
        files.contents[std::string(SettingsFile)] = bad;
        files.shouldFail = [failing](MemoryFileStore::Operation operation, auto) { return operation == failing; };
        CapturedLog log;
        LoadQuickSelectSettings(game);
        // Reading and renaming work again before the save, so the refusal rests on what the failed
        // load left behind.
        files.StopFailing();
        // Gives the save something new to write, which must still not reach the file.
        game.quickSelect.quickEventChoiceIndices["fountain"] = 2;
        SaveQuickSelectSettings(game);
        EXPECT_EQ(files.contents.at(std::string(SettingsFile)), bad);
        // No copy was set aside and nothing else was written.
        EXPECT_EQ(files.contents.size(), 1U);
        // The refusal is seen only in the log, where it comes after the warnings of the load.
        EXPECT_TRUE(log.warnings.back().starts_with("[ZuvazoVed] Failed to save quick select settings: "));

        // The next start that reads it sets it aside, and saves again.
        LoadQuickSelectSettings(game);
        SaveQuickSelectSettings(game);
        EXPECT_EQ(files.contents.at(std::string(SettingsFile) + ".corrupt"), bad);
        EXPECT_TRUE(files.contents.contains(std::string(SettingsFile)));
    }
}

TEST_F(QuickSelectSaveTest, AFailedWriteIsLogged) {
    CapturedLog log;
    // Without a name every write fails.
    files.FailWrites();
    SaveQuickSelectSettings(game);
    EXPECT_THAT(log.warnings, ElementsAre("[ZuvazoVed] Failed to save quick select settings: disk failure"));
}

}  // namespace
}  // namespace zuvazoved::test
