/*
 * Checks reviving a lost battle by watching an ad. The command hands the host a scene name and a
 * reward callback, and the revive happens when that callback runs, not when the ad is requested.
 */
#include "core/combat_revive.h"

#include <gtest/gtest.h>

#include "core/save/run_save.h"
#include "rules/battle/battle_end.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

struct CombatRevive : testing::Test, BattleGame {
    CombatRevive() {
        // An enemy with health left and a player at 0 make the battle resolve as lost.
        SetEnemy(0, "史莱姆", 100);
        game.character.playerHp = 0;
        TryResolveCombatEnd(game);
    }
};

TEST_F(CombatRevive, AWatchedAdRevivesALostBattleOncePerRunAndSaves) {
    ReviveCombatFromAd(game);
    ASSERT_EQ(host.adScene, "combat_revive");
    ASSERT_TRUE(host.adReward);

    EXPECT_TRUE(host.adReward());
    EXPECT_FALSE(game.battle.combatEnded);
    EXPECT_EQ(game.character.playerHp, game.character.playerMaxHp);
    EXPECT_EQ(host.renders, 1);
    EXPECT_TRUE(HasRunSaveFile(game, false));

    // A reward that arrives late, after the battle went on, no longer applies.
    EXPECT_FALSE(host.adReward());
    EXPECT_EQ(host.renders, 2);
    EXPECT_EQ(game.run.combatAdReviveCount, 1);

    game.character.playerHp = 0;
    TryResolveCombatEnd(game);
    // Cleared so that the first request's scene cannot pass for a second one.
    host.adScene.clear();
    ReviveCombatFromAd(game);
    EXPECT_EQ(host.adScene, "");
}

TEST_F(CombatRevive, NoAdIsOfferedAfterAVictory) {
    // The fixture has already ended this battle as a defeat, so a new one is set up to be won.
    game.battle = {};
    SetEnemy(0, "史莱姆", 100).hp = 0;
    game.character.playerHp = 10;
    TryResolveCombatEnd(game);
    ReviveCombatFromAd(game);
    EXPECT_EQ(host.adScene, "");
}

}  // namespace
}  // namespace zuvazoved::test
