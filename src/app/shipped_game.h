#pragma once

#include <memory>

#include "ads/ad_manager.h"
#include "ads/local/local_ad_overlay.h"
#include "ads/local/local_ad_sdk.h"
#include "app/game_scene.h"
#include "app/host.h"
#include "base/disk_file_store.h"
#include "platform/local/local_tap_sdk.h"

namespace zuvazoved::app {

/// The game as it ships: the platform and the ad network that last the whole process, with the ad manager made
/// before the first scene, and the gated scene on top of them.
class ShippedGame final : public engine::Application {
public:
    /// Reads the platform and ad settings from the assets' settings folder. `services` outlive the game.
    explicit ShippedGame(HostServices& services);
    ~ShippedGame() override;

    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    void LoadScene() override { scene->LoadScene(); }
    void UnloadScene() override { scene->UnloadScene(); }
    void KeyPressed(char key) override { scene->KeyPressed(key); }

private:
    DiskFileStore settingsFiles;
    platform::TapSdkSettings tapSettings;
    platform::LocalTapSdk tapSdk;
    ads::LocalAdOverlay adOverlay;
    ads::LocalAdSdk adSdk;
    std::unique_ptr<ads::AdManager> adManager;
    std::unique_ptr<GameScene> scene;
};

}  // namespace zuvazoved::app
