#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/ad_settings.h"
#include "ads/ad_show_result.h"

namespace zuvazoved::ads {

using AdInitCallback = std::function<void(bool success, const std::string& message)>;

/// An ad network, as the manager sees it. A callback runs at most once: inside its call, or later on the main thread.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual std::string_view Name() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const AdSettings& settings, AdInitCallback completed) = 0;
    virtual bool IsReady(AdPlacement placement) = 0;
    virtual void Load(AdPlacement placement) = 0;

    /// `scene` is the game's name for the moment that asks for the ad.
    virtual void Show(AdPlacement placement, const std::string& scene, AdShowCallback completed) = 0;

    virtual void HideBanner() = 0;
};

/// A provider that also reports its failed loads, on the main thread.
class IAdLoadFailureNotifier {
public:
    virtual ~IAdLoadFailureNotifier() = default;

    std::function<void(AdPlacement placement)> LoadFailed;
};

}  // namespace zuvazoved::ads
