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
void CopyLayOutAndListAPage(benchmark::State& state) {
    engine::AssetLibrary& library = test::SharedTestLibrary();
    engine::Stage stage(library);
    const engine::Element& page = *library.FindTemplate("card_list");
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
BENCHMARK(CopyLayOutAndListAPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuvazoved
