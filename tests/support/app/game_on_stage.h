#pragma once

#include <memory>
#include <vector>

#include "app/dir_udovo_bootstrap.h"
#include "base/preferences.h"
#include "engine/tasks/task_scheduler.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"
#include "support/engine/recording_audio.h"
#include "support/engine/stage_driver.h"
#include "support/ui/page_harness.h"

namespace zuvazoved::test {

/// The whole game object on a stage, with its saves in memory, driven by taps.
struct GameOnStage {
    CapturedLog log;
    SeededRandom random{7};
    ManualClock clock;
    MemoryFileStore files;
    std::unique_ptr<Preferences> preferences = std::make_unique<Preferences>(files);
    RecordingAudio audio;
    engine::Stage stage{GameAssetLibrary()};
    StageDriver driver{stage};
    engine::TaskScheduler scheduler{clock};
    /// Rewarded ads are refused without one. It must outlive the game object.
    ads::AdManager* adManager = nullptr;
    std::unique_ptr<app::DirUdovoBootstrap> bootstrap;
    /// What a screen state puts on the stage besides the game, kept until the world goes, and gone before it.
    std::vector<std::shared_ptr<void>> keepAlive;

    /// Makes the game object anew, as a scene reload does, and activates it.
    app::DirUdovoBootstrap& Start() {
        bootstrap.reset();
        preferences = std::make_unique<Preferences>(files);
        bootstrap = std::make_unique<app::DirUdovoBootstrap>(app::GameServices{
            .random = random,
            .clock = clock,
            .files = files,
            .preferences = *preferences,
            .assets = GameAssetLibrary(),
            .stage = stage,
            .audio = audio,
            .scheduler = &scheduler,
            .adManager = adManager,
        });
        bootstrap->Activate(stage.Canvas());
        return *bootstrap;
    }

    Game& GetGame() { return bootstrap->GetGame(); }
};

}  // namespace zuvazoved::test
