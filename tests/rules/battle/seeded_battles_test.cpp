/*
 * Plays whole battles with random characters and checks rules that must hold whatever the outcome.
 * Each combination of class and floor gets its own seed, which settles the character, the kind of
 * encounter and whether the fight is played step by step or by the quick battle. Health stays
 * within its bounds, the battle ends, and asking for the end again pays nothing more.
 */
#include <gtest/gtest.h>

#include "rules/battle/battle_end.h"
#include "rules/battle/player_action.h"
#include "rules/battle/quick_battle.h"
#include "support/rules/random_character.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

int TotalItems(const Game& game) {
    int total = 0;
    for (const auto& [name, count] : game.character.combatItemCounts) {
        total += count;
    }
    return total;
}

// The ASSERT macros need a function that returns void, and a failure leaves this helper while the
// caller goes on.
void ExpectHpWithinBounds(const Game& game) {
    const CharacterState& character = game.character;
    ASSERT_GE(character.playerHp, 0);
    ASSERT_LE(character.playerHp, character.playerMaxHp);
    for (const EnemySlot& enemy : game.battle.enemies) {
        ASSERT_GE(enemy.hp, 0);
        ASSERT_LE(enemy.hp, Max(0, enemy.maxHp));
    }
}

/// Presses the buttons that the quick battle would press, one at a time, as a player on the combat page does.
void FightByHand(Game& game) {
    const std::vector<CombatAction> actions = BuildCombatActionsFromLoadout(game, game.shell.combatActionSlotLimit);
    // The end is tested before each step, and the call also settles the result. A battle that is
    // already over takes no further action, and the step limit stops one that would never end.
    for (int step = 0; step < 2 * MaxQuickBattleSteps && !TryResolveCombatEnd(game); ++step) {
        ResolveCombatAction(game, PickQuickBattleAction(game, actions));
        ExpectHpWithinBounds(game);
    }
}

TEST(SeededBattles, EveryClassFightsToAnEndWithinBoundsAndIsPaidOnce) {
    const int floors[] = {1, 2, 4, 7, 10, 15, 30, 100, 1000, 10000};
    const EncounterKind encounters[] = {EncounterKind::Normal, EncounterKind::Elite, EncounterKind::Boss};
    int seed = 0;
    int victories = 0;
    int defeats = 0;
    for (const ClassId classId : ClassId::All()) {
        for (const int floor : floors) {
            // Seeds count up across classes: seed 1 is an elite fight by quick battle, seed 2 a
            // boss by hand. With ten floors, the first floor of the next class gets seed 11, again
            // a quick battle but against a boss.
            SeededTestGame world{SeededRandom(static_cast<std::uint64_t>(++seed))};
            Game& game = world.game;
            const CharacterRecipe recipe{
                .classId = classId,
                .floor = floor,
                .talentCount = world.random.Range(0, 21),
                .mercenaryCount = world.random.Range(0, 3),
                .encounter = encounters[seed % 3],
            };
            SCOPED_TRACE(fmt::format("{} on floor {} with {} talents and {} mercenaries, seed {}", classId, floor,
                                     recipe.talentCount, recipe.mercenaryCount, seed));
            BuildRandomCharacter(game, recipe);
            // Taken after the character is built, since the building may itself hand out gold and
            // items.
            const int goldBefore = game.run.runGold;
            const int itemsBefore = TotalItems(game);

            const bool byHand = seed % 2 == 0;
            game.shell.currentPage = byHand ? ScreenPage::Combat : ScreenPage::FloorEvent;
            if (!byHand) {
                RunQuickBattle(game);
            }
            // After a quick battle that reached its end, the first check in the loop returns at
            // once.
            FightByHand(game);

            ASSERT_TRUE(game.battle.combatEnded);
            ExpectHpWithinBounds(game);
            const int goldAfter = game.run.runGold;
            const int itemsAfter = TotalItems(game);
            // Neither way of ending a battle may pay out a second time.
            for (int again = 0; again < 3; ++again) {
                EXPECT_TRUE(TryResolveCombatEnd(game));
                RunQuickBattle(game);
            }
            EXPECT_EQ(game.run.runGold, goldAfter);
            EXPECT_EQ(TotalItems(game), itemsAfter);
            if (game.battle.combatVictory) {
                ++victories;
                EXPECT_GE(goldAfter - goldBefore, 8);
                EXPECT_LE(goldAfter - goldBefore, 102 * 2);
                EXPECT_LE(itemsAfter - itemsBefore, 1);
            } else {
                ++defeats;
                EXPECT_EQ(game.character.playerHp, 0);
                EXPECT_EQ(goldAfter, goldBefore);
                EXPECT_EQ(itemsAfter, itemsBefore);
            }
        }
    }
    // Guards against a run in which one of the two branches above was not tested at all.
    EXPECT_GT(victories, 0);
    EXPECT_GT(defeats, 0);
}

}  // namespace
}  // namespace zuvazoved::test
