#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game_scene.h"
#include "base/disk_file_store.h"
#include "base/log.h"
#include "engine/frame_loop.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/window.h"
#include "engine/tasks/task_scheduler.h"

namespace {

using namespace zuvazoved;

std::filesystem::path DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "zuvazoved";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "zuvazoved";
    }
    return "zuvazoved-data";
}

struct Options {
    std::filesystem::path dataFolder = DefaultDataFolder();
    std::optional<std::uint64_t> seed;
    bool debugKeys = false;
};

int Run(const Options& options) {
    SystemClock clock;
    SeededRandom random(options.seed.value_or(std::random_device{}()));
    DiskFileStore files(options.dataFolder);
    Preferences preferences(files);
    engine::AssetLibrary assets(engine::FindAssetFolder());
    engine::Stage stage(assets);
    engine::TaskScheduler scheduler(clock);
    engine::MixerAudio audio(assets.Folder() / "audio");

    app::GameScene scene(app::GameServices{
        .random = random,
        .clock = clock,
        .files = files,
        .preferences = preferences,
        .assets = assets,
        .stage = stage,
        .audio = audio,
    });
    engine::FrameLoop loop(stage, scheduler, audio, scene);
    engine::RunInWindow("ZuvazoVed", loop, {.passKeys = options.debugKeys});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("ZuvazoVed: climb the tower, awaken talents and reincarnate stronger.");
    Options options;
    cli.add_option("--data-dir", options.dataFolder, "Folder of the save files and preferences")->capture_default_str();
    cli.add_option("--seed", options.seed, "Seed of the game's random draws, for a repeatable game");
    cli.add_flag("--debug-keys", options.debugKeys, "Let the keys 0-5 and Tab jump between pages");
    CLI11_PARSE(cli, argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& error) {
        LogError("[ZuvazoVed] {}", error.what());
        return 1;
    }
}
