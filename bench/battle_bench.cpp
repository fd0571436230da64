#include <algorithm>

#include <benchmark/benchmark.h>

#include "content/talents.h"
#include "rules/battle/battle_setup.h"
#include "rules/battle/player_action.h"
#include "rules/battle/quick_battle.h"
#include "support/rules/random_character.h"
#include "support/state/test_game.h"

namespace zuvazoved {
namespace {

using test::BuildRandomCharacter;
using test::CharacterRecipe;
using test::SeededTestGame;

/// A strong party against a boss, with 20 talents and two mercenaries.
void PrepareBossFight(Game& game, int floor) {
    BuildRandomCharacter(game, {.classId = "paladin",
                                .floor = floor,
                                .talentCount = 20,
                                .mercenaryCount = 2,
                                .encounter = EncounterKind::Boss});
}

/// Twenty talents, without those that strike by a share of the enemy's maximum HP: they would end any battle.
void GiveSteadyTalents(Game& game) {
    const TalentPassiveId shareStrikes[] = {"venom_blast", "death_sentence", "death_mark"};
    std::vector<const TalentOption*> pool;
    for (const auto* list : {&HiddenTalents(), &NormalTalentPool()}) {
        for (const TalentOption& talent : *list) {
            if (std::ranges::find(shareStrikes, talent.PassiveId) == std::end(shareStrikes)) {
                pool.push_back(&talent);
            }
        }
    }
    game.random.Shuffle(pool);
    for (int index = 0; index < 20; ++index) {
        game.character.selectedTalents.push_back(*pool[index]);
    }
    for (EquipItem& item : game.character.equipmentInventory) {
        std::erase_if(item.affixes, [](const EquipAffixLine& affix) { return affix.isMechanic; });
    }
}

/// A group on floor 10 that neither side can bring down, so the battle lasts as long as a quick battle may.
void PrepareStalemate(Game& game) {
    BuildRandomCharacter(game, {.classId = "paladin", .floor = 10, .mercenaryCount = 2});
    GiveSteadyTalents(game);
    BeginBattle(game);
    game.character.playerHp = game.character.playerMaxHp = CombatNumber::Parse("100000000000000000");
    for (EnemySlot& enemy : game.battle.enemies) {
        if (!enemy.name.empty()) {
            enemy.hp = enemy.maxHp = CombatNumber::Parse("9000000000000000000");
        }
    }
}

/// The longest quick battle: every one of its actions, and then the forced end.
void LongestQuickBattle(benchmark::State& state) {
    SeededTestGame world{SeededRandom(11)};
    Game& game = world.game;
    PrepareStalemate(game);
    const CharacterState character = game.character;
    const BattleState battle = game.battle;
    const RunState run = game.run;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.character = character;
        game.battle = battle;
        game.run = run;
        state.ResumeTiming();
        RunQuickBattle(game);
        if (!game.battle.IsWon() || !game.battle.combatLog.back().ends_with("共 1501 步。")) {
            state.SkipWithError("The battle ended before its last action.");
            break;
        }
    }
    state.counters["per action"] =
        benchmark::Counter(static_cast<double>(MaxQuickBattleSteps),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(LongestQuickBattle)->Unit(benchmark::kMillisecond);

/// One action of a quick battle against the boss of the floor, whose HP has 185 digits on floor 10,000.
void QuickBattleActionOnFloor(benchmark::State& state) {
    const int floor = static_cast<int>(state.range(0));
    const CombatNumber endlessHp = CombatNumber::Parse("1" + std::string(250, '0'));
    SeededTestGame world{SeededRandom(5)};
    Game& game = world.game;
    PrepareBossFight(game, floor);
    game.character.playerHp = game.character.playerMaxHp = endlessHp;
    game.battle.quickBattleMode = true;
    const std::vector<CombatAction> actions = BuildCombatActionsFromLoadout(game, game.shell.combatActionSlotLimit);
    for ([[maybe_unused]] auto iteration : state) {
        ResolveCombatAction(game, PickQuickBattleAction(game, actions));
        if (game.battle.combatEnded) {
            state.PauseTiming();
            game.battle.quickBattleMode = false;
            BeginBattle(game);
            game.character.playerHp = game.character.playerMaxHp = endlessHp;
            game.battle.quickBattleMode = true;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(QuickBattleActionOnFloor)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuvazoved
