/*
 * Drives one ad provider from initialisation to the end of a show, and tries again after failures.
 * A single preload loop tries to keep a rewarded video ready, while a request whose ad is not
 * ready gets its own loop that loads and checks until a deadline. The request slot ties the steps
 * of a show together: Show fills it, and EndRequest empties it before that request's callback
 * runs, so the callback may ask for another ad. Two back-offs, for initialisation and for rewarded
 * loads, are shared by the loops and the direct calls.
 */
#include "ads/ad_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

#include "ads/ad_manager_log.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;
using engine::Duration;
using engine::Wait;

constexpr Duration RewardedVideoReadinessWaitSeconds = 20s;
// Serves twice: as the preload loop's pause when no load back-off is running, and as the gap
// between a waiting request's load attempts.
constexpr Duration RewardedPreloadRetrySeconds = 8s;
constexpr Duration RewardedReadyCheckPollSeconds = 500ms;
constexpr Duration RewardedReadyPollSeconds = 30s;
constexpr Duration RewardedLoadRetryInitialSeconds = 30s;
constexpr Duration RewardedLoadRetryMaxSeconds = 120s;
constexpr Duration RewardedInitRetryInitialSeconds = 2s;
constexpr Duration RewardedInitRetryMaxSeconds = 30s;
constexpr Duration ShortestRetryWait = 250ms;
constexpr float RewardedShowTimeoutFloorSeconds = 180;
constexpr float OtherShowTimeoutFloorSeconds = 5;

/// Seconds with at most one decimal and no trailing zero: "2", "0.3", "180".
std::string FormatSeconds(Duration time) {
    // 250 ms is 2.5 tenths, which rounds to 3 and prints as 0.3; 2 s is 20 tenths, a multiple of
    // ten, and prints as 2.
    const double tenths = std::round(engine::ToSeconds(time) * 10);
    return std::fmod(tenths, 10) == 0 ? fmt::format("{:.0f}", tenths / 10) : fmt::format("{:.1f}", tenths / 10);
}

std::string_view NameOrDefault(const IAdProvider& provider) {
    return provider.Name().empty() ? "ad provider" : provider.Name();
}

}  // namespace

AdManager::AdManager(std::unique_ptr<IAdProvider> adProvider, std::optional<AdSettings> authoredSettings,
                     Preferences& preferences, engine::TaskScheduler& scheduler)
    : authored(std::move(authoredSettings)),
      provider(std::move(adProvider)),
      allowance(settings, preferences, scheduler.GetClock()),
      initializationRetry(RewardedInitRetryInitialSeconds, RewardedInitRetryMaxSeconds),
      rewardedLoadRetry(RewardedLoadRetryInitialSeconds, RewardedLoadRetryMaxSeconds),
      tasks(scheduler) {
    // With a provider that lacks this interface no load failure is recorded, so the load back-off
    // never starts and the preload loop keeps to its 8 s pace.
    if (auto* notifier = dynamic_cast<IAdLoadFailureNotifier*>(provider.get())) {
        notifier->LoadFailed = tasks.Guard([this](AdPlacement placement) { OnProviderLoadFailed(placement); });
    }
    // Comes after the handler is set, because an answer given at once already starts a load, whose
    // failure must be heard.
    Initialize();
}

// Load, Show and both loops call this freely. It does nothing while an attempt is open, after
// success or during the back-off, and an override passed at such a moment is dropped.
void AdManager::Initialize(const std::optional<AdSettings>& overrideSettings) {
    if (initializing || provider->IsInitialized() || initializationRetry.IsWaiting(tasks.Now())) {
        return;
    }
    // Looked up on every attempt, so that an override holds only until the next attempt without one.
    settings = overrideSettings.value_or(authored.value_or(AdSettings{}));
    if (!overrideSettings && !authored) {
        Log(settings, "No Resources/AdSettings asset found. Using runtime defaults.");
    }
    // No attempt is opened and no failure recorded, so the next call looks the settings up afresh.
    if (!settings.enableAds) {
        Log(settings, "Ads disabled by settings.");
        return;
    }
    // Set before the call, since the provider may answer from inside it and OnProviderInitialized
    // ignores an answer when no attempt is open.
    initializing = true;
    try {
        provider->Initialize(settings, tasks.Guard([this](bool success, const std::string& message) {
            OnProviderInitialized(success, message);
        }));
    } catch (const std::exception& error) {
        initializing = false;
        Log(settings, "Failed to initialize {}: {}", NameOrDefault(*provider), error.what());
        ScheduleInitializationRetry();
    }
}

void AdManager::OnProviderInitialized(bool success, const std::string& message) {
    if (!initializing) {
        return;  // a second answer to the same attempt
    }
    initializing = false;
    if (!success) {
        Log(settings, "Failed to initialize {}: {}", NameOrDefault(*provider), message);
        ScheduleInitializationRetry();
        return;
    }
    Log(settings, "Initialized {}.", NameOrDefault(*provider));
    initializationRetry.Reset();
    EnsureRewardedPreloadLoop();
    TryLoadPlacement(AdPlacement::RewardedVideo);
}

// Starts no timer. The retry is made by the first call to Initialize after the wait, whether from
// Load, Show or one of the loops.
void AdManager::ScheduleInitializationRetry() {
    const Duration wait = initializationRetry.RecordFailure(tasks.Now());
    Log(settings, "Will retry {} initialization in {}s.", NameOrDefault(*provider), FormatSeconds(wait));
}

bool AdManager::IsProviderInitialized() const {
    return provider->IsInitialized();
}

Duration AdManager::GetInitializationRetryWait() const {
    // Once the attempt time has come the difference is zero or less; the floor then makes the
    // preload loop look again every 250 ms instead of spinning.
    return std::max(ShortestRetryWait, initializationRetry.NextAttemptTime() - tasks.Now());
}

void AdManager::Load(AdPlacement placement) {
    if (placement == AdPlacement::RewardedVideo) {
        EnsureRewardedPreloadLoop();
    }
    if (!IsProviderInitialized()) {
        Initialize();
    }
    // Does nothing if initialisation is still pending. A rewarded load then follows from
    // OnProviderInitialized, but one for another placement has to be asked for again.
    TryLoadPlacement(placement);
}

bool AdManager::IsReady(AdPlacement placement) {
    return settings.enableAds && AskIsReady(placement, "IsReady failed: ");
}

bool AdManager::AskIsReady(AdPlacement placement, std::string_view what) {
    if (!IsProviderInitialized()) {
        return false;
    }
    try {
        return provider->IsReady(placement);
    } catch (const std::exception& error) {
        Log(settings, "{}{}", what, error.what());
        return false;
    }
}

void AdManager::EnsureRewardedPreloadLoop() {
    // The flag is never cleared, and the loop never returns Done, so one start is enough.
    if (!std::exchange(preloadLoopStarted, true)) {
        tasks.Start([this] { return RewardedPreloadLoop(); });
    }
}

Wait AdManager::RewardedPreloadLoop() {
    if (!settings.enableAds) {
        // The loop lives on while ads are disabled, since a later Initialize may bring settings
        // that enable them.
        return Wait::For(RewardedReadyPollSeconds);
    }
    if (!IsProviderInitialized()) {
        Initialize();
        return Wait::For(GetInitializationRetryWait());
    }
    try {
        if (provider->IsReady(AdPlacement::RewardedVideo)) {
            rewardedLoadRetry.Reset();
            return Wait::For(RewardedReadyPollSeconds);
        }
    } catch (const std::exception& error) {
        Log(settings, "Rewarded preload readiness check failed: {}", error.what());
    }
    TryLoadPlacement(AdPlacement::RewardedVideo);
    // Worked out after the load, so that a failure reported during the call already lengthens the
    // wait.
    return Wait::For(GetRewardedLoadRetryWait());
}

void AdManager::TryLoadPlacement(AdPlacement placement) {
    if (!IsProviderInitialized()) {
        return;
    }
    try {
        if (placement != AdPlacement::RewardedVideo) {
            provider->Load(placement);
        } else if (provider->IsReady(placement)) {
            rewardedLoadRetry.Reset();
        } else if (!rewardedLoadRetry.IsWaiting(tasks.Now())) {
            provider->Load(placement);
        }
    } catch (const std::exception& error) {
        // A throw is only logged; the back-off grows through OnProviderLoadFailed alone.
        Log(settings, "Load failed: {}", error.what());
    }
}

