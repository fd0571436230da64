/*
 * Drives the leaderboard service against an API that the test answers by hand, and checks both
 * what it sends and what it stores. A test records floors, starts a submission, takes the waiting
 * request from `submissions` and answers it, which runs the service's callback inside that call.
 * The fixture owns the store, the clock and the lists, so a second service built on them acts as a
 * restart.
 */
#include <deque>
#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "platform/tap_leaderboard_service.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"

namespace zuvazoved::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the submissions for the test to answer; serves pages from a table.
struct ScriptedApi final : ITapLeaderboardApi {
    struct Submission {
        std::vector<TapScoreItem> scores;
        TapCallback<TapSubmission> done;
    };
    // References into the fixture: the service owns this API, so the test could not reach the
    // lists, nor keep them over a restart, if they lived here.
    std::deque<Submission>& submissions;
    std::map<std::string, TapScorePage>& pages;
    std::optional<TapScore>& me;
    std::vector<std::string>& pagesAsked;
    std::vector<std::string>& boardsAsked;

    ScriptedApi(std::deque<Submission>& sent, std::map<std::string, TapScorePage>& served, std::optional<TapScore>& own,
                std::vector<std::string>& asked, std::vector<std::string>& boards)
        : submissions(sent), pages(served), me(own), pagesAsked(asked), boardsAsked(boards) {}

    void SubmitScores(const std::vector<TapScoreItem>& scores, TapCallback<TapSubmission> done) override {
        submissions.push_back({scores, std::move(done)});
    }
    void LoadLeaderboardScores(const TapScoreQuery& query, const std::string& nextPage,
                               TapCallback<TapScorePage> done) override {
        EXPECT_EQ(query.collection, "public");
        EXPECT_EQ(query.periodToken, "");
        pagesAsked.push_back(nextPage);
        boardsAsked.push_back(query.leaderboardId);
        // Indexing the map gives an empty page for a token that the test did not set.
        done(pages[nextPage]);
    }
    void LoadCurrentPlayerLeaderboardScore(const TapScoreQuery&, TapCallback<std::optional<TapScore>> done) override {
        done(me);
    }
};

struct LeaderboardService : testing::Test {
    std::unique_ptr<TapLeaderboardService> MakeService(std::string openId = "me") {
        return std::make_unique<TapLeaderboardService>(
            settings, openId, std::make_unique<ScriptedApi>(submissions, pages, me, pagesAsked, boardsAsked), files,
            clock);
    }

    /// Acknowledges the oldest request as the platform would: each score as it was sent.
    void AcknowledgeAll() {
        // Moved out and popped before the callback runs, because an acknowledgement may lead the
        // service to send again at once, which pushes onto this same queue.
        auto submission = std::move(submissions.front());
        submissions.pop_front();
        TapSubmission answer;
        for (const TapScoreItem& item : submission.scores) {
            answer.push_back({item.leaderboardId, item.score});
        }
        submission.done(answer);
    }

    void Answer(TapResult<TapSubmission> answer) {
        auto submission = std::move(submissions.front());
        submissions.pop_front();
        submission.done(answer);
    }

    static std::string StateFile() { return "zuvazoved_" + BuildAccountStorageKey("me") + "_leaderboard_weekly.json"; }
    WeeklySyncState Stored() const { return WeeklySyncState::Parse(files.contents.at(StateFile())); }

    TapSdkSettings settings;
    test::MemoryFileStore files;
    ManualClock clock;
    std::deque<ScriptedApi::Submission> submissions;
    std::map<std::string, TapScorePage> pages;
    std::optional<TapScore> me;
    std::vector<std::string> pagesAsked;
    std::vector<std::string> boardsAsked;
    // Members are built in declaration order, and MakeService uses the settings, store, clock and
    // lists, so this has to stay below them.
    std::unique_ptr<TapLeaderboardService> service = MakeService();
    const std::string normal = settings.NormalLeaderboardId();
    const std::string hardcore = settings.HardcoreLeaderboardId();
};

