/*
 * Checks saving and loading of the progress that outlives a run. Loading starts from empty
 * progress, clamps or drops single bad rows, and refunds a growth that no longer exists. A file
 * that cannot be read as a whole is renamed out of the way; if even that fails, the progress is
 * flagged and later saves are refused, so the old file survives.
 */
#include "core/save/meta_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/file_store.h"
#include "base/json.h"
#include "content/growth.h"
#include "support/base/captured_log.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view MetaFile = "zuvazoved_meta_progress.json";

struct MetaSaveTest : testing::Test, TestGame {
    void WriteMeta(std::string_view text) { files.contents[std::string(MetaFile)] = text; }
    JsonObject SavedMeta() const { return JsonObject::Parse(files.contents.at(std::string(MetaFile))); }
};

TEST_F(MetaSaveTest, RoundTripsEveryField) {
    MetaProgress& meta = game.meta;
    // The class index of -1 must survive the trip, unlike a negative run count, which loads as 0.
    meta = {.metaBestFloor = 31,
            .metaBestClassIndex = -1,
            .metaTotalRuns = 4,
            .metaTalentPoints = 900,
            .metaTalentPityCounter = 7,
            .metaHardcoreBestFloor = 12,
            .metaHardcoreBestClassIndex = 3,
            .metaHardcoreTotalRuns = 2,
            .metaHasEnteredHardcoreMode = true};
    meta.metaGrowthLevels["g_atk"] = 5;
    meta.metaGrowthLevels["g_init_sp"] = 2;
    // One hidden and one normal talent, since enhancement levels of both kinds are kept.
    meta.metaTalentEnhanceLevels[HiddenTalents().front().Id] = 2;
    meta.metaTalentEnhanceLevels[NormalTalentPool().back().Id] = 1;
    const MetaProgress saved = meta;

    ASSERT_TRUE(SaveMetaProgress(game));
    // Compares the order of the keys in the file as well as their names.
    EXPECT_THAT(SavedMeta().Keys(),
                ElementsAre("bestFloor", "bestClassIndex", "totalRuns", "talentPoints", "talentPityCounter",
                            "hardcoreBestFloor", "hardcoreBestClassIndex", "hardcoreTotalRuns", "hardcoreEntered",
                            "growthLevels", "talentEnhanceLevels"));
    EXPECT_THAT(*SavedMeta().Find<std::vector<std::string>>("growthLevels"), ElementsAre("g_atk:5", "g_init_sp:2"));

    // Emptied first, so that no value can pass by simply having stayed in memory.
    meta = {};
    LoadMetaProgress(game);
    EXPECT_EQ(game.meta, saved);

    // The marks that some editors put in front of a UTF-8 file are no part of the progress.
    for (int marks = 1; marks <= 2; ++marks) {
        // The text keeps its earlier mark, so the second pass reads a file with two of them.
        files.contents.at(std::string(MetaFile)).insert(0, FileStore::ByteOrderMark);
        meta = {};
        LoadMetaProgress(game);
        EXPECT_EQ(game.meta, saved) << marks;
    }
}

TEST_F(MetaSaveTest, ClampsAndDropsRowsAsTheyLoad) {
    const GrowthEntry& atk = *FindGrowthEntry("g_atk");
    const TalentOption& hidden = HiddenTalents().front();
    // The attack level lies 5 above its maximum and is cut to it. A row with a third part, an
    // empty one, an unknown id and a level that is no number are dropped. The talent's 9 comes
    // down to 2, and the later row for the same talent without a level does not undo that.
    WriteMeta(fmt::format(R"({{"totalRuns": -3, "growthLevels": ["g_atk:{}", "g_hp:1:2", "", "g_nope:1", "g_def:x"],
                            "talentEnhanceLevels": ["{}:9", "t_unknown:1", ":1", "{}:"]}})",
                          atk.MaxLevel + 5, hidden.Id, hidden.Id));

    LoadMetaProgress(game);
    EXPECT_EQ(game.meta.metaTotalRuns, 0);
    EXPECT_EQ(game.meta.metaBestClassIndex, 0);  // absent, so empty
    EXPECT_EQ(game.meta.metaGrowthLevels["g_atk"], atk.MaxLevel);
    EXPECT_EQ(game.meta.metaGrowthLevels["g_hp"], 0);
    EXPECT_EQ(game.meta.metaGrowthLevels["g_def"], 0);
    EXPECT_EQ(game.meta.metaTalentEnhanceLevels.size(), 1U);
    EXPECT_EQ(game.meta.metaTalentEnhanceLevels.value_or(hidden.Id, 0), 2);

    // A null row costs only itself.
    WriteMeta(fmt::format(R"({{"talentPoints": 321, "growthLevels": [null, "g_hp:2"],
                            "talentEnhanceLevels": [null, "{}:1"]}})",
                          hidden.Id));
    LoadMetaProgress(game);
    EXPECT_EQ(game.meta.metaTalentPoints, 321);
    EXPECT_EQ(game.meta.metaGrowthLevels["g_hp"], 2);
    EXPECT_EQ(game.meta.metaTalentEnhanceLevels.value_or(hidden.Id, 0), 1);
    // Bad rows do not make the file a bad one, so it is not set aside.
    EXPECT_FALSE(files.contents.contains("zuvazoved_meta_progress.json.corrupt"));
}