void AdManager::OnProviderLoadFailed(AdPlacement placement) {
    if (placement != AdPlacement::RewardedVideo) {
        return;
    }
    const Duration wait = rewardedLoadRetry.RecordFailure(tasks.Now());
    Log(settings, "Rewarded load failed; next automatic retry in {}s.", FormatSeconds(wait));
}

Duration AdManager::GetRewardedLoadRetryWait() const {
    const Duration now = tasks.Now();
    // With the next attempt due at 130 s and the clock at 110 s this gives 20 s; with no back-off
    // running it gives 8 s.
    return rewardedLoadRetry.IsWaiting(now) ? std::max(ShortestRetryWait, rewardedLoadRetry.NextAttemptTime() - now)
                                            : RewardedPreloadRetrySeconds;
}

void AdManager::Show(AdPlacement placement, std::string scene, AdShowCallback completed) {
    // Holds the callback by reference, so it must not be used once the callback has been moved
    // into the request.
    const auto refuse = [&completed](const AdShowResult& refusal) {
        if (completed) {
            completed(refusal);
        }
    };
    if (request) {
        refuse(AdShowResult::Failed("Another ad is already showing."));
        return;
    }
    if (placement == AdPlacement::RewardedVideo) {
        EnsureRewardedPreloadLoop();
    }
    if (!IsProviderInitialized()) {
        Initialize();
    }
    // Asked after Initialize, which may have replaced the settings that decide this.
    if (const auto refusal = FindRefusal(placement)) {
        refuse(*refusal);
        return;
    }
    request = Request{.placement = placement, .scene = std::move(scene), .completed = std::move(completed)};
    if (IsReady(placement)) {
        ShowWithTimeout();
    } else {
        LoadThenShowWhenReady();
    }
}

void AdManager::ShowRewarded(std::string scene, std::function<void(bool rewardGranted)> completed) {
    Show(AdPlacement::RewardedVideo, std::move(scene), [completed = std::move(completed)](const AdShowResult& result) {
        if (completed) {
            completed(result.RewardGranted());
        }
    });
}

std::optional<AdShowResult> AdManager::FindRefusal(AdPlacement placement) {
    if (!settings.enableAds) {
        return AdShowResult::Unavailable("Ads disabled.");
    }
    if (placement != AdPlacement::RewardedVideo) {
        return std::nullopt;
    }
    return allowance.TryGetPlaybackLimitFailure();
}

void AdManager::LoadThenShowWhenReady() {
    const Duration now = tasks.Now();
    // Other placements get no waiting time: a pass at any later moment gives up.
    request->readinessDeadline =
        now + (request->placement == AdPlacement::RewardedVideo ? RewardedVideoReadinessWaitSeconds : Duration::zero());
    request->nextReadyCheckTime = request->nextLoadAttemptTime = Duration::zero();
    tasks.Start([this] { return CheckReadiness(); });
}

// One pass of a waiting request. If it starts at 0 s and no failure is reported, a rewarded
// request loads at 0, 8 and 16 s, checks every half second, and gives up after 20 s.
Wait AdManager::CheckReadiness() {
    const Duration now = tasks.Now();
    if (now > request->readinessDeadline) {
        const bool rewarded = request->placement == AdPlacement::RewardedVideo;
        const AdShowCallback completed = EndRequest();
        if (rewarded) {
            EnsureRewardedPreloadLoop();
        }
        if (completed) {
            completed(AdShowResult::Unavailable("Ad is not ready."));
        }
        return Wait::Done();
    }
    if (!IsProviderInitialized()) {
        Initialize();
    }
    // Asked again rather than in an else, because Initialize may have succeeded within the call.
    if (IsProviderInitialized()) {
        if (IsReadyCheckDue(now)) {
            request->nextReadyCheckTime = now + RewardedReadyCheckPollSeconds;
            if (AskIsReady(request->placement, "IsReady while waiting for ad failed: ")) {
                rewardedLoadRetry.Reset();
                ShowWithTimeout();
                // The show may already have ended the request, so nothing may read it from here
                // on.
                return Wait::Done();
            }
        }
        if (now >= request->nextLoadAttemptTime) {
            TryLoadPlacement(request->placement);
            request->nextLoadAttemptTime = now + RewardedPreloadRetrySeconds;
        }
    }
    return WaitForNextReadinessPass();
}

