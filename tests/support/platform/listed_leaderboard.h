/*
 * Plays the leaderboard service for a test, without any network. Submissions and loads are noted
 * as text in `calls`, in the order they come. A load is answered before it returns, while a
 * submission's callback waits in `held` for as long as `holdSubmission` is set.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/leaderboard_service.h"

namespace zuvazoved::test {

/// A service that answers from its lists, at once or when the test lets it.
struct ListedLeaderboard final : platform::ITapLeaderboardService {
    bool IsConfigured() const override { return configured; }
    const std::string& AccountStorageKey() const override { return key; }
    void RecordFloorReached(bool /*hardcoreMode*/, int /*floor*/) override {}
    void SubmitPendingAsync(std::function<void()> done) override {
        calls.emplace_back("submit");
        // The callback is parked even when it is released at once, so both ways run through
        // `ReleaseSubmission`.
        held.push_back(std::move(done));
        if (!holdSubmission) {
            ReleaseSubmission();
        }
    }
    void LoadModeAsync(bool hardcoreMode, int maxEntries,
                       platform::TapCallback<platform::TapLeaderboardModeResult> done) override {
        calls.push_back(fmt::format("load {} {}", hardcoreMode ? "hardcore" : "normal", maxEntries));
        if (failLoad) {
            done(platform::TapFailure{.typeName = "TimeoutException", .message = "token=secret"});
            return;
        }
        done(hardcoreMode ? hardcore : normal);
    }
    void ReleaseSubmission() {
        // `held` is emptied before the first callback runs, so a callback may submit again without
        // changing the list being walked.
        for (auto& done : std::exchange(held, {})) {
            done();
        }
    }

    bool configured = true;
    bool holdSubmission = false;
    bool failLoad = false;
    std::string key = "0123456789abcdef";
    platform::TapLeaderboardModeResult normal;
    platform::TapLeaderboardModeResult hardcore;
    std::vector<std::string> calls;
    std::vector<std::function<void()>> held;
};

}  // namespace zuvazoved::test
