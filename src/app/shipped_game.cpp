/*
 * Assembles the game from the host's services: the settings files are read first, the platform and
 * ad objects come next, and the scene comes last because it is handed all of them. Teardown runs
 * the other way, users before what they use.
 */
#include "app/shipped_game.h"

#include "ads/start_up.h"
#include "base/text.h"
#include "platform/local/local_platform_settings.h"

namespace zuvazoved::app {

namespace {

platform::LocalPlatformSettings LocalPlatformFor(const FileStore& settingsFiles, const HostOptions& options) {
    platform::LocalPlatformSettings local = platform::LoadLocalPlatformSettings(settingsFiles);
    // An account named in the host options wins over the settings file and is trimmed; a blank one
    // leaves the file's account in place.
    if (!IsBlank(options.account)) {
        local.account = platform::LocalAccount(std::string(Trim(options.account)));
    }
    return local;
}

}  // namespace

ShippedGame::ShippedGame(HostServices& services)
    : settingsFiles(services.stage.Assets().Folder() / "settings"),
      tapSettings(platform::LoadTapSdkSettings(settingsFiles)),
      tapSdk(LocalPlatformFor(settingsFiles, services.options), tapSettings, services.files, services.clock,
             engine::Pace::Free),
      adOverlay(services.stage),
      adSdk(services.scheduler, engine::Pace::Free) {
    adSdk.SetScreen(&adOverlay);
    adManager = ads::PreloadRewardedAdsOnAppStart(adSdk, settingsFiles, services.preferences, services.scheduler);
    // The scene gets a raw pointer to the ad manager, which therefore has to exist by now and to
    // outlive the scene.
    scene = std::make_unique<GameScene>(
        GameServices{
            .random = services.random,
            .clock = services.clock,
            .files = services.files,
            .preferences = services.preferences,
            .assets = services.stage.Assets(),
            .stage = services.stage,
            .audio = services.audio,
            .scheduler = &services.scheduler,
            .adManager = adManager.get(),
        },
        GateServices{.tapSdk = tapSdk, .tapSettings = tapSettings});
}

ShippedGame::~ShippedGame() {
    scene.reset();
    adManager.reset();
    // The ad network must not call the screen once it is gone.
    adSdk.SetScreen(nullptr);
}

}  // namespace zuvazoved::app
