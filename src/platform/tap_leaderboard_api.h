/*
 * Separates the leaderboard service from the SDK with an interface, and implements it on top of a
 * TapSdk. Callers see plain main-thread callbacks, while the SDK may answer on whatever thread it
 * likes.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task_scope.h"
#include "platform/tap_sdk.h"

namespace zuvazoved::platform {

/// Each call answers once, on the main thread, and reports a failure there. None answers after the API is gone.
class ITapLeaderboardApi {
public:
    // The service owns its API through a pointer to this interface, so deleting it must reach the
    // derived destructor and end the task scope.
    virtual ~ITapLeaderboardApi() = default;

    virtual void SubmitScores(const std::vector<TapScoreItem>& scores, TapCallback<TapSubmission> done) = 0;
    virtual void LoadLeaderboardScores(const TapScoreQuery& query, const std::string& nextPage,
                                       TapCallback<TapScorePage> done) = 0;
    virtual void LoadCurrentPlayerLeaderboardScore(const TapScoreQuery& query,
                                                   TapCallback<std::optional<TapScore>> done) = 0;
};

class TapLeaderboardApi final : public ITapLeaderboardApi {
public:
    TapLeaderboardApi(TapSdk& tapSdk, engine::TaskScheduler& scheduler) : sdk(tapSdk), tasks(scheduler) {}

    void SubmitScores(const std::vector<TapScoreItem>& scores, TapCallback<TapSubmission> done) override;
    void LoadLeaderboardScores(const TapScoreQuery& query, const std::string& nextPage,
                               TapCallback<TapScorePage> done) override;
    void LoadCurrentPlayerLeaderboardScore(const TapScoreQuery& query,
                                           TapCallback<std::optional<TapScore>> done) override;

private:
    // Not owned; the SDK must outlive this object.
    TapSdk& sdk;
    // Owner of the pending answers: its lifetime decides whether a queued answer still reaches
    // `done`.
    engine::TaskScope tasks;
};

}  // namespace zuvazoved::platform
