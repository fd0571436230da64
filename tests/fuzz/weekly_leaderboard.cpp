/*
 * Puts one input where the service expects the weekly state of the account `player`, starts the
 * service, records floor 12 for the normal board and 3 for the hardcore one, and submits. The
 * checks then read the stored file and not the service, so they cover what a restart would find.
 */
#include "fuzz_support.h"
#include "platform/tap_leaderboard_service.h"
#include "support/base/memory_file_store.h"

// The weekly state of an account's leaderboard, read when its service starts; then a floor is recorded and
// submitted to a platform that acknowledges what it is sent.
namespace zuvazoved::fuzz {
namespace {

// Answers inside the call itself and echoes the scores as sent, so no request is left waiting; the
// two reading methods answer with nothing.
struct AcknowledgingApi final : platform::ITapLeaderboardApi {
    void SubmitScores(const std::vector<platform::TapScoreItem>& scores,
                      platform::TapCallback<platform::TapSubmission> done) override {
        platform::TapSubmission answer;
        for (const platform::TapScoreItem& item : scores) {
            answer.push_back({item.leaderboardId, item.score});
        }
        done(answer);
    }
    void LoadLeaderboardScores(const platform::TapScoreQuery&, const std::string&,
                               platform::TapCallback<platform::TapScorePage> done) override {
        done(platform::TapScorePage{});
    }
    void LoadCurrentPlayerLeaderboardScore(const platform::TapScoreQuery&,
                                           platform::TapCallback<std::optional<platform::TapScore>> done) override {
        done(std::optional<platform::TapScore>());
    }
};

}  // namespace

void FuzzOne(const std::string& input) {
    test::MemoryFileStore files;
    const ManualClock clock;
    const platform::TapSdkSettings settings;
    const std::string stateFile =
        "zuvazoved_" + platform::BuildAccountStorageKey("player") + "_leaderboard_weekly.json";
    files.contents[stateFile] = input;
    platform::TapLeaderboardService service(settings, "player", std::make_unique<AcknowledgingApi>(), files, clock);
    service.RecordFloorReached(false, 12);
    service.RecordFloorReached(true, 3);
    bool submitted = false;
    // The callback has to run before this call returns, since `submitted` is read right after it.
    service.SubmitPendingAsync([&submitted] { submitted = true; });
    Require(submitted, "a submission to a platform that answers at once ends");

    const platform::WeeklySyncState state = platform::WeeklySyncState::Parse(files.contents.at(stateFile));
    Require(state.weekKey == settings.GetLeaderboardWeekKey(clock.UtcNow()), "the state is of this week");
    // At least, not exactly: an input that holds this week's state may already have a higher
    // floor, such as 20, which 12 must not lower.
    Require(state.normal.best >= 12 && state.hardcore.best >= 3, "recorded floors are kept");
}

}  // namespace zuvazoved::fuzz
