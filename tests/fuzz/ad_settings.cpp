/*
 * Feeds one input to the loader of the ad settings and drives an ad manager with the result. The
 * stores, the clock and the scheduler are local to the call, so no input sees state of an earlier
 * one, while both requests share one manager and the second meets what the first recorded.
 */
#include "ads/ad_settings.h"

#include "ads/ad_manager.h"
#include "ads/editor_ad_provider.h"
#include "base/preferences.h"
#include "engine/tasks/task_scheduler.h"
#include "fuzz_support.h"
#include "support/base/memory_file_store.h"

// The ad settings of the assets, read at start-up and handed to the ad manager, which then serves two requests.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    test::MemoryFileStore settingsFiles;
    settingsFiles.contents[std::string(ads::AdSettings::FileName)] = input;
    const std::optional<ads::AdSettings> settings = ads::LoadAdSettings(settingsFiles);
    Require(settings.has_value(), "a file that is present gives settings");

    test::MemoryFileStore dataFiles;
    Preferences preferences(dataFiles);
    ManualClock clock;
    engine::TaskScheduler scheduler(clock);
    ads::AdManager manager(std::make_unique<ads::EditorAdProvider>(), settings, preferences, scheduler);
    manager.Load(ads::AdPlacement::RewardedVideo);
    for (int request = 0; request < 2; ++request) {
        int results = 0;
        manager.ShowRewarded("fuzz", [&](bool rewardGranted) {
            ++results;
            if (rewardGranted) {
                manager.ConfirmRewardedRewardGranted();
            }
        });
        // Time passes in at most four steps of 200 seconds, so a result may come inside the call
        // or up to 800 seconds later.
        for (int frame = 0; frame < 4 && results == 0; ++frame) {
            clock.Advance(200);
            scheduler.RunFrame();
        }
        Require(results == 1, "every request ends in one result");
        Require(manager.GetRewardedCooldownRemainingSeconds() >= 0, "the cooldown left is never negative");
    }
}

}  // namespace zuvazoved::fuzz
