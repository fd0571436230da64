/*
 * Checks how RewardedAllowance counts views per local day, measures the cooldown from the last
 * view and refuses playback when either forbids it. Its state is three Preferences keys, which the
 * tests write directly, damaged values included, before they ask for a count, a remaining time or
 * a refusal. A ManualClock moves the time, and a restart is played by building new Preferences on
 * the same memory files. The last test covers the text form of a remaining time.
 */
#include "ads/rewarded_allowance.h"

#include <gmock/gmock.h>

#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The keys are spelled out here so that renaming one, which would lose what players have saved,
// fails a test.
constexpr std::string_view DateKey = "ZuvazoVed.Ads.RewardedDailyDate";
constexpr std::string_view CountKey = "ZuvazoVed.Ads.RewardedDailyCount";
constexpr std::string_view TicksKey = "ZuvazoVed.Ads.RewardedLastWatchedUtcTicks";

// Noon UTC on 1 January 2025, where the manual clock starts, in ticks of 100 ns since 0001-01-01.
constexpr long long StartTicks = 638'713'296'000'000'000;

struct Allowance : testing::Test {
    /// Preferences read back from what was saved, as after a restart.
    Preferences Reopened() { return Preferences(files); }

    // The ticks are stored as text because they are far beyond the range of a 32-bit integer,
    // where a count has to stay.
    void SetLastWatched(std::string value) { preferences.SetString(TicksKey, value); }

    ManualClock clock;
    test::MemoryFileStore files;
    Preferences preferences{files};
    // Tests change these after the allowance is built, and it must go by the new values.
    AdSettings settings;
    RewardedAllowance allowance{settings, preferences, clock};
};

TEST_F(Allowance, AViewIsStoredAsTheLocalDayItsCountAndItsUtcTicksAndSurvivesARestart) {
    // At UTC+8 noon is 20:00 of the same day. The offset affects the date key only: the ticks
    // below are still those of noon UTC.
    clock.SetUtcOffset(8h);
    allowance.RecordRewardedAdWatched();
    allowance.RecordRewardedAdWatched();

    Preferences reopened = Reopened();
    EXPECT_EQ(reopened.GetString(DateKey, ""), "20250101");
    EXPECT_EQ(reopened.GetInt(CountKey, 0), 2);
    EXPECT_EQ(reopened.GetString(TicksKey, ""), std::to_string(StartTicks));

    // Ten seconds of the default 30 pass, so the new allowance must find 20 left from the stored
    // ticks alone.
    clock.Advance(10);
    RewardedAllowance afterRestart(settings, reopened, clock);
    EXPECT_EQ(afterRestart.GetRewardedAdsWatchedToday(), 2);
    EXPECT_EQ(afterRestart.GetRewardedCooldownRemainingSeconds(), 20);
}

TEST_F(Allowance, ACountFromAnotherDayIsResetBeforeTheLimitIsTested) {
    preferences.SetString(DateKey, "20241231");
    preferences.SetInt(CountKey, 15);
    // Fifteen views would reach the limit, but they belong to the day before. The question itself
    // stores the new day and a count of zero.
    EXPECT_EQ(allowance.TryGetPlaybackLimitFailure(), std::nullopt);
    EXPECT_EQ(Reopened().GetString(DateKey, ""), "20250101");
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(Reopened().GetInt(CountKey, -1), 0);

    // The day is the local one: at UTC+12 noon UTC is already past midnight.
    preferences.SetInt(CountKey, 4);
    clock.SetUtcOffset(12h);
    EXPECT_EQ(allowance.GetRewardedAdsWatchedToday(), 0);
    EXPECT_EQ(preferences.GetString(DateKey, ""), "20250102");
}

// Both refusals apply at first and the limit is the one reported. With 14 views only the cooldown
// is left: 20 seconds after ten have passed, and none after 30, when playback is allowed again.
TEST_F(Allowance, TheLimitIsTestedBeforeTheCooldown) {
    preferences.SetString(DateKey, "20250101");
    preferences.SetInt(CountKey, 15);
    SetLastWatched(std::to_string(StartTicks));
    EXPECT_EQ(allowance.TryGetPlaybackLimitFailure(),
              AdShowResult::Unavailable("Daily rewarded ad limit reached (15/15)."));

    preferences.SetInt(CountKey, 14);
    clock.Advance(10);
    EXPECT_EQ(allowance.TryGetPlaybackLimitFailure(),
              AdShowResult::Unavailable("Rewarded ad cooldown. Try again in 20s."));
    clock.Advance(20);
    EXPECT_EQ(allowance.TryGetPlaybackLimitFailure(), std::nullopt);
}

