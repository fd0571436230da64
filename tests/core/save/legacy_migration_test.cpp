/*
 * Checks how save files from before accounts are handed to the first account that signs in. A
 * marker file names the owner before anything is copied and gets its migrated flag once the copies
 * are made, so an interrupted migration can be finished by the same account. Until then a flag in
 * the shell holds back that account's own saves. A marker that cannot be read is neither replaced
 * nor acted upon.
 */
#include "core/save/legacy_migration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/file_store.h"
#include "base/json.h"
#include "core/save/meta_save.h"
#include "core/save/run_save.h"
#include "support/base/captured_log.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;

// The key becomes part of the file names, as in zuvazoved_aaaaaaaaaaaaaaaa_run_save.json.
constexpr std::string_view First = "aaaaaaaaaaaaaaaa";
constexpr std::string_view Second = "bbbbbbbbbbbbbbbb";

// Every test starts with an old normal run and old progress but no hardcore run. The texts are no
// valid saves, so copying has to work without parsing them.
struct LegacyMigrationTest : testing::Test, TestGame {
    void SetUp() override {
        files.contents["zuvazoved_run_save.json"] = "run";
        files.contents["zuvazoved_meta_progress.json"] = "meta";
    }

    // Also stands for a later start of the same account. The key is set first because the
    // migration reads it from the shell.
    void SignIn(std::string_view key) {
        game.shell.tapAccountStorageKey = key;
        MigrateLegacySaveFilesForTapAccount(game);
    }

    // Throws if no marker was written, which fails the test.
    JsonObject Marker() const { return JsonObject::Parse(files.contents.at("zuvazoved_legacy_save_owner.json")); }
};

TEST_F(LegacyMigrationTest, TheFirstAccountGetsCopiesAndLaterOnesNone) {
    SignIn(First);
    EXPECT_EQ(files.contents.at("zuvazoved_aaaaaaaaaaaaaaaa_run_save.json"), "run");
    EXPECT_EQ(files.contents.at("zuvazoved_aaaaaaaaaaaaaaaa_meta_progress.json"), "meta");
    EXPECT_FALSE(files.contents.contains("zuvazoved_aaaaaaaaaaaaaaaa_hardcore_run_save.json"));
    // The old file is copied, not moved.
    EXPECT_EQ(files.contents.at("zuvazoved_run_save.json"), "run");
    EXPECT_EQ(Marker().Find<std::string>("accountKey"), First);
    EXPECT_EQ(Marker().Find<bool>("migrated"), true);

    SignIn(Second);
    EXPECT_FALSE(files.contents.contains("zuvazoved_bbbbbbbbbbbbbbbb_run_save.json"));
    EXPECT_EQ(Marker().Find<std::string>("accountKey"), First);
}

TEST_F(LegacyMigrationTest, CopiesOnlyOnceAndNeverOverAnAccountsOwnFile) {
    files.contents["zuvazoved_aaaaaaaaaaaaaaaa_meta_progress.json"] = "own";
    SignIn(First);
    EXPECT_EQ(files.contents.at("zuvazoved_aaaaaaaaaaaaaaaa_meta_progress.json"), "own");

    // The settled run is gone; the next start must not bring it back.
    files.contents.erase("zuvazoved_aaaaaaaaaaaaaaaa_run_save.json");
    // The marker already says migrated, so a missing account file is not filled in again from the
    // old one.
    SignIn(First);
    EXPECT_FALSE(files.contents.contains("zuvazoved_aaaaaaaaaaaaaaaa_run_save.json"));
}

TEST_F(LegacyMigrationTest, AnUnfinishedClaimIsFinishedAndAnEmptyOneIsTaken) {
    // An owner without the migrated flag is what a migration leaves that stopped halfway.
    files.contents["zuvazoved_legacy_save_owner.json"] = R"({"accountKey": "aaaaaaaaaaaaaaaa"})";
    SignIn(First);
    EXPECT_TRUE(files.contents.contains("zuvazoved_aaaaaaaaaaaaaaaa_run_save.json"));

    // An empty owner counts as no owner, so another account may claim the files, and the marker is
    // written anew with both keys.
    files.contents["zuvazoved_legacy_save_owner.json"] = R"({"accountKey": ""})";
    SignIn(Second);
    EXPECT_TRUE(files.contents.contains("zuvazoved_bbbbbbbbbbbbbbbb_run_save.json"));
    EXPECT_THAT(Marker().Keys(), ElementsAre("accountKey", "migrated"));
}

TEST_F(LegacyMigrationTest, WithoutAnAccountNothingHappens) {
    // Comparing all the files shows that not even a marker is written.
    const auto before = files.contents;
    SignIn("");
    EXPECT_EQ(files.contents, before);
}

TEST_F(LegacyMigrationTest, AFailureLogsTheKindOfErrorAndCopiesNoMore) {
    CapturedLog log;
    files.FailWrites("meta");
    SignIn(First);
    EXPECT_THAT(log.warnings, ElementsAre("[TapTap] Legacy save migration failed: FileError"));
    // The claim was written before the failing copy and the flag would have come after it. This
    // state is what lets the next sign-in go on.
    EXPECT_EQ(Marker().Find<bool>("migrated"), std::nullopt);

    files.StopFailing();
    SignIn(First);
    EXPECT_EQ(files.contents.at("zuvazoved_aaaaaaaaaaaaaaaa_meta_progress.json"), "meta");
}

