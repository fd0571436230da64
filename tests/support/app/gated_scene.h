#pragma once

#include <optional>
#include <string>

#include "app/game_scene.h"
#include "base/preferences.h"
#include "engine/frame_loop.h"
#include "platform/local/local_tap_sdk.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"
#include "support/engine/driven_frames.h"
#include "support/engine/recording_audio.h"
#include "support/engine/stage_driver.h"
#include "support/ui/page_harness.h"

namespace zuvazoved::test {

inline platform::TapSdkSettings ConfiguredTapSettings() {
    platform::TapSdkSettings settings;
    settings.clientId = "local-client";
    settings.clientToken = "local-token";
    return settings;
}

/// The game as it ships, behind its gate, on a local platform that answers only when the frames let it, and with
/// its saves in memory. The platform outlives the scenes, as a process does.
struct GatedScene : DrivenFrames {
    CapturedLog log;
    SeededRandom random{7};
    MemoryFileStore files;
    Preferences preferences{files};
    RecordingAudio audio;
    engine::Stage stage{GameAssetLibrary()};
    StageDriver driver{stage};
    std::optional<platform::LocalTapSdk> sdk;
    std::optional<app::GameScene> scene;
    std::optional<engine::FrameLoop> loop;

    /// Loads the scene in the first frame and runs frames until nothing is due.
    void Boot(platform::LocalPlatformSettings local = {},
              std::optional<platform::TapSdkSettings> settings = ConfiguredTapSettings(),
              ads::AdManager* adManager = nullptr) {
        sdk.emplace(std::move(local), settings.value_or(platform::TapSdkSettings{}), files, clock,
                    engine::Pace::Lockstep);
        scene.emplace(
            app::GameServices{
                .random = random,
                .clock = clock,
                .files = files,
                .preferences = preferences,
                .assets = GameAssetLibrary(),
                .stage = stage,
                .audio = audio,
                .scheduler = &scheduler,
                .adManager = adManager,
            },
            app::GateServices{.tapSdk = *sdk, .tapSettings = std::move(settings)});
        loop.emplace(stage, scheduler, audio, *scene);
        deliverDue = [this] { sdk->DeliverDue(); };
        RunFrames();
    }

    /// Like the window: frames until nothing is due, a reload included.
    void RunFrames() {
        for (int frame = 0; frame < 200; ++frame) {
            sdk->DeliverDue();
            loop->RunFrame();
            sdk->DeliverDue();
            if (scheduler.TimeUntilDue() != engine::Duration::zero() && !stage.IsSceneReloadRequested()) {
                return;
            }
        }
    }

    /// Moves the clock on in steps, with frames in between.
    void Wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            clock.Advance(0.5);
            RunFrames();
        }
    }

    app::DirUdovoBootstrap& Game() { return *scene->Bootstrap(); }
    app::TapAndroidBootstrap& Gate() { return *scene->Gate(); }
};

}  // namespace zuvazoved::test
