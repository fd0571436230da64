#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/account.h"
#include "platform/tap_result.h"
#include "platform/tap_scores.h"

namespace zuvazoved::platform {

enum class TapRegion { China };

struct TapSdkOptions {
    std::string clientId;
    std::string clientToken;
    TapRegion region = TapRegion::China;
    int screenOrientation = 0;
    bool enableLog = false;

    bool showSwitchAccount = false;
    bool useAgeRange = false;

    bool enableEvents = true;
    std::string channel;
};

using ComplianceCallback = std::function<void(int code, const std::string& extra)>;

/// All that we use of the platform's SDK; a build for the real platform implements it once. It lasts as long as the
/// process, and holds the signed-in account across scenes.
/// Called on the main thread. Any operation may throw, and a callback may come on any thread.
class TapSdk {
public:
    virtual ~TapSdk() = default;

    /// Each scene calls these two again, and its callback replaces the last scene's.
    virtual void Initialize(const TapSdkOptions& options) = 0;
    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;

    virtual void GetCurrentAccount(TapCallback<std::optional<TapAccountIdentity>> done) = 0;
    virtual void Login(const std::vector<std::string>& scopes, TapCallback<TapAccountIdentity> done) = 0;
    virtual void Logout() = 0;

    /// The verdict comes to the registered callback, and a new one may follow at any time.
    virtual void StartCompliance(const std::string& openId) = 0;

    virtual void SetAnalyticsUser(const std::string& openId) = 0;
    virtual void ClearAnalyticsUser() = 0;

    virtual void SubmitScores(const std::vector<TapScoreItem>& scores, TapCallback<TapSubmission> done) = 0;

    /// An empty `nextPage` asks for the first.
    virtual void LoadLeaderboardScores(const TapScoreQuery& query, const std::string& nextPage,
                                       TapCallback<TapScorePage> done) = 0;

    virtual void LoadCurrentPlayerLeaderboardScore(const TapScoreQuery& query,
                                                   TapCallback<std::optional<TapScore>> done) = 0;
};

}  // namespace zuvazoved::platform
