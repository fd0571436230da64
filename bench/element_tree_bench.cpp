#include <benchmark/benchmark.h>

#include "engine/stage.h"
#include "support/engine/test_assets.h"

namespace zuvazoved {
namespace {

int CountElements(const engine::Element& element) {
    int count = 1;
    for (const auto& child : element.Children()) {
        count += CountElements(*child);
    }
    return count;
}

/// A page as a redraw makes it: copied from its template, laid out, listed for painting and thrown away.
void CopyLayOutAndList(benchmark::State& state, const char* templateName) {
    engine::AssetLibrary& library = test::SharedTestLibrary();
    engine::Stage stage(library);
    const engine::Element& page = *library.FindTemplate(templateName);
    const int elements = CountElements(page);
    stage.Canvas().AddCopy(page);
    stage.Refresh();
    stage.ClearScene();
    for ([[maybe_unused]] auto iteration : state) {
        stage.Canvas().AddCopy(page);
        benchmark::DoNotOptimize(stage.Refresh());
        stage.ClearScene();
    }
    state.counters["elements"] = elements;
    state.counters["per element"] =
        benchmark::Counter(elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
/// Most cards lie out of sight below the scroll view's edge.
BENCHMARK_CAPTURE(CopyLayOutAndList, ScrolledList, "card_list")->Unit(benchmark::kMicrosecond);
/// Every card is on screen.
BENCHMARK_CAPTURE(CopyLayOutAndList, FullGrid, "card_grid")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuvazoved
