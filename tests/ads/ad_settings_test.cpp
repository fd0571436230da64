/*
 * Checks the values an ad can end with, the default settings, and how a settings file is read over
 * those defaults. The loading tests put text into an in-memory store, call LoadAdSettings and
 * compare the whole result, so that a field changed by accident shows up too. The last test feeds
 * the shipped file through the same path, which ties the file to the defaults in code.
 */
#include "ads/ad_settings.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"

namespace zuvazoved::ads {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AdShowResult, OnlyACompletedAdGrantsTheReward) {
    EXPECT_TRUE(AdShowResult::Completed().RewardGranted());
    EXPECT_FALSE(AdShowResult::Skipped().RewardGranted());
    // The reward follows from the kind of result alone; a message that reads like success changes
    // nothing.
    EXPECT_FALSE(AdShowResult::Failed("Completed").RewardGranted());
    EXPECT_FALSE(AdShowResult::Unavailable("rewarded").RewardGranted());
    EXPECT_EQ(NameOf(AdResult::Unavailable), "Unavailable");
    EXPECT_EQ(NameOf(AdPlacement::RewardedVideo), "RewardedVideo");
}

TEST(AdSettings, DefaultsAndPlacements) {
    const AdSettings settings;
    EXPECT_TRUE(settings.enableAds);
    EXPECT_TRUE(settings.verboseLog);
    EXPECT_EQ(settings.showTimeoutSeconds, 180);
    EXPECT_EQ(settings.rewardedCooldownSeconds, 30);
    EXPECT_EQ(settings.rewardedDailyLimit, 15);
    EXPECT_EQ(settings.takuBridgeTypeName, "TakuAdBridge");

    EXPECT_EQ(AdSettings::GetTakuPlacement(AdPlacement::RewardedVideo), AdCodeConfig::TakuAndroidRewardedPlacementId);
    EXPECT_FALSE(AdSettings::GetTakuPlacement(AdPlacement::RewardedVideo).empty());
    // Only the rewarded placement has an identifier; the other two give an empty text instead of
    // failing.
    EXPECT_EQ(AdSettings::GetTakuPlacement(AdPlacement::Interstitial), "");
    EXPECT_EQ(AdSettings::GetTakuPlacement(AdPlacement::Banner), "");
}

TEST(AdSettings, TheBuildSuppliesTheNetworkIdentifiersInTheirForm) {
    for (const std::string_view id : {AdCodeConfig::TakuAndroidAppId, AdCodeConfig::TakuAndroidRewardedPlacementId,
                                      AdCodeConfig::TakuIosAppId, AdCodeConfig::TakuIosRewardedPlacementId}) {
        // The pattern must match the whole text, so an empty, shorter or upper-case identifier
        // fails.
        EXPECT_THAT(std::string(id), testing::MatchesRegex("[0-9a-f]{14}"));
    }
    EXPECT_THAT(std::string(AdCodeConfig::TakuAndroidAppKey), testing::MatchesRegex("[0-9a-f]{33}"));
    EXPECT_THAT(std::string(AdCodeConfig::TakuIosAppKey), testing::MatchesRegex("[0-9a-f]{33}"));
}

TEST(AdSettingsFile, AbsentGivesNothingAndAuthoredValuesAreRead) {
    test::MemoryFileStore files;
    // No file is told apart from a file full of defaults, which lets the caller report that none
    // was found.
    EXPECT_EQ(LoadAdSettings(files), std::nullopt);

    files.contents["AdSettings.json"] =
        R"({"enableAds": false, "showTimeoutSeconds": 60, "rewardedDailyLimit": 0, "takuBridgeTypeName": "Other"})";
    // Starts from the defaults, because keys absent from the file keep them. The limit of 0 is
    // taken as written and not as unset.
    AdSettings expected;
    expected.enableAds = false;
    expected.showTimeoutSeconds = 60;
    expected.rewardedDailyLimit = 0;
    expected.takuBridgeTypeName = "Other";
    EXPECT_EQ(LoadAdSettings(files), expected);

    // The mark that some editors put in front of a UTF-8 file is no part of the settings.
    files.contents["AdSettings.json"].insert(0, FileStore::ByteOrderMark);
    EXPECT_EQ(LoadAdSettings(files), expected);
}

TEST(AdSettingsFile, AMalformedFileGivesOneWarningAndAllTheDefaults) {
    // A value of the wrong type, a misspelt key, a text that breaks off and a list in place of an
    // object. The first three also turn ads off, and since the result equals the defaults, nothing
    // read before the error is kept.
    for (const char* text : {R"({"enableAds": false, "rewardedDailyLimit": "many"})",
                             R"({"enableAds": false, "rewardedDailyLimt": 3})", R"({"enableAds": false,)", "[]"}) {
        SCOPED_TRACE(text);
        // Made anew for each text, so that exactly one warning is expected every time.
        const test::CapturedLog log;
        test::MemoryFileStore files;
        files.contents["AdSettings.json"] = text;
        EXPECT_EQ(LoadAdSettings(files), AdSettings{});
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("/data/AdSettings.json")));
    }
}

/// The tests run inside the build folder, below the project's root.
std::filesystem::path FindShippedSettings() {
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (const auto file = folder / "assets/settings/AdSettings.json"; std::filesystem::exists(file)) {
            return file;
        }
        // The root folder is its own parent, so without this stop the search would never end when
        // nothing is found.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    // An empty path cannot be opened, which the caller's check of the stream turns into a failed
    // test.
    return {};
}

TEST(AdSettingsFile, TheShippedFileHoldsTheDefaults) {
    test::MemoryFileStore files;
    std::ifstream shipped(FindShippedSettings());
    ASSERT_TRUE(shipped);
    files.contents["AdSettings.json"] = std::string(std::istreambuf_iterator<char>(shipped), {});
    const test::CapturedLog log;
    EXPECT_EQ(LoadAdSettings(files), AdSettings{});
    // A malformed file would give the defaults as well; only the absence of a warning shows that
    // this one was really read.
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace zuvazoved::ads
