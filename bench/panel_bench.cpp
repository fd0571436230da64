// From a tap on a footer button to the floor-event page rebuilt with its open panel and laid out, for each panel
// in its crowded state.
#include <benchmark/benchmark.h>

#include "support/app/game_on_stage.h"
#include "support/app/panel_screen_states.h"

namespace zuvazoved::test {
namespace {

/// Taps the open panel's own footer button, at `position` in the bar: the panel stays open and all is redrawn.
void TapToTheLaidOutPanel(benchmark::State& state, void (*prepare)(GameOnStage&), int position) {
    GameOnStage world;
    world.Start();
    prepare(world);
    world.GetGame().host.Render();
    world.stage.Layout();
    const FooterFeaturePanel panel = world.GetGame().shell.activeFooterPanel;
    const engine::Vec2 button =
        world.driver.Find("FooterGrid")->Children()[static_cast<std::size_t>(position)]->Bounds().Center();
    for (auto _ : state) {
        world.driver.TapAt(button);
        world.stage.Layout();
    }
    if (world.GetGame().shell.activeFooterPanel != panel || !world.driver.IsShown("FeatureCard")) {
        state.SkipWithError("the panel did not stay open");
    }
}

#define PANEL_BENCHMARK(name, prepare, position)                     \
    BENCHMARK_CAPTURE(TapToTheLaidOutPanel, name, prepare, position) \
        ->Unit(benchmark::kMicrosecond)                              \
        ->Repetitions(5)                                             \
        ->ReportAggregatesOnly()

PANEL_BENCHMARK(Bag, PrepareCrowdedBagPanel, 0);
PANEL_BENCHMARK(Equipment, PrepareCrowdedEquipmentPanel, 1);
PANEL_BENCHMARK(EquipmentDrop, PrepareCrowdedEquipmentComparison, 1);
PANEL_BENCHMARK(NinetyTalents, PrepareCrowdedTalentPanel, 3);
PANEL_BENCHMARK(Ability, PrepareCrowdedAbilityPanel, 4);
PANEL_BENCHMARK(Stats, PrepareCrowdedStatsPanel, 5);
PANEL_BENCHMARK(SevenMercenaries, PrepareCrowdedMercenaryPanel, 6);

}  // namespace
}  // namespace zuvazoved::test
