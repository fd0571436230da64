/*
 * Declares an ad provider that answers the game's rewarded-video calls through a set of bridge
 * operations. Initialize takes the settings and must come before IsInitialized can turn true, and
 * Load and Show work by placement, while the private helpers work by placement id. The settings,
 * subscription and initialization each have their own flag, and all start false.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ads/ad_bridge_registry.h"
#include "ads/ad_provider.h"

namespace zuvazoved::ads {

/// Serves rewarded video through the bridge that the settings name.
/// A bridge that is missing, incomplete or throwing gives failed results, never an exception.
class TakuAdProvider final : public IAdProvider, public IAdLoadFailureNotifier {
public:
    // Takes the registry by value and moves it in, so the provider keeps its own and needs nothing
    // from the caller afterwards.
    explicit TakuAdProvider(AdBridgeRegistry knownBridges) : registry(std::move(knownBridges)) {}

    std::string_view Name() const override { return "Taku"; }
    bool IsInitialized() const override { return initialized; }
    void Initialize(const AdSettings& settings, AdInitCallback completed) override;
    bool IsReady(AdPlacement placement) override;
    void Load(AdPlacement placement) override;
    void Show(AdPlacement placement, const std::string& scene, AdShowCallback completed) override;
    void HideBanner() override;

private:
    void InitializeBridge(bool verboseLog, const AdInitCallback& completed);
    void LoadIfConfigured(const std::string& placementId);
    void PreloadConfiguredPlacements();
    void SubscribeToBridgeEvents();
    void OnBridgeRewardedLoadFailed(const std::string& placementId, const std::string& code,
                                    const std::string& message);

    AdBridgeRegistry registry;
    AdBridgeOperations bridge;
    bool hasSettings = false;
    bool subscribed = false;
    bool initialized = false;
};

}  // namespace zuvazoved::ads