TEST_F(LegacyMigrationTest, UntilTheCopiesAreMadeTheAccountsOwnFilesAreLeftAlone) {
    files.FailWrites("aaaaaaaaaaaaaaaa_run");
    SignIn(First);
    // Writing works again from here on, so the refusals below come from the unfinished migration
    // and not from the disk.
    files.StopFailing();
    // A file written now would keep the copy out at the next start, and the old run and points with it.
    EXPECT_EQ(SaveRunStateToDisk(game, false).failureText, "存档失败：旧存档尚未迁移完成，本次未写入进度。");
    EXPECT_FALSE(SaveMetaProgress(game));
    EXPECT_FALSE(files.contents.contains("zuvazoved_aaaaaaaaaaaaaaaa_run_save.json"));
    EXPECT_FALSE(files.contents.contains("zuvazoved_aaaaaaaaaaaaaaaa_meta_progress.json"));

    // The flag lives in memory only, so clearing it imitates a new start. The migration must find
    // its unfinished work from the marker alone.
    game.shell.legacySavesUncopied = false;
    SignIn(First);
    EXPECT_EQ(files.contents.at("zuvazoved_aaaaaaaaaaaaaaaa_run_save.json"), "run");
    EXPECT_EQ(files.contents.at("zuvazoved_aaaaaaaaaaaaaaaa_meta_progress.json"), "meta");
    EXPECT_TRUE(SaveRunStateToDisk(game, false));
}

TEST_F(LegacyMigrationTest, AMarkerThatAnEditorSavedWithByteOrderMarksStillNamesItsOwner) {
    const std::string mark(FileStore::ByteOrderMark);
    const std::string marker = mark + mark + R"({"accountKey": "aaaaaaaaaaaaaaaa"})";
    files.contents["zuvazoved_legacy_save_owner.json"] = marker;
    files.contents["zuvazoved_meta_progress.json"] = mark + "meta";

    // Read as no marker, it would be claimed anew and the old talent points would exist twice.
    SignIn(Second);
    EXPECT_EQ(files.contents.at("zuvazoved_legacy_save_owner.json"), marker);
    EXPECT_FALSE(files.contents.contains("zuvazoved_bbbbbbbbbbbbbbbb_meta_progress.json"));
    EXPECT_FALSE(files.contents.contains("zuvazoved_bbbbbbbbbbbbbbbb_run_save.json"));

    SignIn(First);
    EXPECT_EQ(files.contents.at("zuvazoved_aaaaaaaaaaaaaaaa_meta_progress.json"), mark + "meta") << "a copy is exact";
    EXPECT_EQ(files.contents.at("zuvazoved_aaaaaaaaaaaaaaaa_run_save.json"), "run");
    EXPECT_EQ(Marker().Find<bool>("migrated"), true);
}

/// The text as an editor's "Unicode" saves it: UTF-16, low byte first.
std::string Utf16(std::string_view ascii) {
    // Works for ASCII only, where the high byte of each unit is zero.
    std::string text;
    for (const char character : ascii) {
        text += {character, '\0'};
    }
    return text;
}

TEST_F(LegacyMigrationTest, AMarkerThatCannotBeReadIsLeftAsItIsAndClaimsNothing) {
    const std::string marker = R"({"accountKey": "aaaaaaaaaaaaaaaa"})";
    // A mark behind a space is not in front of the file and is not skipped. The others are UTF-16
    // with and without its mark, zero bytes, plain text, an array and an object cut short.
    const std::string unreadable[] = {
        " " + std::string(FileStore::ByteOrderMark) + marker,
        "\xff\xfe" + Utf16(marker),
        Utf16(marker),
        std::string(64, '\0'),
        "owner: aaaaaaaaaaaaaaaa",
        "[]",
        R"({"accountKey": )",
    };
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(testing::PrintToString(text));
        files.contents.clear();
        // Puts the two old files back, as the framework calls this only once per test and not once
        // per text.
        SetUp();
        files.contents["zuvazoved_legacy_save_owner.json"] = text;
        // The account named in the text signs in too, and it gets no copies either.
        for (const std::string_view account : {Second, First}) {
            CapturedLog log;
            SignIn(account);
            EXPECT_THAT(log.warnings, ElementsAre("[TapTap] Legacy save migration failed: JsonError"));
            EXPECT_FALSE(game.shell.legacySavesUncopied) << "it would fail the same way at every start";
        }
        EXPECT_EQ(files.contents.at("zuvazoved_legacy_save_owner.json"), text);
        // The two old files and the marker.
        EXPECT_EQ(files.contents.size(), 3U) << "nothing is copied";
        EXPECT_TRUE(SaveRunStateToDisk(game, false));
    }
}

}  // namespace
}  // namespace zuvazoved::test
