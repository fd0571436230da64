#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/leaderboard_service.h"
#include "platform/tap_leaderboard_api.h"
#include "platform/tap_sdk_settings.h"
#include "platform/weekly_sync_state.h"

namespace zuvazoved::platform {

class TapLeaderboardService final : public ITapLeaderboardService {
public:
    /// Reads the account's state file from `dataFiles`. Throws `std::invalid_argument` without an API.
    TapLeaderboardService(TapSdkSettings platformSettings, std::string_view openId,
                          std::unique_ptr<ITapLeaderboardApi> leaderboardApi, FileStore& dataFiles,
                          const Clock& timeSource);

    bool IsConfigured() const override;
    const std::string& AccountStorageKey() const override { return accountStorageKey; }
    void RecordFloorReached(bool hardcoreMode, int floor) override;
    void SubmitPendingAsync(std::function<void()> done) override;
    void LoadModeAsync(bool hardcoreMode, int maxEntries, TapCallback<TapLeaderboardModeResult> done) override;

private:
    /// One request of a submission.
    struct SubmitPass {
        int number = 0;
        std::string weekKey;
        std::vector<TapScoreItem> scores;
    };

    std::string StateFileName() const;
    void LoadState();
    void SaveState();
    void EnsureCurrentWeek();

    void StartSubmitPass(int number);
    std::vector<TapScoreItem> BuildPendingScores();

    /// Whether another pass is worth making.
    bool TakeSubmitAnswer(const SubmitPass& pass, const TapResult<TapSubmission>& answer);
    bool ApplySubmitResponse(const TapSubmission& response, const std::vector<TapScoreItem>& request);
    void FinishSubmission();

    const TapSdkSettings settings;
    const std::string currentOpenId;
    const std::string accountStorageKey;
    FileStore& files;
    const Clock& clock;
    WeeklySyncState state;

    /// One entry for each caller of the running submission; empty when none runs.
    std::vector<std::function<void()>> submitWaiters;

    std::unique_ptr<ITapLeaderboardApi> api;
};

}  // namespace zuvazoved::platform
