/*
 * Builds the ad stack from the SDK up and requests the first rewarded ad. The bridge is registered
 * before the registry moves into the provider, because the provider looks it up there by name.
 */
#include "ads/start_up.h"

#include "ads/taku_ad_bridge.h"
#include "ads/taku_ad_provider.h"

namespace zuvazoved::ads {

std::unique_ptr<AdManager> PreloadRewardedAdsOnAppStart(AdSdk& sdk, const FileStore& settingsFiles,
                                                        Preferences& preferences, engine::TaskScheduler& scheduler) {
    AdBridgeRegistry bridges;
    RegisterTakuAdBridge(bridges, sdk, scheduler);
    auto manager = std::make_unique<AdManager>(std::make_unique<TakuAdProvider>(std::move(bridges)),
                                               LoadAdSettings(settingsFiles), preferences, scheduler);
    manager->Load(AdPlacement::RewardedVideo);
    return manager;
}

}  // namespace zuvazoved::ads
