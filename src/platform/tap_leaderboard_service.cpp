/*
 * Keeps one account's weekly best floors and sends them to the platform's leaderboards. A recorded
 * floor is saved as pending and stays so until a submission acknowledges it, so it survives failed
 * requests and restarts within its week. A submission makes one or more passes, and callers who
 * arrive while it runs wait for the same end. The week is checked again before floors are
 * recorded, sent or acknowledged, since it can turn at any of these points.
 */
#include "platform/tap_leaderboard_service.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "platform/account.h"
#include "platform/leaderboard_load.h"

namespace zuvazoved::platform {
namespace {

// Passes are numbered 0, 1 and 2. The extra ones pick up floors that were recorded during a
// request or that its answer left out.
constexpr int MaximumSubmitPasses = 3;

std::string TypeNameOf(const std::exception& error) {
    return TapFailure::From(error).typeName;
}

}  // namespace

// The storage key is built from the trimmed id, so `currentOpenId` must stay declared before
// `accountStorageKey`.
TapLeaderboardService::TapLeaderboardService(TapSdkSettings platformSettings, std::string_view openId,
                                             std::unique_ptr<ITapLeaderboardApi> leaderboardApi, FileStore& dataFiles,
                                             const Clock& timeSource)
    : settings(std::move(platformSettings)),
      currentOpenId(Trim(openId)),
      accountStorageKey(BuildAccountStorageKey(currentOpenId)),
      files(dataFiles),
      clock(timeSource),
      api(std::move(leaderboardApi)) {
    if (!api) {
        throw std::invalid_argument("api");
    }
    // The stored state is loaded first so that its week can be compared with the current one and
    // dropped if it is over.
    LoadState();
    EnsureCurrentWeek();
}

bool TapLeaderboardService::IsConfigured() const {
    return settings.HasLeaderboardConfiguration() && !currentOpenId.empty();
}

std::string TapLeaderboardService::StateFileName() const {
    return "zuvazoved_" + accountStorageKey + "_leaderboard_weekly.json";
}

void TapLeaderboardService::LoadState() {
    // An absent or unreadable file leaves an empty state, and the service still starts.
    state = {};
    try {
        if (const auto text = files.Read(StateFileName())) {
            state = WeeklySyncState::Parse(*text);
        }
    } catch (const std::exception& error) {
        LogWarning("[TapTap] Failed to load leaderboard retry state: {}", TypeNameOf(error));
        state = {};
    }
}

void TapLeaderboardService::SaveState() {
    if (accountStorageKey.empty()) {
        return;
    }
    try {
        files.Write(StateFileName(), state.Print());
    } catch (const std::exception& error) {
        // A failed write is only logged. The floors stay in memory, and the next save writes them
        // along with the rest.
        LogWarning("[TapTap] Failed to persist leaderboard retry state: {}", TypeNameOf(error));
    }
}

/// A new week forgets the old one, floors that never reached the platform included.
void TapLeaderboardService::EnsureCurrentWeek() {
    std::string key = settings.GetLeaderboardWeekKey(clock.UtcNow());
    if (key != state.weekKey) {
        state = {.weekKey = std::move(key)};
        SaveState();
    }
}

void TapLeaderboardService::RecordFloorReached(bool hardcoreMode, int floor) {
    if (floor <= 0 || !IsConfigured()) {
        return;
    }
    EnsureCurrentWeek();
    WeeklySyncState::Floors& floors = state.Of(hardcoreMode);
    // Only a new best for the week becomes pending. After 12 was submitted, floor 10 changes
    // nothing, while floor 15 sets both best and pending to 15.
    if (floor > floors.best) {
        floors.best = floor;
        floors.pending = std::max(floors.pending, floor);
        SaveState();
    }
}

void TapLeaderboardService::SubmitPendingAsync(std::function<void()> done) {
    // Without a configuration `done` runs inside this call.
    if (!IsConfigured()) {
        if (done) {
            done();
        }
        return;
    }
    EnsureCurrentWeek();
    // Read before the push, because a list with entries is what marks a running submission. An
    // empty `done` is pushed too, so the mark holds for callers who want no answer.
    const bool running = !submitWaiters.empty();
    submitWaiters.push_back(std::move(done));
    if (!running) {
        StartSubmitPass(0);
    }
}

void TapLeaderboardService::StartSubmitPass(int number) {
    EnsureCurrentWeek();
    // The pass remembers its week and scores, against which the answer is judged later.
    SubmitPass pass{.number = number, .weekKey = state.weekKey, .scores = BuildPendingScores()};
    if (pass.scores.empty()) {
        FinishSubmission();
        return;
    }
    // A copy, because `pass` is moved into the callback while SubmitScores still needs the list.
    const std::vector<TapScoreItem> request = pass.scores;
    api->SubmitScores(request, [this, pass = std::move(pass)](const TapResult<TapSubmission>& answer) {
        // Pass 2 is the last: 2 + 1 is not below 3, so the submission ends even if something is
        // still pending.
        if (TakeSubmitAnswer(pass, answer) && pass.number + 1 < MaximumSubmitPasses) {
            StartSubmitPass(pass.number + 1);
        } else {
            FinishSubmission();
        }
    });
}

std::vector<TapScoreItem> TapLeaderboardService::BuildPendingScores() {
    std::vector<TapScoreItem> scores;
    scores.reserve(2);
    if (state.normal.pending > 0) {
        scores.push_back({settings.NormalLeaderboardId(), state.normal.pending});
    }
    if (state.hardcore.pending > 0) {
        scores.push_back({settings.HardcoreLeaderboardId(), state.hardcore.pending});
    }
    return scores;
}

bool TapLeaderboardService::TakeSubmitAnswer(const SubmitPass& pass, const TapResult<TapSubmission>& answer) {
    if (answer.failure) {
        LogWarning("[TapTap] Leaderboard submission failed and remains pending: {}", answer.failure->typeName);
        return false;
    }
    // The week may have turned while the request was under way, so it is brought up to date before
    // the comparison.
    EnsureCurrentWeek();
    if (state.weekKey != pass.weekKey) {
        // The floors of the week that was asked about are gone; this answer says nothing of the new week's.
        return false;
    }
    if (!ApplySubmitResponse(answer.value, pass.scores)) {
        LogWarning("[TapTap] Leaderboard submission returned no acknowledged scores; it will be retried later.");
        return false;
    }
    SaveState();
    return true;
}

// Clears what the platform has confirmed and returns whether it confirmed anything. If 20 was sent
// and the answer's raw score is 25, submitted becomes 25 and a pending 20 becomes 0. Had the
// player reached 30 meanwhile, 30 would stay pending for the next pass.
bool TapLeaderboardService::ApplySubmitResponse(const TapSubmission& response,
                                                const std::vector<TapScoreItem>& request) {
    std::map<std::string, std::int64_t, std::less<>> requested;
    for (const TapScoreItem& item : request) {
        requested[item.leaderboardId] = item.score;
    }
    bool acknowledged = false;
    for (const TapSubmittedScore& item : response) {
        const auto sent = requested.find(item.leaderboardId);
        // Entries for boards that were not asked about confirm nothing.
        if (IsBlank(item.leaderboardId) || sent == requested.end()) {
            continue;
        }
        // An entry without a raw score confirms the score that was sent.
        std::int64_t value = sent->second;
        if (item.rawScore) {
            value = std::max(value, *item.rawScore);
        }
        // Brings the 64-bit score into the range 0 to the largest int before the cast.
        const int floor = value >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                   : static_cast<int>(std::max<std::int64_t>(0, value));
        const bool hardcore = item.leaderboardId == settings.HardcoreLeaderboardId();
        if (hardcore || item.leaderboardId == settings.NormalLeaderboardId()) {
            WeeklySyncState::Floors& floors = state.Of(hardcore);
            floors.submitted = std::max(floors.submitted, floor);
            if (floors.pending <= floors.submitted) {
                floors.pending = 0;
            }
        }
        acknowledged = true;
    }
    return acknowledged;
}

void TapLeaderboardService::FinishSubmission() {
    // A waiter may submit again, which must start a new submission rather than join this one.
    std::vector<std::function<void()>> waiters = std::move(submitWaiters);
    // A moved-from vector is not guaranteed to be empty, and an entry left here would look like a
    // running submission.
    submitWaiters.clear();
    for (const auto& done : waiters) {
        if (done) {
            done();
        }
    }
}

void TapLeaderboardService::LoadModeAsync(bool hardcoreMode, int maxEntries,
                                          TapCallback<TapLeaderboardModeResult> done) {
    if (!IsConfigured()) {
        // This failure is delivered inside the call, before any request is made.
        done(TapFailure{.typeName = "InvalidOperation",
                        .message = "TapTap leaderboard IDs or account identity are missing."});
        return;
    }
    LoadLeaderboard(*api, settings.GetLeaderboardId(hardcoreMode), currentOpenId, maxEntries, std::move(done));
}

}  // namespace zuvazoved::platform
