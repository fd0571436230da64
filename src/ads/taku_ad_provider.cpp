/*
 * Offers the bridge's table of functions as an ad provider for rewarded video. `Initialize` finds
 * the bridge by name, subscribes to its load failures and starts it, and a success preloads the
 * configured placement. `Show` translates the bridge's answer into an `AdShowResult`. The table is
 * empty until `Initialize` has filled it, so operations are checked before they are called.
 */
#include "ads/taku_ad_provider.h"

#include <exception>
#include <memory>

#include "base/log.h"

namespace zuvazoved::ads {
namespace {

/// Calls an operation of the bridge. False when it is missing or throws; a throw is logged.
template <typename Operation, typename... Args>
bool Invoke(std::string_view methodName, const Operation& operation, Args&&... args) {
    // An operation the bridge does not offer is an empty function. Calling it would throw, so it
    // is reported as false without a log entry.
    if (!operation) {
        return false;
    }
    try {
        operation(std::forward<Args>(args)...);
        return true;
    } catch (const std::exception& error) {
        LogWarning("[TakuAdProvider] {} failed: {}", methodName, error.what());
        return false;
    }
}

/// The callback, made to report once at most, however often the bridge calls it.
template <typename... Args>
std::function<void(Args...)> Once(std::function<void(Args...)> callback) {
    // The flag is shared because copies of a `std::function` copy its captures, and all copies
    // must count as one callback.
    return [callback = std::move(callback), called = std::make_shared<bool>(false)](Args... args) {
        // The flag is raised before the callback runs, so a repeated call from inside the callback
        // is ignored as well.
        if (callback && !std::exchange(*called, true)) {
            callback(args...);
        }
    };
}

}  // namespace

void TakuAdProvider::Initialize(const AdSettings& settings, AdInitCallback completed) {
    // The bridge may answer and then throw, and `InitializeBridge` would then report a failure on
    // top of the first answer.
    completed = Once(std::move(completed));
    hasSettings = true;
    const auto found = registry.find(settings.takuBridgeTypeName);
    if (settings.takuBridgeTypeName.empty() || found == registry.end()) {
        completed(false, "Bridge type not found: " + settings.takuBridgeTypeName);
        return;
    }
    try {
        // Runs the registered factory, which may throw. Nothing has been started at that point, so
        // the failure is simply reported.
        bridge = found->second();
        SubscribeToBridgeEvents();
    } catch (const std::exception& error) {
        initialized = false;
        completed(false, error.what());
        return;
    }
    InitializeBridge(settings.verboseLog, completed);
}

void TakuAdProvider::InitializeBridge(bool verboseLog, const AdInitCallback& completed) {
    const bool invoked =
        Invoke("Initialize", bridge.Initialize, AdSettings::GetTakuAppId(), AdSettings::GetTakuAppKey(), verboseLog,
               [this, completed](bool success, const std::string& message) {
                   // Set before `completed` runs, so that code called from there already sees the
                   // new state. The preload comes last, after the caller has heard of the success.
                   initialized = success;
                   completed(success, message);
                   if (success) {
                       PreloadConfiguredPlacements();
                   }
               });
    // Also reached when the bridge threw. If it had already answered, `Once` drops this second
    // report.
    if (!invoked) {
        initialized = false;
        completed(false, "Taku bridge method missing: Initialize");
    }
}

void TakuAdProvider::SubscribeToBridgeEvents() {
    // Once only: the bridge keeps one handler, and a second would double every notice. A throw fails the
    // initialisation, so that the next attempt subscribes again.
    if (subscribed || !bridge.SubscribeToRewardedLoadFailed) {
        return;
    }
    bridge.SubscribeToRewardedLoadFailed(
        [this](const std::string& placementId, const std::string& code, const std::string& message) {
            OnBridgeRewardedLoadFailed(placementId, code, message);
        });
    subscribed = true;
}

void TakuAdProvider::OnBridgeRewardedLoadFailed(const std::string& placementId, const std::string& code,
                                                const std::string& message) {
    LogWarning("[TakuAdProvider] Rewarded load failed; retry is scheduled. placement={} code={} message={}",
               placementId, code, message);
    if (LoadFailed) {
        LoadFailed(AdPlacement::RewardedVideo);
    }
}

bool TakuAdProvider::IsReady(AdPlacement placement) {
    // Before `Initialize` has filled the table, `IsReady` is empty and the answer is false.
    if (placement != AdPlacement::RewardedVideo || !bridge.IsReady) {
        return false;
    }
    try {
        return bridge.IsReady(AdSettings::GetTakuPlacement(AdPlacement::RewardedVideo));
    } catch (const std::exception& error) {
        LogWarning("[TakuAdProvider] IsReady failed: {}", error.what());
        return false;
    }
}

void TakuAdProvider::Load(AdPlacement placement) {
    // Requests made before `Initialize` are ignored, not queued. Its success starts a preload of
    // its own.
    if (placement == AdPlacement::RewardedVideo && hasSettings) {
        LoadIfConfigured(AdSettings::GetTakuPlacement(AdPlacement::RewardedVideo));
    }
}

void TakuAdProvider::LoadIfConfigured(const std::string& placementId) {
    if (!placementId.empty()) {
        Invoke("LoadRewarded", bridge.LoadRewarded, placementId);
    }
}

void TakuAdProvider::PreloadConfiguredPlacements() {
    LoadIfConfigured(std::string(AdCodeConfig::TakuAndroidRewardedPlacementId));
}

void TakuAdProvider::Show(AdPlacement placement, const std::string& scene, AdShowCallback completed) {
    completed = Once(std::move(completed));
    if (placement != AdPlacement::RewardedVideo) {
        completed(AdShowResult::Unavailable("Taku provider only supports rewarded video."));
        return;
    }
    const bool invoked =
        Invoke("ShowRewarded", bridge.ShowRewarded, AdSettings::GetTakuPlacement(AdPlacement::RewardedVideo), scene,
               [completed](bool rewarded, const std::string& error) {
                   // Error text takes precedence over the reward flag: (true, "") is completed,
                   // (false, "") is skipped, and any text means failed, whatever the flag says.
                   completed(!error.empty() ? AdShowResult::Failed(error)
                             : rewarded     ? AdShowResult::Completed()
                                            : AdShowResult::Skipped());
               });
    // If the bridge reported an outcome before it threw, that outcome stands, because `completed`
    // accepts only the first.
    if (!invoked) {
        completed(AdShowResult::Failed("Taku bridge method missing: ShowRewarded"));
    }
}

void TakuAdProvider::HideBanner() {
    // The result is ignored, since a bridge without banners has nothing to hide.
    Invoke("HideBanner", bridge.HideBanner);
}

}  // namespace zuvazoved::ads