TEST_F(LeaderboardService, KeepsTheWeeksBestWaitingAcrossARestart) {
    // 3 is below the best of 5 and leaves it as it is; floors of 0 and below record nothing.
    service->RecordFloorReached(false, 5);
    service->RecordFloorReached(false, 3);
    service->RecordFloorReached(true, 0);
    service->RecordFloorReached(true, -2);
    EXPECT_EQ(Stored().normal, (WeeklySyncState::Floors{.best = 5, .pending = 5}));
    EXPECT_EQ(Stored().hardcore, WeeklySyncState::Floors{});
    EXPECT_EQ(Stored().weekKey, "202412291610");

    test::CapturedLog log;
    service->SubmitPendingAsync(nullptr);
    // The warning names the type of the failure and leaves out its message, which can hold a
    // secret such as this token.
    Answer(TapFailure{.typeName = "HttpRequestException", .message = "token=secret"});
    EXPECT_THAT(log.warnings,
                ElementsAre("[TapTap] Leaderboard submission failed and remains pending: HttpRequestException"));

    // The mark that some editors put in front of a UTF-8 file is no part of the state.
    files.contents.at(StateFile()).insert(0, FileStore::ByteOrderMark);
    service = MakeService();
    service->SubmitPendingAsync(nullptr);
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_THAT(submissions.front().scores, ElementsAre(TapScoreItem{normal, 5}));
    AcknowledgeAll();
    EXPECT_EQ(Stored().normal, (WeeklySyncState::Floors{.best = 5, .pending = 0, .submitted = 5}));
}

TEST_F(LeaderboardService, TakesThePlatformsHigherScoreAndClearsOnlyWhatWasAcknowledged) {
    service->RecordFloorReached(false, 9);
    service->RecordFloorReached(true, 4);
    service->SubmitPendingAsync(nullptr);
    // Answers for one of the two boards sent, with more than the 4 that was sent, and for a board
    // that was not sent. Hardcore is done, with 12 as submitted and best still 4; normal keeps its
    // 9 pending.
    Answer(TapSubmission{{hardcore, 12}, {"someone-else", 50}});
    EXPECT_EQ(Stored().hardcore, (WeeklySyncState::Floors{.best = 4, .pending = 0, .submitted = 12}));
    EXPECT_EQ(Stored().normal.pending, 9);

    // The pass counted, so the next one sends the normal floor again.
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_THAT(submissions.front().scores, ElementsAre(TapScoreItem{normal, 9}));
    test::CapturedLog log;
    // Nothing that was sent is acknowledged here, so the submission ends with a warning and
    // without another pass.
    Answer(TapSubmission{{"unasked", 1}});
    EXPECT_THAT(log.warnings, ElementsAre("[TapTap] Leaderboard submission returned no acknowledged scores; it will "
                                          "be retried later."));
    EXPECT_THAT(submissions, IsEmpty());
}

TEST_F(LeaderboardService, SendsFloorsRecordedMeanwhileInTheSameSubmissionForAtMostThreePasses) {
    int finished = 0;
    service->RecordFloorReached(false, 1);
    service->SubmitPendingAsync([&] { ++finished; });
    // A second call while one is under way sends nothing of its own; its callback runs when the
    // shared submission ends.
    service->SubmitPendingAsync([&] { ++finished; });
    EXPECT_EQ(submissions.size(), 1u);
    // The first pass has sent 1. Floor 2 is recorded before its answer and goes out in the second
    // pass, floor 3 in the third; floor 4 comes before the third answer, where the limit stops the
    // service.
    for (int floor = 2; floor <= 4; ++floor) {
        service->RecordFloorReached(false, floor);
        AcknowledgeAll();
    }
    EXPECT_THAT(submissions, IsEmpty());
    EXPECT_EQ(finished, 2);
    // The third pass sent 3; 4 waits for the next submission.
    EXPECT_EQ(Stored().normal, (WeeklySyncState::Floors{.best = 4, .pending = 4, .submitted = 3}));
}

TEST_F(LeaderboardService, ANewWeekForgetsTheOldAndIgnoresItsLateAcknowledgement) {
    service->RecordFloorReached(false, 7);
    service->SubmitPendingAsync(nullptr);
    clock.Advance(7 * 24 * 3600);
    service->RecordFloorReached(false, 2);
    AcknowledgeAll();
    EXPECT_EQ(Stored().weekKey, "202501051610");
    // The late answer for 7 leaves `submitted` at 0. Counted in the new week, it would mark 7 as
    // submitted where the best is 2.
    EXPECT_EQ(Stored().normal, (WeeklySyncState::Floors{.best = 2, .pending = 2}));
}

