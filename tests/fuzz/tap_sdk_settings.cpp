/*
 * Loads one input as the platform settings and checks the answers derived from them, with a manual
 * clock in place of the real time.
 */
#include "platform/tap_sdk_settings.h"

#include <chrono>

#include "fuzz_support.h"
#include "support/base/memory_file_store.h"

// The platform settings of the assets, read at start-up, and the leaderboard week that they define.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    test::MemoryFileStore settingsFiles;
    settingsFiles.contents[std::string(platform::TapSdkSettings::FileName)] = input;
    const platform::TapSdkSettings settings = platform::LoadTapSdkSettings(settingsFiles);
    settings.IsValid();
    settings.HasLeaderboardConfiguration();
    Require(!settings.AnalyticsChannel().empty(), "there is always a channel");

    const ManualClock clock;
    const std::string week = settings.GetLeaderboardWeekKey(clock.UtcNow());
    Require(week.size() == 12, "a week key is twelve digits");
    // An hour later may already lie past the reset that the input sets, so this key is compared by
    // length alone; seven days later the key has to differ.
    const std::string sameWeek = settings.GetLeaderboardWeekKey(clock.UtcNow() + std::chrono::hours(1));
    const std::string nextWeek = settings.GetLeaderboardWeekKey(clock.UtcNow() + std::chrono::days(7));
    Require(week != nextWeek && week.size() == sameWeek.size(), "a week later is another week");
}

}  // namespace zuvazoved::fuzz
