/*
 * Checks the rules that turn an account and its settings into decisions: the storage key, the
 * outcome of a compliance code, the start of the leaderboard week and the loading of the platform
 * settings. The cases work on plain values, apart from the settings file test, which reads a
 * memory store and sets an environment variable of the process. That test unsets the variable
 * again before its later loads.
 */
#include "platform/account.h"

#include <chrono>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/tap_compliance_flow.h"
#include "platform/tap_sdk_settings.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"

namespace zuvazoved::platform {
namespace {

using namespace std::chrono;

TEST(AccountStorageKey, IsTheStartOfTheDigestOfTheTrimmedOpenId) {
    // The key is the first 16 hex digits, so 8 bytes, of the SHA-256 digest, here of `abc`. Spaces
    // and tabs are trimmed first, and so is the ideographic space U+3000; text with nothing left
    // gives an empty key and not the digest of empty text.
    EXPECT_EQ(BuildAccountStorageKey("abc"), "ba7816bf8f01cfea");
    EXPECT_EQ(BuildAccountStorageKey("  abc\t"), "ba7816bf8f01cfea");
    EXPECT_EQ(BuildAccountStorageKey(" \u3000 "), "");
    EXPECT_EQ(BuildAccountStorageKey("local-player").size(), 16u);
    EXPECT_NE(BuildAccountStorageKey("local-player"), BuildAccountStorageKey("local-player2"));
}

TEST(ComplianceDecisions, FollowTheServicesCodes) {
    struct Case {
        int code;
        TapGateState state;
        TapRetryAction retry;
        bool logout;
        std::string_view message;
    };
    using enum TapGateState;
    // Code 500 lets the player in. The two login codes also log out, the two retryable ones repeat
    // the compliance check, and a code that the service does not define, here 0 and -1, blocks
    // without a retry, so an unknown answer does not open the game.
    const Case cases[] = {
        {500, Authorized, TapRetryAction::None, false, ""},
        {1000, NeedsLogin, TapRetryAction::Login, true, "登录状态已失效，请重新登录"},
        {1001, NeedsLogin, TapRetryAction::Login, true, "请重新登录 TapTap 账号"},
        {1030, Blocked, TapRetryAction::None, false, "当前时段无法进行游戏"},
        {1050, Blocked, TapRetryAction::None, false, "今日可玩时长已用完"},
        {1100, Blocked, TapRetryAction::None, false, "当前账号不满足游戏适龄要求"},
        {1200, RetryableError, TapRetryAction::Compliance, false, "网络连接或应用配置异常，请重试"},
        {9002, RetryableError, TapRetryAction::Compliance, false, "实名认证尚未完成，请重试"},
        {0, Blocked, TapRetryAction::None, false, "合规认证返回未知状态，无法进入游戏"},
        {-1, Blocked, TapRetryAction::None, false, "合规认证返回未知状态，无法进入游戏"},
    };
    for (const Case& expected : cases) {
        const TapComplianceDecision decision = TapComplianceFlow::FromCallback(expected.code);
        EXPECT_EQ(decision.State, expected.state) << expected.code;
        EXPECT_EQ(decision.RetryAction, expected.retry) << expected.code;
        EXPECT_EQ(decision.ShouldLogout, expected.logout) << expected.code;
        EXPECT_EQ(decision.ShouldPauseGameplay, expected.code != 500) << expected.code;
        EXPECT_EQ(decision.Message, expected.message) << expected.code;
    }
}

UtcTime Utc(int year, unsigned month, unsigned day, int hour, int minute) {
    return sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute);
}

TEST(LeaderboardWeek, BeginsOnMondayAtTenPastMidnightInChina) {
    // The key is the UTC minute at which the week began, as year, month, day, hour and minute.
    // Monday 00:10 at UTC+8 is eight hours earlier in UTC, Sunday 16:10.
    const TapSdkSettings settings;
    // Wednesday 1 January 2025, noon in UTC: the week began on Monday 30 December 00:10 at UTC+8.
    EXPECT_EQ(settings.GetLeaderboardWeekKey(Utc(2025, 1, 1, 12, 0)), "202412291610");
    // Monday 00:10 local is Sunday 16:10 UTC: the new week, and one minute before it the old one.
    EXPECT_EQ(settings.GetLeaderboardWeekKey(Utc(2025, 1, 5, 16, 10)), "202501051610");
    EXPECT_EQ(settings.GetLeaderboardWeekKey(Utc(2025, 1, 5, 16, 9)), "202412291610");
    // Monday 00:05 local still belongs to the week that began seven days earlier.
    EXPECT_EQ(settings.GetLeaderboardWeekKey(Utc(2025, 1, 5, 16, 5)), "202412291610");
    // 16:09:59 is one second short of the reset, so seconds do not round up into the new week.
    EXPECT_EQ(settings.GetLeaderboardWeekKey(Utc(2025, 1, 12, 16, 9) + seconds(59)), "202501051610");
}

TEST(LeaderboardWeek, FollowsAnotherRuleBehindUtc) {
    // Wednesday 20:30 at UTC-5 is Thursday 01:30 in UTC, so the keys below end in 0130 and carry
    // Thursday's date.
    TapSdkSettings settings;
    settings.leaderboardWeeklyResetDay = 3;  // Wednesday
    settings.leaderboardWeeklyResetHour = 20;
    settings.leaderboardWeeklyResetMinute = 30;
    settings.leaderboardTimeZoneUtcOffsetHours = -5;
    // Thursday 00:00 UTC is Wednesday 19:00 local, before that day's reset: the week began on 25 December.
    EXPECT_EQ(settings.GetLeaderboardWeekKey(Utc(2025, 1, 2, 0, 0)), "202412260130");
    // Exactly at the reset the new week has begun: 01:30 UTC is 20:30 local on Wednesday 1
    // January.
    EXPECT_EQ(settings.GetLeaderboardWeekKey(Utc(2025, 1, 2, 1, 30)), "202501020130");
}

TEST(LeaderboardWeek, ClampsItsRule) {
    TapSdkSettings settings;
    settings.leaderboardTimeZoneUtcOffsetHours = 20;  // read as 14
    settings.leaderboardWeeklyResetHour = 30;         // read as 23
    settings.leaderboardWeeklyResetMinute = -5;       // read as 0
    TapSdkSettings clamped;
    clamped.leaderboardTimeZoneUtcOffsetHours = 14;
    clamped.leaderboardWeeklyResetHour = 23;
    clamped.leaderboardWeeklyResetMinute = 0;
    // With the clamped rule the week turns on Monday 23:00 at UTC+14, which is 09:00 UTC, so the
    // first instant gives 202412300900 from both objects.
    for (const UtcTime instant : {Utc(2025, 1, 1, 12, 0), Utc(2025, 3, 2, 9, 0), Utc(2024, 2, 29, 23, 59)}) {
        EXPECT_EQ(settings.GetLeaderboardWeekKey(instant), clamped.GetLeaderboardWeekKey(instant));
    }
    settings.leaderboardTimeZoneUtcOffsetHours = -30;
    clamped.leaderboardTimeZoneUtcOffsetHours = -12;
    EXPECT_EQ(settings.GetLeaderboardWeekKey(Utc(2025, 1, 1, 12, 0)),
              clamped.GetLeaderboardWeekKey(Utc(2025, 1, 1, 12, 0)));
}

TEST(PlatformSettings, TrimTheirFieldsAndNeedBothCredentials) {
    TapSdkSettings settings;
    EXPECT_FALSE(settings.IsValid());
    settings.clientId = " id ";
    settings.clientToken = " \t";
    EXPECT_FALSE(settings.IsValid());
    settings.clientToken = "token";
    EXPECT_TRUE(settings.IsValid());
    EXPECT_EQ(settings.ClientId(), "id");

    settings.analyticsChannel = "  ";
    EXPECT_EQ(settings.AnalyticsChannel(), "TapTap");
    EXPECT_TRUE(settings.HasLeaderboardConfiguration());
    EXPECT_EQ(settings.NormalLeaderboardId().size(), 18u);
    settings.hardcoreLeaderboardId = " ";
    EXPECT_FALSE(settings.HasLeaderboardConfiguration());
}

TEST(PlatformSettings, ComeFromTheirFileWithTheTokenFromTheEnvironment) {
    test::MemoryFileStore files;
    files.contents["TapSdkSettings.json"] =
        R"({"clientId": "cid", "clientToken": "file-token", "leaderboardWeeklyResetDay": 3})";
    ::setenv(TapSdkSettings::ClientTokenVariable, "env-token", 1);
    TapSdkSettings settings = LoadTapSdkSettings(files);
    EXPECT_EQ(settings.ClientToken(), "env-token");
    ::setenv(TapSdkSettings::ClientTokenVariable, "  ", 1);
    EXPECT_EQ(LoadTapSdkSettings(files).ClientToken(), "file-token") << "a blank variable sets nothing";
    ::unsetenv(TapSdkSettings::ClientTokenVariable);
    // `settings` is still the first load, made while the variable was set, so the variable
    // replaced the token and left the rest of the file in force.
    EXPECT_EQ(settings.leaderboardWeeklyResetDay, 3);
    EXPECT_TRUE(settings.IsValid());

    // The mark that some editors put in front of a UTF-8 file is no part of the settings.
    files.contents["TapSdkSettings.json"].insert(0, FileStore::ByteOrderMark);
    settings = LoadTapSdkSettings(files);
    EXPECT_EQ(settings.ClientToken(), "file-token");
    EXPECT_EQ(settings.leaderboardWeeklyResetDay, 3);

    test::CapturedLog log;
    // Empty text, a number where a text belongs, and an array in place of an object. The second
    // has both credentials, yet the result is not valid, so one bad field gives up the whole file.
    for (const char* broken :
         {"", R"({"clientId": "cid", "clientToken": "secret-token", "normalLeaderboardId": 5})", "[1, 2]"}) {
        files.contents["TapSdkSettings.json"] = broken;
        EXPECT_FALSE(LoadTapSdkSettings(files).IsValid()) << broken;
    }
    EXPECT_EQ(log.warnings.size(), 3u);
    // The second file holds the token, which must not reach the log.
    for (const std::string& warning : log.warnings) {
        EXPECT_THAT(warning, testing::Not(testing::HasSubstr("secret-token")));
    }
}

}  // namespace
}  // namespace zuvazoved::platform
