#pragma once

#include <memory>

#include "ads/ad_manager.h"
#include "ads/ad_sdk.h"
#include "base/file_store.h"

namespace zuvazoved::ads {

/// Puts manager, provider and bridge on top of `sdk` and starts preloading. Call it once, before the first scene.
/// `settingsFiles` is read inside the call; the other arguments must outlive the manager.
std::unique_ptr<AdManager> PreloadRewardedAdsOnAppStart(AdSdk& sdk, const FileStore& settingsFiles,
                                                        Preferences& preferences, engine::TaskScheduler& scheduler);

}  // namespace zuvazoved::ads
