/*
 * Loads one input as the preferences file and reads it through two consumers, then records an ad,
 * saves, and compares the counter with a second load from the same store.
 */
#include "base/preferences.h"

#include "ads/rewarded_allowance.h"
#include "fuzz_support.h"
#include "support/base/memory_file_store.h"
#include "ui/audio/audio_settings.h"

// The preferences, read at start-up, then the values that the game takes from them: the volumes and the counters
// of rewarded ads.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    test::MemoryFileStore files;
    files.contents[std::string(Preferences::FileName)] = input;
    Preferences preferences(files);
    ShellState shell;
    ui::LoadAudioSettings(shell, preferences);
    Require(shell.musicVolume >= 0 && shell.musicVolume <= 1 && shell.sfxVolume >= 0 && shell.sfxVolume <= 1,
            "volumes lie between 0 and 1");

    // Default settings, so the upper bound of the cooldown does not depend on the input.
    const ads::AdSettings settings;
    ManualClock clock;
    ads::RewardedAllowance allowance(settings, preferences, clock);
    const float remaining = allowance.GetRewardedCooldownRemainingSeconds();
    Require(remaining >= 0 && remaining <= settings.rewardedCooldownSeconds,
            "the cooldown left is within the cooldown");
    allowance.TryGetPlaybackLimitFailure();
    allowance.RecordRewardedAdWatched();
    // Whatever count the input held, a negative one included, one recorded ad has to bring today's
    // count to at least 1.
    Require(allowance.GetRewardedAdsWatchedToday() >= 1, "a watched ad counts");
    Require(preferences.Save(), "the preferences save");
    Preferences reloaded(files);
    Require(reloaded.GetInt("ZuvazoVed.Ads.RewardedDailyCount", 0) == allowance.GetRewardedAdsWatchedToday(),
            "saved preferences load the same again");
}

}  // namespace zuvazoved::fuzz
