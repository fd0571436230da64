/*
 * Runs one rewarded ad for a game feature and turns its end into a Chinese line for the player.
 * RequestReward hands the manager a callback; a completed ad goes to GrantReward, any other result
 * to BuildRewardedAdFailureMessage, and the text goes to the request's finished callback. The
 * daily count and the cooldown move only when the reward action has reported success.
 */
#include "ads/reward_request.h"

#include <exception>

#include "ads/rewarded_allowance.h"
#include "base/log.h"

namespace zuvazoved::ads {
namespace {

/// "1m 05s" reads "1分05秒".
std::string LocalizeAdRemainingTime(std::string remaining) {
    // The space goes together with the "m". A time without minutes, such as "45s", passes through
    // to the next loop and reads "45秒".
    for (auto at = remaining.find("m "); at != std::string::npos; at = remaining.find("m ", at)) {
        remaining.replace(at, 2, "分");
    }
    for (auto at = remaining.find('s'); at != std::string::npos; at = remaining.find('s', at)) {
        remaining.replace(at, 1, "秒");
    }
    return remaining;
}

/// What to tell the player about a completed ad, once its reward has been offered.
std::string GrantReward(AdManager& manager, const std::function<bool()>& rewardedAction) {
    try {
        // A missing action counts as a refusal, just like one that returns false.
        if (!rewardedAction || !rewardedAction()) {
            return "广告已完成，但奖励条件已失效，未进入广告冷却。";
        }
    } catch (const std::exception& error) {
        LogError("[ZuvazoVedAds] Granting the reward failed: {}", error.what());
        return "奖励发放失败，未进入广告冷却。";
    }
    // Reached only after the action returned true, so a refused or failed reward costs the player
    // no view and no cooldown.
    manager.ConfirmRewardedRewardGranted();
    return "广告已完整观看，奖励已发放";
}

}  // namespace

void RequestReward(AdManager& manager, const engine::TaskScope& owner, RewardRequest request) {
    // A copy, because the request is moved into the callback within the same call, and the order
    // in which arguments are evaluated is not fixed.
    const std::string scene = request.scene;
    manager.Show(AdPlacement::RewardedVideo, scene,
                 owner.Guard([&manager, request = std::move(request)](const AdShowResult& result) {
                     LogInfo("[ZuvazoVedAds] Rewarded result scene={} result={} message={}", request.scene,
                             NameOf(result.Result), result.Message);
                     const std::string outcome = result.RewardGranted() ? GrantReward(manager, request.rewardedAction)
                                                                        : BuildRewardedAdFailureMessage(result);
                     // Comes last, so after a granted reward it already finds the cooldown
                     // running.
                     if (request.finished) {
                         request.finished(outcome);
                     }
                 }));
}

std::string BuildRewardedAdFailureMessage(const AdShowResult& result) {
    const std::string& message = result.Message;
    // The prefixes are tested before the result, because the text alone tells a cooldown or a
    // used-up limit from other refusals.
    if (message.starts_with(CooldownMessagePrefix)) {
        // What follows the prefix is the time: "1m 05s." loses its full stop and becomes "1分05秒".
        std::string remaining = message.substr(CooldownMessagePrefix.size());
        while (remaining.ends_with('.')) {
            remaining.pop_back();
        }
        return "广告冷却中，请等待 " + LocalizeAdRemainingTime(remaining) + " 后再试";
    }
    if (message.starts_with(DailyLimitMessagePrefix)) {
        return "今日广告次数已用完，请明天再试";
    }
    const std::string base = result.Result == AdResult::Skipped  ? "广告未完整观看，未获得奖励"
                             : result.Result == AdResult::Failed ? "广告播放失败，请稍后再试"
                                                                 : "广告暂未准备好，请稍后再试";
    // The raw message is appended in brackets; a skipped ad normally has none and gets the plain
    // sentence.
    return message.empty() ? base : base + "（" + message + "）";
}

}  // namespace zuvazoved::ads