TEST_F(MetaSaveTest, RefundsTheRetiredGrowthAndRewritesTheFileAtOnce) {
    struct Case {
        int level;
        int refund;
        bool rewritten;
    };
    // The refund joins the saved points: at level 2, 10 becomes 410. Level 0 refunds nothing and
    // gives no reason to write the file.
    for (const Case& test : {Case{2, 400, true}, Case{5, 1000, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(test.level);
        const std::string text =
            fmt::format(R"({{"talentPoints": 10, "growthLevels": ["g_merc_slot:{}", "g_hp:1"]}})", test.level);
        WriteMeta(text);
        LoadMetaProgress(game);
        EXPECT_EQ(game.meta.metaTalentPoints, 10 + test.refund);
        EXPECT_EQ(game.meta.metaGrowthLevels["g_hp"], 1);
        const auto rows = SavedMeta().Find<std::vector<std::string>>("growthLevels");
        // The retired row must leave the file together with the refund, or the next load would pay
        // it again. At level 0 the row is still there.
        EXPECT_EQ(*rows == std::vector<std::string>{"g_hp:1"}, test.rewritten);
    }
}

TEST_F(MetaSaveTest, TheRefundSaturates) {
    WriteMeta(R"({"talentPoints": 2147483000, "growthLevels": ["g_merc_slot:3"]})");
    LoadMetaProgress(game);
    EXPECT_EQ(game.meta.metaTalentPoints, 2147483647);
}

TEST_F(MetaSaveTest, AnUnreadableFileIsMovedAsideAndTheGameStartsFresh) {
    // A value of the wrong kind, an object cut short, a byte that is no valid UTF-8, and an array
    // where an object belongs.
    for (const std::string_view bad :
         {std::string_view(R"({"bestFloor": 5, "talentPoints": "many"})"), std::string_view(R"({"bestFloor": 5,)"),
          std::string_view("{\"bestFloor\": 5, \"x\": \"\xff\"}"), std::string_view("[1, 2]")}) {
        SCOPED_TRACE(bad);
        files.contents.clear();
        // Points in memory must not outlast a failed load.
        game.meta.metaTalentPoints = 50;
        CapturedLog log;
        WriteMeta(bad);
        // The first name for a file set aside is taken, so the bad file has to go to the next one,
        // ending in .2, without replacing the earlier copy.
        files.contents["zuvazoved_meta_progress.json.corrupt"] = "earlier";

        LoadMetaProgress(game);
        EXPECT_EQ(game.meta, MetaProgress{});
        ASSERT_FALSE(log.warnings.empty());
        EXPECT_THAT(log.warnings.front(), HasSubstr("[ZuvazoVed] Failed to load meta progress: "));
        EXPECT_FALSE(files.contents.contains(std::string(MetaFile)));
        EXPECT_EQ(files.contents.at("zuvazoved_meta_progress.json.corrupt"), "earlier");
        EXPECT_EQ(files.contents.at("zuvazoved_meta_progress.json.corrupt.2"), bad);
    }
}

TEST_F(MetaSaveTest, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    WriteMeta("{broken");
    // The text can be read but not parsed, and only the renaming fails.
    files.shouldFail = [](MemoryFileStore::Operation operation, auto) {
        return operation == MemoryFileStore::Operation::Rename;
    };
    LoadMetaProgress(game);
    EXPECT_TRUE(game.meta.fileIsUnread);

    files.StopFailing();
    game.meta.metaTalentPoints = 5;
    // The disk works again, but the flag from the load still refuses the save. Writing would
    // replace the only copy of the old progress.
    EXPECT_FALSE(SaveMetaProgress(game));
    EXPECT_EQ(files.contents.at(std::string(MetaFile)), "{broken");
}

TEST_F(MetaSaveTest, AMissingOrEmptyFileIsAFirstStart) {
    game.meta.metaTalentPoints = 9;
    LoadMetaProgress(game);
    EXPECT_EQ(game.meta, MetaProgress{});

    // Blank text and a bare null count as no progress rather than as damage. Neither is moved
    // aside or rewritten.
    for (const std::string_view text : {"  \n", " null "}) {
        WriteMeta(text);
        LoadMetaProgress(game);
        EXPECT_EQ(game.meta, MetaProgress{});
        EXPECT_EQ(files.contents.at(std::string(MetaFile)), text);
    }
}

TEST_F(MetaSaveTest, AFailedWriteIsReportedAndLogged) {
    CapturedLog log;
    files.FailWrites();
    const SaveOutcome outcome = SaveMetaProgress(game);
    // The reason given by the store reaches both the text for the player and the log.
    EXPECT_EQ(outcome.failureText, "存档失败：disk failure");
    EXPECT_THAT(log.warnings, ElementsAre("[ZuvazoVed] Failed to save meta progress: disk failure"));
}

TEST_F(MetaSaveTest, TheFileBelongsToTheAccount) {
    // With an account signed in, its key becomes part of the file name.
    game.shell.tapAccountStorageKey = "00ff00ff00ff00ff";
    ASSERT_TRUE(SaveMetaProgress(game));
    EXPECT_TRUE(files.contents.contains("zuvazoved_00ff00ff00ff00ff_meta_progress.json"));
}

}  // namespace
}  // namespace zuvazoved::test
