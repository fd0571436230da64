#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/worker_thread.h"
#include "platform/local/local_leaderboard.h"
#include "platform/local/local_platform_settings.h"
#include "platform/tap_sdk.h"

namespace zuvazoved::platform {

/// A platform that needs no network: accounts by name, scripted verdicts, a leaderboard in the data folder.
/// Like a real SDK it answers from a thread of its own, which is also the one that uses `dataFiles`.
class LocalTapSdk final : public TapSdk {
public:
    LocalTapSdk(LocalPlatformSettings localSettings, const TapSdkSettings& platformSettings, FileStore& dataFiles,
                const Clock& clock, engine::Pace pace);

    /// At `Pace::Lockstep` the answers come only inside this call.
    void DeliverDue() { worker.DeliverDue(); }

    void Initialize(const TapSdkOptions& /*options*/) override {}
    void RegisterComplianceCallback(ComplianceCallback callback) override;

    void GetCurrentAccount(TapCallback<std::optional<TapAccountIdentity>> done) override;
    void Login(const std::vector<std::string>& scopes, TapCallback<TapAccountIdentity> done) override;
    void Logout() override;
    void StartCompliance(const std::string& openId) override;

    void SetAnalyticsUser(const std::string& /*openId*/) override {}
    void ClearAnalyticsUser() override {}

    void SubmitScores(const std::vector<TapScoreItem>& scores, TapCallback<TapSubmission> done) override;
    void LoadLeaderboardScores(const TapScoreQuery& query, const std::string& nextPage,
                               TapCallback<TapScorePage> done) override;
    void LoadCurrentPlayerLeaderboardScore(const TapScoreQuery& query,
                                           TapCallback<std::optional<TapScore>> done) override;

private:
    /// Runs `work` on the worker thread and hands `done` what it returns or throws.
    template <typename T, typename Work>
    void Answer(TapCallback<T> done, Work work);

    TapResult<TapAccountIdentity> SignIn();
    void CheckCompliance();
    void DeliverCompliance(int code) const;

    /// Throws when nobody is signed in.
    const TapAccountIdentity& SignedInAccount() const;

    // Only the worker thread touches these.
    LocalPlatformSettings settings;
    LocalLeaderboard leaderboard;
    ComplianceCallback complianceCallback;
    std::optional<TapAccountIdentity> account;

    engine::WorkerThread worker;
};

}  // namespace zuvazoved::platform
