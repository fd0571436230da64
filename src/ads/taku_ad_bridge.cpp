/*
 * Turns the SDK's separate callbacks into one answer per request. The listener brings them to the
 * main thread, where the `Handle` methods change the flags for initialisation, loading and the
 * current show. A show begins in `StartShow`, gathers its reward and close events, and ends in
 * `CompleteRewarded`, after which the next ad is loaded. Both ends raise `rewardedSessionVersion`,
 * by which delayed work notices that it is out of date.
 */
#include "ads/taku_ad_bridge.h"

#include <exception>

#include "ads/taku_ad_listener.h"
#include "base/log.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;

// How long a close without a reward waits for a reward event that arrives after it.
constexpr engine::Duration RewardCallbackGraceMilliseconds = 500ms;
constexpr engine::Duration RewardedReloadDelayMilliseconds = 2000ms;

std::string_view TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// One listener serves both initialisation and rewarded events. Its poster comes from `tasks`, so
// the work it posts is bound to the bridge's own scope. If registration throws, the error is
// logged and the bridge still exists.
TakuAdBridge::TakuAdBridge(AdSdk& adSdk, engine::TaskScheduler& scheduler) : sdk(adSdk), tasks(scheduler) {
    const auto listener = std::make_shared<TakuAdListener>(*this, tasks.Poster());
    initListener = listener;
    try {
        sdk.SetRewardedListener(listener);
    } catch (const std::exception& error) {
        LogWarning("[TakuAdBridge] Register listener exception: {}", error.what());
    }
}

void TakuAdBridge::Initialize(const std::string& appId, const std::string& appKey, bool verboseLog,
                              AdInitCallback completed) {
    if (sdkInitialized) {
        tasks.Poster().RunOrPost([completed = std::move(completed)] {
            if (completed) {
                completed(true, "");
            }
        });
        return;
    }
    // Queued before the checks, so that the failures below reach this caller through the same list
    // as everyone else waiting.
    initializationCompleted.push_back(std::move(completed));
    if (sdkInitializing) {
        return;
    }
    if (appId.empty() || appKey.empty()) {
        LogWarning("[TakuAdBridge] Missing Taku app id or app key.");
        CompleteInitialization(false, "Missing Taku app id or app key.");
        return;
    }
    // Stored before the SDK is called, so that the key can be removed from an error thrown by that
    // very call.
    secretAppKey = appKey;
    // Raised before the call, because the SDK may answer inside it. Raised afterwards, it would
    // overwrite the handler's false, and later callers would queue for an answer that had already
    // been given.
    sdkInitializing = true;
    try {
        sdk.SetDebugLog(verboseLog);
        sdk.Initialize(appId, appKey, initListener);
    } catch (const std::exception& error) {
        // With both flags down, a later `Initialize` can try again.
        sdkInitialized = false;
        sdkInitializing = false;
        const std::string message = WithoutAppKey(error.what());
        LogWarning("[TakuAdBridge] SDK init exception: {}", message);
        CompleteInitialization(false, message);
    }
}

void TakuAdBridge::HandleInitSuccess() {
    // The flags change before the callbacks run, so a callback that loads an ad finds the SDK
    // started instead of queueing the load.
    sdkInitialized = true;
    sdkInitializing = false;
    LogInfo("[TakuAdBridge] SDK init success.");
    CompleteInitialization(true, "");
    // A callback above may already have loaded an ad and lowered `pendingRewardedLoad`. The queued
    // load is then not repeated.
    if (pendingRewardedLoad && !rewardedPlacementId.empty()) {
        LoadRewarded(rewardedPlacementId);
    }
}

void TakuAdBridge::HandleInitFailure(const std::string& message) {
    sdkInitialized = false;
    sdkInitializing = false;
    rewardedLoadInProgress = false;
    const std::string shown = WithoutAppKey(message);
    LogWarning("[TakuAdBridge] SDK init failed: {}", shown);
    CompleteInitialization(false, shown);
}

void TakuAdBridge::CompleteInitialization(bool initialized, const std::string& error) {
    // The list is emptied before any callback runs. A callback that calls `Initialize` again thus
    // adds to a new list and does not disturb this loop.
    for (const AdInitCallback& completed : std::exchange(initializationCompleted, {})) {
        if (completed) {
            completed(initialized, error);
        }
    }
}

std::string TakuAdBridge::WithoutAppKey(const std::string& message) const {
    // An SDK may quote its arguments back in an error, and the key must reach no log.
    std::string cleaned = message;
    // Empty text is found at every position, so the loop below would insert stars without end.
    if (secretAppKey.empty()) {
        return cleaned;
    }
    for (auto at = cleaned.find(secretAppKey); at != std::string::npos; at = cleaned.find(secretAppKey, at)) {
        cleaned.replace(at, secretAppKey.size(), "***");
    }
    return cleaned;
}

void TakuAdBridge::LoadRewarded(const std::string& placementId) {
    if (placementId.empty()) {
        return;
    }
    // Remembered even when the load has to wait, because `HandleInitSuccess` and `IsReady` work
    // from this id. If "a" and then "b" are requested before the SDK has started, only "b" is
    // loaded.
    rewardedPlacementId = placementId;
    if (!sdkInitialized) {
        pendingRewardedLoad = true;
        LogInfo("[TakuAdBridge] Rewarded load queued until SDK init success: {}", placementId);
        return;
    }
    try {
        // An ad that is already available settles the request, and also clears a progress flag
        // left by a load that has not reported back.
        if (sdk.HasRewardedAd(placementId)) {
            pendingRewardedLoad = false;
            rewardedLoadInProgress = false;
            return;
        }
        if (rewardedLoadInProgress) {
            return;  // one load at a time
        }
        pendingRewardedLoad = false;
        // Raised before the call, so that a result reported inside it can lower the flag again.
        rewardedLoadInProgress = true;
        sdk.LoadRewardedAd(placementId);
    } catch (const std::exception& error) {
        // If the flag stayed up after a throw, later requests would be turned away as overlapping
        // a load that is not running.
        rewardedLoadInProgress = false;
        LogWarning("[TakuAdBridge] LoadRewarded exception: {}", error.what());
    }
}

void TakuAdBridge::HandleRewardedLoaded(const std::string& placementId) {
    rewardedLoadInProgress = false;
    LogInfo("[TakuAdBridge] Rewarded loaded: {}", placementId);
}

void TakuAdBridge::HandleRewardedLoadFailure(const std::string& placementId, const std::string& code,
                                             const std::string& message) {
    // Lowered before the subscriber is told, so that a retry made from its handler is not turned
    // away.
    rewardedLoadInProgress = false;
    LogWarning("[TakuAdBridge] Rewarded load failed: {} {} {}", placementId, code, message);
    if (RewardedLoadFailed) {
        RewardedLoadFailed(placementId, code, message);
    }
}

bool TakuAdBridge::IsReady(const std::string& placementId) {
    if (!sdkInitialized || placementId.empty() || placementId != rewardedPlacementId) {
        return false;
    }
    try {
        return sdk.HasRewardedAd(placementId);
    } catch (const std::exception& error) {
        LogWarning("[TakuAdBridge] IsReady exception: {}", error.what());
        return false;
    }
}

void TakuAdBridge::ShowRewarded(const std::string& placementId, const std::string& scene, RewardedCallback completed) {
    // Lets the catch below tell how far the show got: `StartShow` raises the version once and
    // `CompleteRewarded` raises it again.
    const unsigned versionBefore = rewardedSessionVersion;
    // Each refusal set in the try block carries text, because the provider takes an empty error to
    // mean a skipped ad.
    std::string refusal;
    try {
        if (!sdkInitialized) {
            // A refused show still asks for an ad, so that a later attempt may find one.
            LoadRewarded(placementId);
            refusal = "SDK is not initialized.";
        } else if (!sdk.HasRewardedAd(placementId)) {
            LoadRewarded(placementId);
            refusal = "Rewarded ad is not ready.";
        } else {
            StartShow(placementId, scene, completed);
            return;
        }
    } catch (const std::exception& error) {
        // The SDK may have ended the show before it threw, and then that outcome is on its way.
        if (rewardedSessionVersion > versionBefore + 1) {
            // From version 4, a started show makes it 5 and an ended one 6. At 6 the outcome has
            // already been posted, and a refusal here would be a second answer.
            return;
        }
        // Removes the callback from the show, so that a late SDK event cannot answer a request
        // that is refused below.
        show = RewardedShow{};
        refusal = error.what();
    }
    // Called outside the try block, so that an exception from the callback is not mistaken for an
    // SDK failure.
    if (completed) {
        completed(false, refusal);
    }
}

void TakuAdBridge::StartShow(const std::string& placementId, const std::string& scene,
                             const RewardedCallback& completed) {
    // All state is set before the SDK is called, since its events may arrive inside
    // `ShowRewardedAd`. The new `show` clears the flags of the previous one and holds a copy of
    // the callback, which leaves `completed` usable for a refusal.
    rewardedPlacementId = placementId;
    show = RewardedShow{.rewardedCompleted = completed};
    ++rewardedSessionVersion;
    sdk.EnterScenario(placementId, scene);
    sdk.ShowRewardedAd(placementId);
}

void TakuAdBridge::HandleRewardedPlayFailure(const std::string& placementId, const std::string& code,
                                             const std::string& message) {
    LogWarning("[TakuAdBridge] Rewarded play failed: {} {} {}", placementId, code, message);
    CompleteRewardedAndReload(placementId, false, message);
}

void TakuAdBridge::HandleRewardedClosed(const std::string& placementId, bool isReward, const AdCallbackInfo& info) {
    if (show.rewardedCloseReceived) {
        return;  // only the first close of a show counts
    }
    show.rewardedCloseReceived = true;
    // The reward may be reported with the close or by an earlier reward event, and either is
    // enough.
    const bool finalReward = isReward || show.rewardedGranted;
    LogInfo("[TakuAdBridge] Rewarded closed: {} isReward={} rewardEvent={} playEnd={} finalReward={}",
            FormatCallback(placementId, info), TrueFalse(isReward), TrueFalse(show.rewardedGranted),
            TrueFalse(show.rewardedPlayedToEnd), TrueFalse(finalReward));
    if (finalReward) {
        CompleteRewardedAndReload(placementId, true, "");
    } else {
        WaitForLateRewardCallback(placementId);
    }
}

void TakuAdBridge::HandleRewardGranted(const std::string& placementId, const AdCallbackInfo& info) {
    // Accepts a reward only while a show is waiting for its outcome. Once `CompleteRewarded` has
    // taken the callback, a late reward changes nothing.
    if (!show.rewardedCompleted || placementId != rewardedPlacementId) {
        return;
    }
    show.rewardedGranted = true;
    LogInfo("[TakuAdBridge] Reward granted: {}", FormatCallback(placementId, info));
    // A reward that comes before the close only sets the flag, so the outcome waits until the ad
    // has closed.
    if (show.rewardedCloseReceived) {
        CompleteRewardedAndReload(placementId, true, "");
    }
}

void TakuAdBridge::WaitForLateRewardCallback(const std::string& placementId) {
    // If the reward arrives 200 ms after the close, `HandleRewardGranted` completes the show and
    // raises the version, so this task does nothing. If none arrives, it reports false with an
    // empty error after 500 ms.
    AfterUnlessOutdated(RewardCallbackGraceMilliseconds, [this, placementId] {
        if (show.rewardedCloseReceived && show.rewardedCompleted) {
            CompleteRewardedAndReload(placementId, show.rewardedGranted, "");
        }
    });
}

void TakuAdBridge::CompleteRewarded(bool rewarded, const std::string& error) {
    // The callback is taken out before `show` is reset, which would otherwise destroy it.
    const RewardedCallback completed = std::move(show.rewardedCompleted);
    show = RewardedShow{};
    ++rewardedSessionVersion;
    if (completed) {
        // Posted even on the main thread, so that the game never runs inside the SDK's own callback.
        tasks.Poster().Post([completed, rewarded, error] { completed(rewarded, error); });
    }
}

void TakuAdBridge::CompleteRewardedAndReload(const std::string& placementId, bool rewarded, const std::string& error) {
    // This order matters: completing raises the version, and a reload scheduled earlier would
    // carry the old number and be dropped.
    CompleteRewarded(rewarded, error);
    ReloadRewardedAfterDelay(placementId);
}

void TakuAdBridge::ReloadRewardedAfterDelay(const std::string& placementId) {
    // A new show started within the two seconds cancels this reload, and the end of that show
    // schedules another.
    AfterUnlessOutdated(RewardedReloadDelayMilliseconds, [this, placementId] {
        LogInfo("[TakuAdBridge] Preloading rewarded ad after playback close.");
        LoadRewarded(placementId);
    });
}

void TakuAdBridge::AfterUnlessOutdated(engine::Duration delay, engine::Action action) {
    // The version is copied when the task is scheduled. A task scheduled at 7 is dropped if a show
    // has started or ended by the time it runs, because the version is then at least 8.
    tasks.After(delay, [this, version = rewardedSessionVersion, action = std::move(action)] {
        if (rewardedSessionVersion == version) {
            action();
        }
    });
}

void RegisterTakuAdBridge(AdBridgeRegistry& registry, AdSdk& sdk, engine::TaskScheduler& scheduler) {
    // Every copy of the registry reaches the same bridge, which lives as long as the last of them.
    const auto made = std::make_shared<std::shared_ptr<TakuAdBridge>>();
    // An entry with the same name is replaced. The bridge is created when the entry is first
    // called, not here, so `sdk` and `scheduler`, captured by reference, must still exist then.
    registry.insert_or_assign(std::string(AdCodeConfig::TakuBridgeTypeName), [made, &sdk, &scheduler] {
        if (!*made) {
            *made = std::make_shared<TakuAdBridge>(sdk, scheduler);
        }
        // The operations below capture this copy, so each of them keeps the bridge alive even
        // after the registry is gone.
        const std::shared_ptr<TakuAdBridge> bridge = *made;
        return AdBridgeOperations{
            .SubscribeToRewardedLoadFailed =
                [bridge](LoadFailureHandler handler) { bridge->RewardedLoadFailed = std::move(handler); },
            .Initialize =
                [bridge](const std::string& appId, const std::string& appKey, bool verboseLog,
                         AdInitCallback completed) {
                    bridge->Initialize(appId, appKey, verboseLog, std::move(completed));
                },
            .LoadRewarded = [bridge](const std::string& placementId) { bridge->LoadRewarded(placementId); },
            .IsReady = [bridge](const std::string& placementId) { return bridge->IsReady(placementId); },
            .ShowRewarded =
                [bridge](const std::string& placementId, const std::string& scene, RewardedCallback completed) {
                    bridge->ShowRewarded(placementId, scene, std::move(completed));
                },
            .HideBanner = [bridge] { bridge->HideBanner(); },
        };
    });
}

}  // namespace zuvazoved::ads
