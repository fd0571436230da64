/*
 * Forwards leaderboard requests to the SDK through CallSdk, which brings answers and thrown
 * exceptions back to the main thread as results. The API's own task scope is the owner of each
 * call, so an answer that arrives after its destruction is dropped.
 */
#include "platform/tap_leaderboard_api.h"

#include "platform/sdk_call.h"

namespace zuvazoved::platform {

void TapLeaderboardApi::SubmitScores(const std::vector<TapScoreItem>& scores, TapCallback<TapSubmission> done) {
    // Capturing by reference is enough because CallSdk runs this lambda before it returns; only
    // `answer` outlives the call.
    CallSdk(tasks, std::move(done), [&](auto answer) { sdk.SubmitScores(scores, std::move(answer)); });
}

void TapLeaderboardApi::LoadLeaderboardScores(const TapScoreQuery& query, const std::string& nextPage,
                                              TapCallback<TapScorePage> done) {
    CallSdk(tasks, std::move(done),
            [&](auto answer) { sdk.LoadLeaderboardScores(query, nextPage, std::move(answer)); });
}

void TapLeaderboardApi::LoadCurrentPlayerLeaderboardScore(const TapScoreQuery& query,
                                                          TapCallback<std::optional<TapScore>> done) {
    CallSdk(tasks, std::move(done),
            [&](auto answer) { sdk.LoadCurrentPlayerLeaderboardScore(query, std::move(answer)); });
}

}  // namespace zuvazoved::platform