TEST_F(LeaderboardService, AStateThatCannotBeWrittenIsKeptAndWrittenAtTheNextSave) {
    files.FailWrites("leaderboard");
    test::CapturedLog log;
    service->RecordFloorReached(true, 5);
    EXPECT_THAT(log.warnings, ElementsAre("[TapTap] Failed to persist leaderboard retry state: FileError"));

    files.StopFailing();
    // This save writes the whole state, so the hardcore 5 that was held in memory alone reaches
    // the file along with the normal 2.
    service->RecordFloorReached(false, 2);
    EXPECT_EQ(Stored().hardcore, (WeeklySyncState::Floors{.best = 5, .pending = 5}));
    EXPECT_EQ(Stored().normal, (WeeklySyncState::Floors{.best = 2, .pending = 2}));
}

TEST_F(LeaderboardService, AnUnreadableStateStartsAfresh) {
    files.contents[StateFile()] = "{\"weekKey\": 3";
    test::CapturedLog log;
    service = MakeService();
    EXPECT_THAT(log.warnings, ElementsAre("[TapTap] Failed to load leaderboard retry state: JsonError"));
    // The file can be parsed again, so the constructor has already replaced the cut-off text with
    // a state of this week.
    EXPECT_EQ(Stored().weekKey, "202412291610");
}

TEST_F(LeaderboardService, NeedsAnAccountAndBothBoards) {
    // The fixture's own service may already have stored a state, which the last check would
    // otherwise find.
    files.contents.clear();
    service = MakeService(" ");
    EXPECT_FALSE(service->IsConfigured());
    service->RecordFloorReached(false, 3);
    bool finished = false;
    service->SubmitPendingAsync([&] { finished = true; });
    EXPECT_TRUE(finished);
    std::optional<std::string> failure;
    service->LoadModeAsync(false, 10, [&](const auto& result) { failure = result.failure->message; });
    EXPECT_EQ(failure, "TapTap leaderboard IDs or account identity are missing.");
    EXPECT_THAT(files.contents, IsEmpty());
}

TapScore Score(std::int64_t rank, std::string openId, std::string name, std::int64_t floor) {
    return {.rank = rank, .score = floor, .user = {openId, name}};
}

TEST_F(LeaderboardService, PagesUntilItHasEnoughDifferentPlayers) {
    // Seven rows for five players: `me` comes twice, and so does the row without id and name. 乙
    // has no id either, but its own name and rank, so it counts as another player. The third page
    // points back to p2, which was already read, and paging ends there.
    pages[""] = {{Score(1, "a", "阿", 30), Score(2, "me", " 我 ", 20)}, "p2"};
    pages["p2"] = {{Score(2, "me", "我", 20), Score(3, "", "", 10), Score(3, "", "", 10), Score(4, "", "乙", 9)}, "p3"};
    pages["p3"] = {{Score(5, "e", "戊", 5)}, "p2"};
    me = Score(2, "me", "我", 20);

    std::optional<TapLeaderboardModeResult> result;
    service->LoadModeAsync(true, 150, [&](const auto& answer) { result = answer.value; });
    ASSERT_TRUE(result);
    EXPECT_THAT(pagesAsked, ElementsAre("", "p2", "p3"));
    EXPECT_THAT(boardsAsked, testing::Each(hardcore));
    ASSERT_EQ(result->Entries.size(), 5u);
    // Names are trimmed, and the row below with an empty name gets the default one.
    EXPECT_EQ(result->Entries[1], (TapLeaderboardRecord{2, "我", "me", 20, true}));
    EXPECT_EQ(result->Entries[2], (TapLeaderboardRecord{3, "TapTap玩家", "", 10, false}));
    EXPECT_EQ(result->Entries[3].PlayerName, "乙");
    EXPECT_TRUE(result->CurrentPlayer->IsCurrentPlayer);

    pagesAsked.clear();
    // A count of 0 is read as 1, so the first row suffices and p2 is not asked for.
    service->LoadModeAsync(false, 0, [&](const auto& answer) { result = answer.value; });
    EXPECT_THAT(pagesAsked, ElementsAre(""));
    EXPECT_EQ(boardsAsked.back(), normal);
    EXPECT_EQ(result->Entries.size(), 1u);

    // However many are asked for, a hundred at most.
    pages.clear();
    // One page of 120 rows without a next token; 150 are asked for and the list ends at rank 100.
    for (int rank = 1; rank <= 120; ++rank) {
        pages[""].scores.push_back(Score(rank, "p" + std::to_string(rank), "", 200 - rank));
    }
    service->LoadModeAsync(false, 150, [&](const auto& answer) { result = answer.value; });
    EXPECT_EQ(result->Entries.size(), 100u);
    EXPECT_EQ(result->Entries.back().Rank, 100);
}

}  // namespace
}  // namespace zuvazoved::platform
