#pragma once

#include <functional>
#include <string>

#include "ads/ad_manager.h"

namespace zuvazoved::ads {

struct RewardRequest {
    std::string scene;

    /// Runs only after a completed ad. Only when it returns true is the view counted.
    std::function<bool()> rewardedAction;

    /// Hears what to tell the player: once, after the reward, and possibly inside `RequestReward`.
    std::function<void(const std::string& outcomeText)> finished;
};

/// Shows a rewarded ad and hands its reward over. Once `owner` is gone the result is dropped: nothing is called and
/// nothing is counted.
void RequestReward(AdManager& manager, const engine::TaskScope& owner, RewardRequest request);

/// What to tell the player about a result other than `Completed`.
std::string BuildRewardedAdFailureMessage(const AdShowResult& result);

}  // namespace zuvazoved::ads
