// Every screen in each of its named states: the redraw that a tap asks for, to the rebuilt and laid-out page, and
// on to the finished frame painted by the software renderer at the phone's size. Saving is timed apart.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "base/disk_file_store.h"
#include "core/save/meta_save.h"
#include "core/save/run_save.h"
#include "core/save/save_files.h"
#include "engine/sdl/software_canvas.h"
#include "support/app/screen_states.h"

namespace zuvazoved::test {
namespace {

constexpr int PhoneWidth = 540;
constexpr int PhoneHeight = 1170;

void Redraw(GameOnStage& world) {
    world.GetGame().host.Render();
    world.stage.Layout();
}

void TapToLaidOutPage(benchmark::State& state, const ScreenState& screen) {
    GameOnStage world;
    PrepareScreenState(world, screen);
    for (auto _ : state) {
        Redraw(world);
    }
}

void TapToFinishedFrame(benchmark::State& state, const ScreenState& screen) {
    GameOnStage world;
    PrepareScreenState(world, screen);
    engine::SoftwareCanvas canvas(PhoneWidth, PhoneHeight, world.stage.Assets().GetTypesetter());
    world.stage.Refresh();
    canvas.Paint(world.stage.Draws());
    for (auto _ : state) {
        // Refreshing lays the page out before it lists the draws.
        world.GetGame().host.Render();
        world.stage.Refresh();
        canvas.Paint(world.stage.Draws());
    }
    state.counters["draws"] = static_cast<double>(world.stage.Draws().size());
}

/// The save that follows a tap in a crowded run, serialised, and then written to a real folder.
GameOnStage& CrowdedRun(GameOnStage& world) {
    for (const ScreenState& screen : ScreenStates()) {
        if (screen.name == "floor_event_crowded") {
            PrepareScreenState(world, screen);
            return world;
        }
    }
    PrepareScreenState(world, ScreenStates().front());
    return world;
}

void SerialiseRunAndMetaSaves(benchmark::State& state) {
    GameOnStage world;
    Game& game = CrowdedRun(world).GetGame();
    for (auto _ : state) {
        SaveRunStateToDisk(game, false);
        SaveMetaProgress(game);
    }
}
BENCHMARK(SerialiseRunAndMetaSaves)->Unit(benchmark::kMicrosecond);

void WriteRunAndMetaSavesToDisk(benchmark::State& state) {
    GameOnStage world;
    Game& game = CrowdedRun(world).GetGame();
    SaveRunStateToDisk(game, false);
    SaveMetaProgress(game);
    const std::string runName = GetRunSaveFileName(game, false);
    const std::string metaName = GetMetaProgressFileName(game);
    const std::string run = world.files.Read(runName).value_or("");
    const std::string meta = world.files.Read(metaName).value_or("");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zuvazoved-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    DiskFileStore disk(folder);
    for (auto _ : state) {
        disk.Write(runName, run);
        disk.Write(metaName, meta);
    }
    state.counters["bytes"] = static_cast<double>(run.size() + meta.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteRunAndMetaSavesToDisk)->Unit(benchmark::kMicrosecond);

const bool registered = [] {
    for (const ScreenState& screen : ScreenStates()) {
        benchmark::RegisterBenchmark(("TapToLaidOutPage/" + std::string(screen.name)).c_str(), TapToLaidOutPage, screen)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("TapToFinishedFrame/" + std::string(screen.name)).c_str(), TapToFinishedFrame,
                                     screen)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace zuvazoved::test
