/*
 * Times two read-only stat queries, the class base stats and the count of worn lifesteal affixes,
 * against a crowded late run. Each benchmark builds its own LateRun from the same seed before its
 * loop, so the set-up stays out of the measured time.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "rules/character/equipment_bonuses.h"
#include "rules/character/equipment_creation.h"
#include "rules/character/player_stats.h"
#include "support/state/test_game.h"

namespace zuvazoved {
namespace {

/// A late run: twenty talents and a long inventory, with a piece worn in every slot.
struct LateRun : test::SeededTestGame {
    LateRun() : test::SeededTestGame{SeededRandom(11)} {
        game.character.selectedClassIndex = 0;
        game.run.runFloor = 400;
        game.run.runLevel = 90;
        for (const TalentOption& talent : NormalTalentPool()) {
            // Talents past the twentieth are skipped, so the first twenty of the pool are taken in
            // its order.
            if (game.character.selectedTalents.size() < 20) {
                game.character.selectedTalents.push_back(talent);
            }
        }
        game.quickSelect.quickEquipPreference = "ask";
        for (int piece = 0; piece < 60; ++piece) {
            EquipItem item = CreateRandomEventEquipment(game, "orange");
            game.character.equipmentInventory.push_back(item);
            // Only the id is stored. A later piece for the same slot replaces it, and the earlier
            // one stays in the inventory unworn.
            game.character.equippedItemBySlot[EquipSlot::Find(item.slot)] = item.id;
        }
    }
};

void FinalPlayerStats(benchmark::State& state) {
    LateRun run;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(GetSelectedClassBaseStats(run.game));
    }
}
BENCHMARK(FinalPlayerStats);

void WornMechanicCount(benchmark::State& state) {
    LateRun run;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(GetEquippedMechanicAffixCount(run.game, EquipmentLifestealMechanicName));
    }
}
BENCHMARK(WornMechanicCount);

}  // namespace
}  // namespace zuvazoved
