#include <memory>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/sdl/software_canvas.h"
#include "support/app/game_on_stage.h"
#include "support/platform/listed_leaderboard.h"

namespace zuvazoved {
namespace {

/// One frame of scrolling a full leaderboard: the list moves, the stage is laid out and listed again, and the
/// window's software renderer paints it at a laptop's size.
void ScrollFullLeaderboard(benchmark::State& state) {
    test::GameOnStage world;
    world.Start();
    auto service = std::make_shared<test::ListedLeaderboard>();
    for (int rank = 1; rank <= 100; ++rank) {
        service->normal.Entries.push_back(
            {.Rank = rank, .PlayerName = fmt::format("攀登者{:03}", rank), .Score = 500 - rank});
    }
    world.bootstrap->ConfigureTapAccountIdentity("local-player", "本地玩家", service);
    world.bootstrap->OpenLeaderboardPanel();
    engine::ScrollView& scroll = *world.driver.Find("LeaderboardScroll")->scroll;
    engine::SoftwareCanvas canvas(450, 975, world.stage.Assets().GetTypesetter());
    world.stage.Refresh();
    canvas.Paint(world.stage.Draws());
    float position = 1;
    for ([[maybe_unused]] auto iteration : state) {
        position = position <= 0 ? 1 : position - 0.01f;
        scroll.position = position;
        benchmark::DoNotOptimize(world.stage.Refresh());
        canvas.Paint(world.stage.Draws());
    }
    state.counters["draws"] = static_cast<double>(world.stage.Draws().size());
}
BENCHMARK(ScrollFullLeaderboard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuvazoved
