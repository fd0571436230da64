/*
 * Plays a pretend rewarded ad through the same listener events that a network's SDK would send.
 * Loading sets a flag after a delay, showing uses that flag up and starts a countdown on the main
 * thread, and both the countdown's end and an early close go through EndPlayback. Answers to the
 * listener leave through the worker, never from inside the call that caused them. A non-empty
 * playingPlacementId is what marks an ad as playing.
 */
#include "ads/local/local_ad_sdk.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;

// How long the stand-in takes to answer, so that the game meets the waits of a real network.
constexpr engine::Duration InitializationTime = 300ms;
constexpr engine::Duration LoadTime = 1s;

const AdCallbackInfo LocalSource = AdSource{.networkName = "Local", .adSourceId = "local-test-ad"};

}  // namespace

void LocalAdSdk::SetScreen(LocalAdScreen* adScreen) {
    if (adScreen == screen) {
        return;
    }
    screen = nullptr;  // the old screen may be on its way out, so it hears nothing more
    if (!playingPlacementId.empty()) {
        // With screen already null, EndPlayback skips Close but still reports the early close. The
        // new screen is set only afterwards, so it is not asked to close an ad it never showed.
        EndPlayback(false);
    }
    screen = adScreen;
}

void LocalAdSdk::Initialize(const std::string& /*appId*/, const std::string& /*appKey*/,
                            std::shared_ptr<AdInitListener> initListener) {
    if (initListener) {
        worker.After(InitializationTime, [initListener] { initListener->initSuccess(); });
    }
}

void LocalAdSdk::SetRewardedListener(std::shared_ptr<RewardedVideoListener> rewardedListener) {
    listener = std::move(rewardedListener);
}

void LocalAdSdk::LoadRewardedAd(const std::string& placementId) {
    if (listener) {
        // The listener is captured now, so the answer goes to the one that was set when the load
        // was requested.
        worker.After(LoadTime, [this, target = listener, placementId] {
            // Runs on the worker, hence the atomic. Set before the report, so a listener that asks
            // HasRewardedAd at once gets yes.
            loaded = true;
            target->onRewardedVideoAdLoaded(placementId);
        });
    }
}

void LocalAdSdk::ShowRewardedAd(const std::string& placementId) {
    if (!screen || !loaded || !playingPlacementId.empty()) {
        const std::string message = !screen ? "There is no screen to show the ad on." : "No ad is loaded.";
        Notify([placementId, message](RewardedVideoListener& target) {
            target.onRewardedVideoAdPlayFail(placementId, "local", message);
        });
        return;
    }
    // One load serves one show; the next show needs another load.
    loaded = false;
    playingPlacementId = placementId;
    Notify(
        [placementId](RewardedVideoListener& target) { target.onRewardedVideoAdPlayStart(placementId, LocalSource); });
    screen->Show(tasks.Guard([this] { EndPlayback(false); }));
    // CountDown subtracts before it displays: starting from 6 it shows 5, 4, 3, 2, 1, and ends the
    // ad at 0, five seconds after the first number.
    secondsLeft = AdLengthSeconds + 1;
    countdown = tasks.Start([this] { return CountDown(); });
}

engine::Wait LocalAdSdk::CountDown() {
    if (--secondsLeft == 0) {
        EndPlayback(true);
        return engine::Wait::Done();
    }
    if (screen) {
        screen->SetSecondsLeft(secondsLeft);
    }
    return engine::Wait::For(1s);
}

void LocalAdSdk::EndPlayback(bool watchedToEnd) {
    if (playingPlacementId.empty()) {
        return;  // a tap on the close button of an ad that is already over
    }
    // Cleared before anything else is called, so a second call while closing returns at the check
    // above and the ad is reported closed once.
    const std::string placementId = std::exchange(playingPlacementId, "");
    countdown.Cancel();
    if (screen) {
        screen->Close();
    }
    // A single job for all the events keeps their order: end, reward, closed.
    Notify([placementId, watchedToEnd](RewardedVideoListener& target) {
        if (watchedToEnd) {
            target.onRewardedVideoAdPlayEnd(placementId, LocalSource);
            target.onReward(placementId, LocalSource);
        }
        target.onRewardedVideoAdPlayClosed(placementId, watchedToEnd, LocalSource);
    });
}

void LocalAdSdk::Notify(std::function<void(RewardedVideoListener& listener)> report) {
    if (listener) {
        worker.Post([target = listener, report = std::move(report)] { report(*target); });
    }
}

}  // namespace zuvazoved::ads
