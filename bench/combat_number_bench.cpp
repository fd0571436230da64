/*
 * Times multiplying a six-digit CombatNumber by a float factor, with DoNotOptimize keeping the
 * otherwise unused product from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "base/combat_number.h"

namespace zuvazoved {
namespace {

void ScaleSmallNumber(benchmark::State& state) {
    const CombatNumber value = 123'456;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(value * 1.15f);
    }
}
BENCHMARK(ScaleSmallNumber);

}  // namespace
}  // namespace zuvazoved