bool AdManager::IsReadyCheckDue(Duration now) const {
    // During the load back-off a rewarded request leaves the provider alone, apart from its load attempts.
    const bool backingOff = request->placement == AdPlacement::RewardedVideo && rewardedLoadRetry.IsWaiting(now);
    return !backingOff && now >= request->nextReadyCheckTime;
}

Wait AdManager::WaitForNextReadinessPass() {
    // A pass in every frame would find nothing new between these times, so the loop may sleep until the first of
    // them, or until the provider's initialisation or the load back-off moves on, which changes what a pass does.
    const Duration now = tasks.Now();
    // One tick past the deadline, because CheckReadiness gives up only when the time is strictly
    // later.
    Duration next = request->readinessDeadline + Duration(1);
    if (IsProviderInitialized()) {
        Duration readyCheck = request->nextReadyCheckTime;
        if (request->placement == AdPlacement::RewardedVideo && rewardedLoadRetry.IsWaiting(now)) {
            // No check is due before the back-off ends. With that end at 30 s, the next load at 8
            // s and the deadline at 20 s, the loop sleeps until 8 s.
            readyCheck = std::max(readyCheck, rewardedLoadRetry.NextAttemptTime());
        }
        next = std::min({next, readyCheck, request->nextLoadAttemptTime});
    } else if (initializationRetry.IsWaiting(now)) {
        next = std::min(next, initializationRetry.NextAttemptTime());
    }
    const auto state = [this] {
        return std::tuple(IsProviderInitialized(), initializing, rewardedLoadRetry.NextAttemptTime());
    };
    return Wait::Until([state, before = state()] { return state() != before; }, std::max(next - now, Duration(1)));
}

void AdManager::ShowWithTimeout() {
    presentingAd = false;
    // Shared with the provider's callback, which holds this record and not the manager. The first
    // result stays; later ones are ignored.
    const auto answer = std::make_shared<std::optional<AdShowResult>>();
    try {
        provider->Show(request->placement, request->scene, [answer](const AdShowResult& result) {
            if (!*answer) {
                *answer = result;
            }
        });
    } catch (const std::exception& error) {
        if (!*answer) {
            *answer = AdShowResult::Failed(error.what());
        }
    }
    // Answered within the call, so no time-out task is needed.
    if (*answer) {
        FinishShow(*answer);
        return;
    }
    presentingAd = true;
    const Duration timeout = ShowTimeout();
    // A result that comes after the time-out lands in this request's own record, which nobody reads any more.
    tasks.After(Wait::Until([answer] { return answer->has_value(); }, timeout), [this, answer, timeout] {
        // The wait ends on an answer or on the time-out, so an empty record means that time ran
        // out.
        if (!*answer) {
            Log(settings, "Show timed out: placement={} scene={} timeout={}s", NameOf(request->placement),
                request->scene, FormatSeconds(timeout));
        }
        FinishShow(*answer);
    });
}

void AdManager::FinishShow(const std::optional<AdShowResult>& answer) {
    presentingAd = false;
    const bool rewarded = request->placement == AdPlacement::RewardedVideo;
    const AdShowCallback completed = EndRequest();
    const AdShowResult result = answer.value_or(AdShowResult::Failed("Ad timed out."));
    if (rewarded) {
        // The next video is requested before the callback runs, so loading does not wait for what
        // the caller does.
        TryLoadPlacement(AdPlacement::RewardedVideo);
    }
    if (completed) {
        completed(result);
    }
}

Duration AdManager::ShowTimeout() const {
    const float floor = request->placement == AdPlacement::RewardedVideo ? RewardedShowTimeoutFloorSeconds
                                                                         : OtherShowTimeoutFloorSeconds;
    // Settings can lengthen the time-out but not take it below the floor: 60 s becomes 180 s for a
    // rewarded video and stays 60 s otherwise. NaN fails the comparison and also gives the floor.
    const float seconds = settings.showTimeoutSeconds >= floor ? settings.showTimeoutSeconds : floor;
    return engine::ToDuration(seconds);
}

AdShowCallback AdManager::EndRequest() {
    // Moved out first, since the reset destroys the request with everything still in it.
    AdShowCallback completed = std::move(request->completed);
    request.reset();
    return completed;
}

void AdManager::HideBanner() {
    try {
        provider->HideBanner();
    } catch (const std::exception& error) {
        Log(settings, "HideBanner failed: {}", error.what());
    }
}

}  // namespace zuvazoved::ads
