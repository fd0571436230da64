/*
 * Runs the login gate and the leaderboard against the in-process SDK, then tests the settings
 * reader and the board file on their own. The fixture keeps the file store and the clock for a
 * whole test, and the SDK until MakeSdk replaces it, while scenes come and go on top; this is how
 * an account can carry over from one scene to the next. Answers arrive only as frames are driven,
 * so a test calls Settle or Advance before it reads a state or a result. The board tests need no
 * frames, since LocalLeaderboard answers by return value.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/local/local_tap_sdk.h"
#include "platform/scene_platform.h"
#include "support/base/memory_file_store.h"
#include "support/engine/driven_frames.h"

namespace zuvazoved::platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum TapGateState;

TapSdkSettings ConfiguredSettings() {
    TapSdkSettings settings;
    settings.clientId = "local-client";
    settings.clientToken = "local-token";
    return settings;
}

/// One process: a local platform that outlives the scenes made on it.
struct LocalPlatform : testing::Test, test::DrivenFrames {
    LocalPlatform() {
        // Goes through the optional at each call, so the hook needs no rewiring after MakeSdk has
        // emplaced another SDK.
        deliverDue = [this] { sdk->DeliverDue(); };
    }

    void StartScene() {
        states.clear();
        // emplace destroys the old scene before it builds the new one, so two scenes never share
        // the SDK at the same time.
        scene.emplace(*sdk, ConfiguredSettings(), files, scheduler);
        ASSERT_TRUE(
            scene->Start([this](TapGateState state, TapRetryAction, std::string_view) { states.push_back(state); }));
        Settle();
    }

    // The scene was built on *sdk, so it has to go before emplace destroys that SDK. The file
    // store is left as it is, and a test must call StartScene again before it uses the scene.
    void MakeSdk(LocalPlatformSettings local) {
        scene.reset();
        sdk.emplace(std::move(local), ConfiguredSettings(), files, clock, engine::Pace::Lockstep);
    }

    // The order of these members matters: the SDK is built from the files and the scene from the
    // SDK, and destruction runs in reverse, so the scene goes first.
    test::MemoryFileStore files;
    std::optional<LocalTapSdk> sdk{std::in_place, LocalPlatformSettings{}, ConfiguredSettings(), files,
                                   clock,         engine::Pace::Lockstep};
    std::optional<ScenePlatform> scene;
    std::vector<TapGateState> states;
};

TEST_F(LocalPlatform, SignsInTheLocalPlayerAndKeepsTheAccountForTheNextScene) {
    StartScene();
    EXPECT_THAT(states, ElementsAre(Booting, Authenticating, CheckingCompliance, Authorized));
    EXPECT_EQ(scene->CurrentAccount()->OpenId, "local-player");

    // The account of the first scene is still held, so this start goes from Booting straight to
    // the check, without Authenticating.
    StartScene();
    EXPECT_THAT(states, ElementsAre(Booting, CheckingCompliance, Authorized));
}

TEST_F(LocalPlatform, CanRefuseASignInAndBlockPlayLater) {
    LocalPlatformSettings local;
    // The answers are used up in order: Cancel meets the sign-in of the start, Succeed the one
    // that Retry makes.
    local.signIns = {LocalSignIn::Cancel, LocalSignIn::Succeed};
    local.laterComplianceCode = 1050;
    local.laterComplianceSeconds = 5;
    MakeSdk(local);
    StartScene();
    EXPECT_EQ(states.back(), RetryableError);

    scene->Retry();
    Settle();
    EXPECT_EQ(states.back(), Authorized);
    // The later verdict is set to 5 seconds, so advancing by exactly that much is enough to turn
    // Authorized into Blocked.
    Advance(5s);
    EXPECT_EQ(states.back(), Blocked);
}

TEST_F(LocalPlatform, ANewSceneHearsNothingMeantForTheOldOne) {
    LocalPlatformSettings local;
    local.laterComplianceCode = 1030;
    local.laterComplianceSeconds = 1;
    MakeSdk(local);
    StartScene();
    // The verdict falls due after 1 second, when its scene is already gone. No state is left to
    // look at, so reaching the end of the test is the result.
    scene.reset();
    Advance(2s);
    SUCCEED();
}

TEST_F(LocalPlatform, RanksTheWeeksBestOfEveryLocalAccount) {
    StartScene();
    const auto service = scene->LeaderboardService();
    ASSERT_TRUE(service);
    EXPECT_EQ(service, scene->LeaderboardService());
    service->RecordFloorReached(false, 12);
    // The callback may be null; the submission still goes through, as the score of 12 below shows.
    service->SubmitPendingAsync(nullptr);
    Settle();

    std::optional<TapLeaderboardModeResult> result;
    service->LoadModeAsync(false, 50, [&](const auto& answer) { result = answer.value; });
    Settle();
    // Still empty if no answer came, so this also shows that Settle delivered one.
    ASSERT_TRUE(result);
    ASSERT_EQ(result->Entries.size(), 1u);
    EXPECT_EQ(result->Entries[0], (TapLeaderboardRecord{1, "本地玩家", "local-player", 12, true}));
    ASSERT_TRUE(result->CurrentPlayer);
    EXPECT_EQ(result->CurrentPlayer->Score, 12);
}

TEST(LocalPlatformSettingsFile, ScriptsTheAnswersEvenWithAByteOrderMark) {
    test::MemoryFileStore files;
    const std::string script = R"({"account": "amy", "signIns": ["cancel", "succeed"], "complianceCodes": [1030]})";
    // The script is read bare and then with the mark in front, and both must give the same
    // settings. Each pass overwrites the one entry, so the second reads only the marked text.
    for (const std::string& text : {script, std::string(FileStore::ByteOrderMark) + script}) {
        files.contents[std::string(LocalPlatformSettings::FileName)] = text;
        const LocalPlatformSettings settings = LoadLocalPlatformSettings(files);
        EXPECT_EQ(settings.account, LocalAccount("amy"));
        EXPECT_THAT(settings.signIns, ElementsAre(LocalSignIn::Cancel, LocalSignIn::Succeed));
        EXPECT_THAT(settings.complianceCodes, ElementsAre(1030));
    }
}

TEST(LocalLeaderboardFile, RanksTheWeeksBestOfAccountsThatShareIt) {
    test::MemoryFileStore files;
    ManualClock clock;
    const TapSdkSettings settings = ConfiguredSettings();
    const std::string board = settings.NormalLeaderboardId();
    // Two boards over one store and one clock, each with no knowledge of the other but through the
    // file.
    LocalLeaderboard first(files, settings, clock);
    LocalLeaderboard second(files, settings, clock);

    first.Submit(LocalAccount("amy"), {{board, 5}});
    second.Submit(LocalAccount("bob"), {{board, 9}});
    // A lower score keeps the best, and the answer says what the board holds.
    const TapSubmission answer = first.Submit(LocalAccount("amy"), {{board, 3}});
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].rawScore, 5);
    second.Submit(LocalAccount("cat"), {{board, 5}});
    // The mark that some editors put in front of a UTF-8 file is no part of the board.
    files.contents.at(std::string(LocalLeaderboard::FileName)).insert(0, FileStore::ByteOrderMark);

    // An empty token asks for the first page, and an empty nextPage says that nothing follows.
    const TapScorePage top = second.LoadPage(board, "");
    ASSERT_EQ(top.scores.size(), 3u);
    EXPECT_EQ(top.nextPage, "");
    // Of equal scores the earlier ranks higher.
    const std::pair<std::string, std::int64_t> expected[] = {{"bob", 9}, {"amy", 5}, {"cat", 5}};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(top.scores[index].rank, static_cast<std::int64_t>(index) + 1);
        EXPECT_EQ(top.scores[index].user.OpenId, expected[index].first);
        EXPECT_EQ(top.scores[index].score, expected[index].second);
    }
    // The score of cat went in through second, so first can find it only by reading the shared
    // file again.
    EXPECT_EQ(first.FindScore(board, "cat")->rank, 3);
    EXPECT_FALSE(first.FindScore(board, "dan"));
    EXPECT_TRUE(first.LoadPage(settings.HardcoreLeaderboardId(), "").scores.empty());

    // The next week starts empty.
    clock.Advance(7 * 24 * 3600);
    // The step is one whole week, 604800 seconds, so it lands in the next week wherever in the
    // week the clock started.
    EXPECT_TRUE(first.LoadPage(board, "").scores.empty());
}

TEST(LocalLeaderboardFile, ServesItsBoardInPages) {
    test::MemoryFileStore files;
    ManualClock clock;
    const TapSdkSettings settings = ConfiguredSettings();
    const std::string board = settings.NormalLeaderboardId();
    LocalLeaderboard leaderboard(files, settings, clock);
    // Scores fall as the number rises, from 99 for p1 to 70 for p30, so a player's rank equals its
    // number and p30 must come last.
    for (int player = 1; player <= 30; ++player) {
        leaderboard.Submit(LocalAccount(fmt::format("p{}", player)), {{board, 100 - player}});
    }
    const TapScorePage first = leaderboard.LoadPage(board, "");
    ASSERT_EQ(first.scores.size(), 25u);
    EXPECT_EQ(first.scores.back().rank, 25);
    ASSERT_FALSE(first.nextPage.empty());
    // The token goes back just as the first page gave it. Ranks run on across pages: 25 ends the
    // first, 26 starts the second, and 30 - 25 leaves 5 entries.
    const TapScorePage rest = leaderboard.LoadPage(board, first.nextPage);
    ASSERT_EQ(rest.scores.size(), 5u);
    EXPECT_EQ(rest.scores.front().rank, 26);
    EXPECT_EQ(rest.scores.back().user.OpenId, "p30");
    EXPECT_EQ(rest.nextPage, "");
}

}  // namespace
}  // namespace zuvazoved::platform