TEST_F(Allowance, ALimitOfZeroOrLessMeansNone) {
    for (const int limit : {0, -3}) {
        // A new log for each limit, so that the exact match below sees one line. It also shows
        // that views are still counted when there is no limit.
        const test::CapturedLog log;
        settings.rewardedDailyLimit = limit;
        settings.rewardedCooldownSeconds = 0;
        preferences.SetString(DateKey, "20250101");
        preferences.SetInt(CountKey, 40);
        EXPECT_EQ(allowance.TryGetPlaybackLimitFailure(), std::nullopt);
        allowance.RecordRewardedAdWatched();
        EXPECT_THAT(log.infos, ElementsAre("[AdManager] Rewarded ad watched today: 41."));
    }
}

// The largest int stays as it is, since adding one would overflow. A string, a fraction, null and
// a number one too large are read as zero, so a view makes each of them 1.
TEST_F(Allowance, ADamagedCountIsReadSoundlyAndAViewAddsOneAsFarAsItCan) {
    const struct {
        std::string_view stored;
        int afterAView;
    } cases[] = {
        {"2147483647", 2147483647}, {"\"7\"", 1}, {"3.5", 1}, {"null", 1}, {"2147483648", 1},
    };
    for (const auto& [stored, afterAView] : cases) {
        SCOPED_TRACE(stored);
        // The file is written as raw JSON because SetInt could not store such values.
        files.contents[std::string(Preferences::FileName)] =
            fmt::format(R"({{"{}": "20250101", "{}": {}}})", DateKey, CountKey, stored);
        Preferences damaged = Reopened();
        RewardedAllowance reading(settings, damaged, clock);
        reading.RecordRewardedAdWatched();
        EXPECT_EQ(reading.GetRewardedAdsWatchedToday(), afterAView);
        EXPECT_EQ(Reopened().GetInt(CountKey, 0), afterAView);
    }
}

TEST_F(Allowance, TheCooldownLeftNeverExceedsTheCooldownAndUnreadableValuesGiveNone) {
    // A second is 10,000,000 ticks. A view 10 seconds ago leaves 30 - 10 = 20, and one 45 seconds
    // ago leaves 0 rather than -15. A view an hour ahead would give 3630, which is cut to 30 so
    // that a changed clock cannot lock the player out for longer than one cooldown.
    const struct {
        std::string stored;
        float cooldown;
        float remaining;
    } cases[] = {
        {std::to_string(StartTicks - 10 * 10'000'000LL), 30, 20},
        {std::to_string(StartTicks - 45 * 10'000'000LL), 30, 0},
        {std::to_string(StartTicks + 3600 * 10'000'000LL), 30, 30},  // the device's clock was put back
        {std::to_string(StartTicks), 0, 0},
        {std::to_string(StartTicks), -5, 0},
        {"", 30, 0},
        {"0", 30, 0},
        {"-12", 30, 0},
        {"12ab", 30, 0},
        {"99999999999999999999", 30, 0},
    };
    for (const auto& [stored, cooldown, remaining] : cases) {
        SCOPED_TRACE(stored);
        settings.rewardedCooldownSeconds = cooldown;
        SetLastWatched(stored);
        EXPECT_EQ(allowance.GetRewardedCooldownRemainingSeconds(), remaining);
    }
}

TEST_F(Allowance, AnInstantBeyondTheLastOneIsLogged) {
    const test::CapturedLog log;
    // All digits and within 64 bits, so it can be read as a number, but no instant has that many
    // ticks. The failure costs a log line and means no cooldown.
    SetLastWatched("3155378976000000000");
    EXPECT_EQ(allowance.GetRewardedCooldownRemainingSeconds(), 0);
    EXPECT_THAT(log.infos, ElementsAre(HasSubstr("[AdManager] Cooldown read failed: ")));
}

// Rounding comes before the split into minutes: 59.5 becomes 60 and then 1m 00s. Seconds get two
// digits only after minutes, negative times count as zero, and there are no hours, so 3600 gives
// 60m 00s.
TEST(FormatRemainingTime, RoundsUpToWholeSeconds) {
    const std::pair<float, std::string_view> cases[] = {
        {0, "0s"},      {0.1F, "1s"},   {12.2F, "13s"}, {59.5F, "1m 00s"},
        {75, "1m 15s"}, {65, "1m 05s"}, {-4, "0s"},     {3600, "60m 00s"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatRemainingTime(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace zuvazoved::ads
