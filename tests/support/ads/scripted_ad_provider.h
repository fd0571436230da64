/*
 * Stands in for an ad provider whose answers a test controls. Calls to initialize, query, load and
 * show are noted first, then they throw, answer at once or keep the callback, depending on the
 * public switches. Kept callbacks are answered later through the two Finish methods, so a test can
 * decide what happens in between.
 */
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_provider.h"
#include "engine/tasks/wait.h"

namespace zuvazoved::test {

/// A provider that answers as the test says, and notes when it was asked. Answers wait unless one is set in advance.
class ScriptedAdProvider final : public ads::IAdProvider, public ads::IAdLoadFailureNotifier {
public:
    // The time source stamps the recorded calls, so a test can check delays and retries against
    // its own clock.
    explicit ScriptedAdProvider(std::function<engine::Duration()> timeSource) : now(std::move(timeSource)) {}

    std::string_view Name() const override { return "Scripted"; }
    bool IsInitialized() const override { return initialized; }

    void Initialize(const ads::AdSettings& settings, ads::AdInitCallback completed) override {
        // Noted before the throw, so a failed attempt still counts.
        initializeTimes.push_back(now());
        lastSettings = settings;
        if (throwOnInitialize) {
            throw std::runtime_error("provider broke");
        }
        if (initAnswer) {
            AnswerInitialize(completed, initAnswer->first, initAnswer->second);
        } else {
            pendingInitialize = std::move(completed);
        }
    }

    // Needs an Initialize that is still waiting. The stored callback is taken out before it runs,
    // so a new Initialize made from inside it can store its own without losing it.
    void FinishInitialize(bool success, const std::string& message = "") {
        AnswerInitialize(std::exchange(pendingInitialize, nullptr), success, message);
    }

    bool IsReady(ads::AdPlacement /*placement*/) override {
        readyQueryTimes.push_back(now());
        if (throwOnIsReady) {
            throw std::runtime_error("query broke");
        }
        return ready;
    }

    // Loading never changes `ready`; the test sets that itself.
    void Load(ads::AdPlacement placement) override {
        loadTimes.push_back(now());
        loadedPlacements.push_back(placement);
        if (failEveryLoad) {
            LoadFailed(placement);
        }
    }

    void Show(ads::AdPlacement /*placement*/, const std::string& scene, ads::AdShowCallback completed) override {
        shownScenes.push_back(scene);
        if (throwOnShow) {
            throw std::runtime_error("show broke");
        }
        if (showAnswer) {
            completed(*showAnswer);
        } else {
            pendingShows.push_back(std::move(completed));
        }
    }

    /// Answers the show that is waiting longest.
    void FinishShow(const ads::AdShowResult& result) {
        // At least one show must be waiting, as front() on an empty vector is undefined. The
        // callback is moved out and erased before the call, because it may call Show again and
        // grow this vector.
        auto completed = std::move(pendingShows.front());
        pendingShows.erase(pendingShows.begin());
        completed(result);
    }

    void HideBanner() override {}

    bool initialized = false;
    bool ready = false;
    bool throwOnInitialize = false;
    bool throwOnIsReady = false;
    bool throwOnShow = false;
    bool failEveryLoad = false;  ///< reports each load as failed, inside the call

    /// Answered inside the call when set.
    std::optional<std::pair<bool, std::string>> initAnswer;
    // Setting an answer is not a one-off: it stays and serves later calls until the test resets
    // it.
    std::optional<ads::AdShowResult> showAnswer;

    std::optional<ads::AdSettings> lastSettings;
    std::vector<engine::Duration> initializeTimes;
    std::vector<engine::Duration> readyQueryTimes;
    std::vector<engine::Duration> loadTimes;
    std::vector<ads::AdPlacement> loadedPlacements;
    std::vector<std::string> shownScenes;
    ads::AdInitCallback pendingInitialize;
    std::vector<ads::AdShowCallback> pendingShows;

private:
    void AnswerInitialize(const ads::AdInitCallback& completed, bool success, const std::string& message) {
        // Set before the callback, which may already ask IsInitialized.
        initialized = success;
        completed(success, message);
    }

    std::function<engine::Duration()> now;
};

}  // namespace zuvazoved::test
