#pragma once

#include <optional>
#include <string_view>

#include "app/dir_udovo_bootstrap.h"
#include "engine/stage.h"
#include "platform/scene_platform.h"
#include "platform/tap_sdk_settings.h"
#include "ui/gate/tap_login_gate_view.h"

namespace zuvazoved::app {

/// The part of the scene that the game plays in: authored inactive, with the game object on it.
struct GameplayRoot {
    engine::ElementHandle element;
    DirUdovoBootstrap* bootstrap = nullptr;
};

/// The scene's entry point. Nothing of the game starts, and no save is read or written, before the platform has
/// signed an account in and let it play; a later verdict that stops play pauses the game under the gate screen, and
/// another account reloads the scene. Main thread only; it lives as long as the scene.
class TapAndroidBootstrap {
public:
    /// Everything given must outlive the gate. Missing parts are found out by `InitializeAndroidAsync`.
    TapAndroidBootstrap(engine::Stage& sceneStage, platform::TapSdk& tapSdk,
                        std::optional<platform::TapSdkSettings> platformSettings, ui::TapLoginGateView* loginGateView,
                        GameplayRoot gameplay, FileStore& dataFiles, engine::TaskScheduler& frameScheduler);

    TapAndroidBootstrap(const TapAndroidBootstrap&) = delete;
    TapAndroidBootstrap& operator=(const TapAndroidBootstrap&) = delete;

    /// Checks the scene and starts the platform and the sign-in. Once.
    void InitializeAndroidAsync();

    /// What the flow says; every state comes through here.
    void OnFlowStateChanged(platform::TapGateState state, platform::TapRetryAction retryAction,
                            std::string_view message);

    /// True while no key may reach the game: before play, under the gate screen and while reloading.
    bool BlocksGameplay() const;

    bool IsGameplayStarted() const { return gameplayStarted; }

private:
    bool ValidateSceneConfiguration();
    void OnAuthorized();
    bool ConfigureGameplayPlayerName();
    void PauseGameplayIfStarted();
    void ResumeGameplay();
    void ReloadActiveSceneForAccountSwitch();
    void ShowBlocked(std::string_view title, std::string_view message);
    void ShowRetry(std::string_view title, std::string_view message);

    engine::Stage& stage;
    platform::TapSdk& sdk;
    FileStore& files;
    engine::TaskScheduler& scheduler;

    const std::optional<platform::TapSdkSettings> settings;
    ui::TapLoginGateView* gateView;
    GameplayRoot gameplayBootstrapRoot;

    /// The bridge, the sign-in flow, the queue of verdicts and the leaderboard service, once started.
    std::optional<platform::ScenePlatform> platform;
    bool gameplayStarted = false;
    bool pausedByGate = false;
    float timeScaleBeforePause = 1;
    bool reloading = false;
};

}  // namespace zuvazoved::app
