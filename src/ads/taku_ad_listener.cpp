/*
 * Receives the SDK's callbacks and turns each into a log line, a call of a `TakuAdBridge` handler,
 * or both. Events that decide initialisation, loading or the outcome of a show go through
 * `PostToMainThread`. Events about single ad sources are only logged and leave the bridge's state
 * alone. `FormatCallback` gives these logs and the bridge's own the same form.
 */
#include "ads/taku_ad_listener.h"

#include "ads/taku_ad_bridge.h"
#include "base/log.h"

namespace zuvazoved::ads {

// Work that reads or changes the bridge goes to the main thread; the rest only logs, on the caller's thread.

void TakuAdListener::initSuccess() {
    PostToMainThread(&TakuAdBridge::HandleInitSuccess);
}

void TakuAdListener::initFail(const std::string& message) {
    // Not logged here: the text may quote the app key, and only the bridge can remove it before
    // logging.
    PostToMainThread(&TakuAdBridge::HandleInitFailure, message);
}

void TakuAdListener::onRewardedVideoAdLoaded(const std::string& id) {
    PostToMainThread(&TakuAdBridge::HandleRewardedLoaded, id);
}

void TakuAdListener::onRewardedVideoAdLoadFail(const std::string& id, const std::string& code,
                                               const std::string& message) {
    // The bridge logs this failure itself, after which it lowers no other flag than the one for
    // the load in progress.
    PostToMainThread(&TakuAdBridge::HandleRewardedLoadFailure, id, code, message);
}

void TakuAdListener::onRewardedVideoAdPlayStart(const std::string& id, const AdCallbackInfo& info) {
    LogInfo("[TakuAdBridge] Rewarded play start: {}", FormatCallback(id, info));
}

void TakuAdListener::onRewardedVideoAdPlayEnd(const std::string& id, const AdCallbackInfo& info) {
    // Logged at once, so the line marks when the SDK reported the end and not when the main thread
    // got to it.
    LogInfo("[TakuAdBridge] Rewarded play end: {}", FormatCallback(id, info));
    // The flag belongs to the show on the main thread, so it is set there too.
    PostToMainThread(&TakuAdBridge::HandleRewardedPlayEnd);
}

void TakuAdListener::onRewardedVideoAdPlayFail(const std::string& id, const std::string& code,
                                               const std::string& message) {
    PostToMainThread(&TakuAdBridge::HandleRewardedPlayFailure, id, code, message);
}

void TakuAdListener::onRewardedVideoAdPlayClosed(const std::string& id, bool isReward, const AdCallbackInfo& info) {
    // Close and reward are posted as separate events. The bridge copes with either order, so
    // nothing has to be held back here.
    PostToMainThread(&TakuAdBridge::HandleRewardedClosed, id, isReward, info);
}

void TakuAdListener::onRewardedVideoAdPlayClicked(const std::string& id, const AdCallbackInfo& info) {
    LogInfo("[TakuAdBridge] Rewarded clicked: {}", FormatCallback(id, info));
}

void TakuAdListener::onReward(const std::string& id, const AdCallbackInfo& info) {
    PostToMainThread(&TakuAdBridge::HandleRewardGranted, id, info);
}

void TakuAdListener::startLoadingADSource(const std::string& id, const AdCallbackInfo& info) {
    LogInfo("[TakuAdBridge] Source load start: {}", FormatCallback(id, info));
}

void TakuAdListener::finishLoadingADSource(const std::string& id, const AdCallbackInfo& info) {
    LogInfo("[TakuAdBridge] Source load finish: {}", FormatCallback(id, info));
}

void TakuAdListener::failToLoadADSource(const std::string& id, const AdCallbackInfo& info, const std::string& code,
                                        const std::string& message) {
    // One source failing does not mean that the load failed. The bridge's progress flag waits for
    // `onRewardedVideoAdLoaded` or `onRewardedVideoAdLoadFail`.
    LogWarning("[TakuAdBridge] Source load failed: {} code={} message={}", FormatCallback(id, info), code, message);
}

void TakuAdListener::startBiddingADSource(const std::string& id, const AdCallbackInfo& info) {
    LogInfo("[TakuAdBridge] Source bidding start: {}", FormatCallback(id, info));
}

void TakuAdListener::finishBiddingADSource(const std::string& id, const AdCallbackInfo& info) {
    LogInfo("[TakuAdBridge] Source bidding finish: {}", FormatCallback(id, info));
}

void TakuAdListener::failBiddingADSource(const std::string& id, const AdCallbackInfo& info, const std::string& code,
                                         const std::string& message) {
    // Losing a bidder does not end the load either, so the bridge is not told.
    LogWarning("[TakuAdBridge] Source bidding failed: {} code={} message={}", FormatCallback(id, info), code, message);
}

std::string FormatCallback(const std::string& placementId, const AdCallbackInfo& info) {
    // The callback info may be null. The placement is still worth logging, as in "placement=p1,
    // callback=null".
    if (!info) {
        return fmt::format("placement={}, callback=null", placementId);
    }
    return fmt::format("placement={}, network={}, firmId={}, source={}, sourceIndex={}, networkPlacement={}",
                       placementId, info->networkName, info->networkFirmId, info->adSourceId, info->adSourceIndex,
                       info->networkPlacementId);
}

}  // namespace zuvazoved::ads
