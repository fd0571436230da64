#pragma once

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_sdk.h"

namespace zuvazoved::test {

/// An ad SDK that does only what the test makes it do: it notes each call and answers through its listeners when
/// told, on the test's thread or on one of its own.
class ScriptedAdSdk final : public ads::AdSdk {
public:
    void SetDebugLog(bool enabled) override { Note(enabled ? "SetDebugLog(on)" : "SetDebugLog(off)"); }

    void Initialize(const std::string& appId, const std::string& /*appKey*/,
                    std::shared_ptr<ads::AdInitListener> listener) override {
        Note("Initialize(" + appId + ")");
        initListener = std::move(listener);
    }

    void SetRewardedListener(std::shared_ptr<ads::RewardedVideoListener> listener) override {
        Note("SetRewardedListener");
        rewardedListener = std::move(listener);
    }

    bool HasRewardedAd(const std::string& placementId) override {
        Note("HasRewardedAd");
        return readyAds.contains(placementId);
    }

    void LoadRewardedAd(const std::string& placementId) override { Note("LoadRewardedAd(" + placementId + ")"); }

    void EnterScenario(const std::string& placementId, const std::string& scene) override {
        Note("EnterScenario(" + placementId + ", " + scene + ")");
    }

    void ShowRewardedAd(const std::string& placementId) override {
        Note("ShowRewardedAd(" + placementId + ")");
        readyAds.erase(placementId);
    }

    /// Calls the rewarded listener as the SDK would, here or on a thread of its own.
    void Report(const std::function<void(ads::RewardedVideoListener& listener)>& report) const {
        report(*rewardedListener);
    }
    void ReportFromAnotherThread(const std::function<void(ads::RewardedVideoListener& listener)>& report) const {
        std::thread([&] { report(*rewardedListener); }).join();
    }

    /// How many calls of this operation were made; `name` is the text up to the parenthesis.
    int CountOf(const std::string& name) const {
        int count = 0;
        for (const std::string& call : calls) {
            count += call.starts_with(name) ? 1 : 0;
        }
        return count;
    }

    std::set<std::string> readyAds;
    std::string failingOperation;  ///< throws "sdk broke" from the operation of this name
    std::vector<std::string> calls;
    std::shared_ptr<ads::AdInitListener> initListener;
    std::shared_ptr<ads::RewardedVideoListener> rewardedListener;

private:
    void Note(const std::string& call) {
        calls.push_back(call);
        if (!failingOperation.empty() && call.starts_with(failingOperation)) {
            throw std::runtime_error("sdk broke");
        }
    }
};

}  // namespace zuvazoved::test
