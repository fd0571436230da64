/*
 * Declares the object that the SDK calls back, which forwards events to the bridge's main-thread
 * handlers. It holds an unowned pointer to the bridge and a poster from the bridge's task scope,
 * and the two belong together: the pointer is followed only inside work given to that poster.
 */
#pragma once

#include <string>
#include <utility>

#include "ads/ad_sdk.h"
#include "engine/tasks/task_scope.h"

namespace zuvazoved::ads {

// A forward declaration is enough, because this header only stores a pointer to the bridge and the
// handlers' types are template parameters.
class TakuAdBridge;

/// The side of the bridge that the SDK's threads see. It only logs and posts, so it may outlive the bridge.
class TakuAdListener final : public AdInitListener, public RewardedVideoListener {
public:
    TakuAdListener(TakuAdBridge& owner, engine::MainThreadPoster ownerPoster)
        : bridge(&owner), poster(std::move(ownerPoster)) {}

    void initSuccess() override;
    void initFail(const std::string& message) override;

    void onRewardedVideoAdLoaded(const std::string& id) override;
    void onRewardedVideoAdLoadFail(const std::string& id, const std::string& code, const std::string& message) override;

    void onRewardedVideoAdPlayStart(const std::string& id, const AdCallbackInfo& info) override;
    void onRewardedVideoAdPlayEnd(const std::string& id, const AdCallbackInfo& info) override;
    void onRewardedVideoAdPlayFail(const std::string& id, const std::string& code, const std::string& message) override;
    // A false `isReward` is not final, since `onReward` may still follow.
    void onRewardedVideoAdPlayClosed(const std::string& id, bool isReward, const AdCallbackInfo& info) override;
    void onRewardedVideoAdPlayClicked(const std::string& id, const AdCallbackInfo& info) override;
    void onReward(const std::string& id, const AdCallbackInfo& info) override;

    void startLoadingADSource(const std::string& id, const AdCallbackInfo& info) override;
    void finishLoadingADSource(const std::string& id, const AdCallbackInfo& info) override;
    void failToLoadADSource(const std::string& id, const AdCallbackInfo& info, const std::string& code,
                            const std::string& message) override;

    void startBiddingADSource(const std::string& id, const AdCallbackInfo& info) override;
    void finishBiddingADSource(const std::string& id, const AdCallbackInfo& info) override;
    void failBiddingADSource(const std::string& id, const AdCallbackInfo& info, const std::string& code,
                             const std::string& message) override;

private:
    /// Calls the bridge on the main thread, with copies of the arguments.
    template <typename Handler, typename... Args>
    void PostToMainThread(Handler handler, const Args&... args) const {
        // The arguments are captured by value, because the SDK's references may no longer be valid
        // when the task runs on another thread.
        poster.RunOrPost([target = bridge, handler, args...] { (target->*handler)(args...); });
    }

    // Not owned. Code that runs directly on an SDK thread must not dereference it.
    TakuAdBridge* const bridge;
    const engine::MainThreadPoster poster;
};

// Accepts a null `info` and then describes the placement alone.
std::string FormatCallback(const std::string& placementId, const AdCallbackInfo& info);

}  // namespace zuvazoved::ads
