#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace zuvazoved::ads {

/// Only `RewardedVideo` is served, preloaded and rationed.
enum class AdPlacement { RewardedVideo, Interstitial, Banner };

enum class AdResult {
    Completed,    ///< Watched to the reward.
    Skipped,      ///< Closed without a reward.
    Failed,       ///< An error while showing, another ad running, or the time-out.
    Unavailable,  ///< Refused before anything was shown.
};

std::string_view NameOf(AdPlacement placement);
std::string_view NameOf(AdResult result);

/// How a request for an ad ended.
struct AdShowResult {
    AdResult Result = AdResult::Unavailable;
    std::string Message;

    static AdShowResult Completed() { return {AdResult::Completed, ""}; }
    static AdShowResult Skipped() { return {AdResult::Skipped, ""}; }
    static AdShowResult Failed(std::string message) { return {AdResult::Failed, std::move(message)}; }
    static AdShowResult Unavailable(std::string message) { return {AdResult::Unavailable, std::move(message)}; }

    bool RewardGranted() const { return Result == AdResult::Completed; }

    bool operator==(const AdShowResult&) const = default;
};

using AdShowCallback = std::function<void(const AdShowResult& result)>;

}  // namespace zuvazoved::ads
